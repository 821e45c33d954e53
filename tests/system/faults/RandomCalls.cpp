/*
 * Throws dice for one entry point at a time and calls it on the panel with arguments that are
 * mostly plausible and now and then far out of range. A call falls either to the life cycle or to
 * one of six groups, and each group draws its arguments first and then picks one of its choices.
 * Few results are checked here: the calls serve to provoke crashes and exceptions, which the test
 * fixture watches for. The pointer position is kept between calls, so that mouse and key events
 * build on each other.
 */
#include "system/faults/RandomCalls.h"

#include "framework/engine/MidiEvent.h"

/// One choice for `OneOf`.
#define CHOICE(name, ...) [&] { CALL(m_panel, name __VA_OPT__(, ) __VA_ARGS__); }

namespace
{

/// A little more than the largest layout has.
constexpr long ControllerCount = 200;
constexpr long MeterCount = 2;
constexpr long HighestSampleRate = 200'000;
// One more than the selector's own number, so that SetupName can be drawn too.
constexpr long InfoSelectorCount = static_cast<long>(PluginInfo::SetupName) + 1;

} // namespace

void RandomCalls::Any()
{
    // A panel that is being set up gets on with it sooner than a working one is torn down.
    const CStandardGUI_X* gui = m_panel.Instance()->gui;
    // A panel with a plug-in window and controllers gets a life cycle call once in 30, any other
    // once in 5. The GUI is null while there is none, so it is tested first.
    if (m_dice.OneIn(gui && gui->GetPluginWindow() && gui->GetNumControllers() != 0 ? 30 : 5))
        return LifeCycle();

    constexpr void (RandomCalls::*Groups[])() = {&RandomCalls::Window,     &RandomCalls::Input,
                                                 &RandomCalls::Parameter,  &RandomCalls::Automation,
                                                 &RandomCalls::Processing, &RandomCalls::Setups};
    (this->*m_dice.Pick(Groups))();
}

// Deletion is one choice in 20, which for a working panel makes about one call in 600. The other
// seven are picked without regard to order, so steps come repeated, too early or not at all.
void RandomCalls::LifeCycle()
{
    if (m_dice.OneIn(20))
        return OneOf({CHOICE(KP_DeleteInstance)});
    OneOf({CHOICE(KP_CreateInstance), CHOICE(KP_InitAlgToHardware, nullptr, 0, m_dice.Index(HighestSampleRate)),
           CHOICE(KP_InitAlg), CHOICE(KP_CreateGUI), CHOICE(KP_InitGUI), CHOICE(KP_ActivateWindow),
           CHOICE(KP_SetWindow)});
}

void RandomCalls::Window()
{
    PixelRect view;
    // Nothing else pumps messages between calls, so timers would never fire. The filter takes one
    // waiting timer and leaves other messages queued.
    const auto runTimers = [] {
        MSG timer;
        if (PeekMessageA(&timer, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE))
            DispatchMessageA(&timer);
    };
    OneOf({CHOICE(KP_DoIdle), CHOICE(KP_DeactivateWindow), CHOICE(KP_SetRefresh, Rect()), CHOICE(KP_GetViewRect, &view),
           CHOICE(KP_InitHatch, m_dice.OneIn(8) ? Rect() : PixelRect()),
           CHOICE(KP_MoveHatch, m_dice.OneIn(8) ? Point() : PixelPoint()), runTimers,
           [&] { ShowWindow(m_panel.Handle(), m_dice.OneIn(8) ? SW_HIDE : SW_SHOWNA); }});
}

void RandomCalls::Input()
{
    KCEventData event = Event();
    bool handled = false;
    // Named so that they can be listed more than once: of nine choices, key presses take three and
    // button releases two.
    const auto key = CHOICE(KP_DoKeyDown, &event, handled);
    const auto up = CHOICE(KP_DoMouseUp, &event);
    OneOf({CHOICE(KP_DoMouseDown, &event), CHOICE(KP_DoMouseMove, &event), up, up, CHOICE(KP_DoMouseWheel, &event), key,
           key, key, CHOICE(KP_DoKeyUp, &event)});
}

void RandomCalls::Parameter()
{
    // Index can answer -1, which becomes the largest unsigned value here.
    const unsigned long param = m_dice.Index(PanelParameterCount);
    long states = 0;
    double state = 0;
    BUFFER_HEADER* buffers = nullptr;
    // The number of states is asked first, so that the new state is mostly a valid one. If it
    // stays 0, Index draws only from its outlying values.
    CALL(m_panel, KP_GetPluginInfo, static_cast<unsigned>(PluginInfo::ParamNumStates), param, &states);
    CALL(m_panel, KP_UpdatePar, param, m_dice.Index(states), &buffers);
    CALL(m_panel, KP_GetParamState, param, &state);
    // Must hold whatever state was just set, even one out of range.
    EXPECT_TRUE(std::isfinite(state)) << "Parameter " << param;
}

void RandomCalls::Automation()
{
    const unsigned long controller = m_dice.Index(ControllerCount);
    const unsigned long meter = m_dice.Index(MeterCount);
    double level = 0;
    long clipped = 0;
    KorvaMeterInfo info;

    // The text is offered all but its last character.
    const long length = m_dice.Between(0, 12);
    std::string text(length + 1, '#');
    char* buffer = text.data();

    OneOf({CHOICE(KP_SetControllerValue, controller, m_dice.Number(400)),
           CHOICE(KP_SetAutomationRefCons, controller, 1, 2),
           CHOICE(KP_SetControlHighlightInfo, controller, m_dice.Flag(), m_dice.Flag()),
           CHOICE(KP_TranslateController, controller, m_dice.Number(400), buffer, length),
           CHOICE(KP_GetControlNameOfLength, controller, length, &buffer),
           CHOICE(KP_MetersGetValue, meter, &level, &clipped), CHOICE(KP_MetersGetInfo, meter, info),
           CHOICE(KP_MetersResetClip, meter), CHOICE(KP_MetersReadFromDSP)});
    // With a length of 5 the string has six characters, and the sixth must still be '#'. With a
    // length of 0 nothing may be written.
    EXPECT_EQ(text.back(), '#');
}

void RandomCalls::Processing()
{
    const long number = m_dice.Index(4);
    const auto processor = static_cast<ProcessorType>(m_dice.Index(4));
    const auto system = static_cast<EOSType>(m_dice.Index(4));
    long answer = 0;
    char text[] = "text";
    kvMIDI::KorvaMidiEvent midi(0, number, {0xB0, 7, 100, 0});
    // Lock and unlock come as a pair, so that no choice leaves the lock held for the calls after
    // it. The lone unlock in the list tries a release without a lock.
    const auto lockAndUnlock = [&] {
        CALL(m_panel, KP_ProcessFunctionLock, true);
        CALL(m_panel, KP_ProcessFunctionLock, false);
    };

    // Arguments written inside a choice are evaluated only when it is picked, so a buffer is made
    // just for its own call and lives until that call returns.
    OneOf({CHOICE(KP_GetProcessCode), CHOICE(KP_InitProcessing), lockAndUnlock, CHOICE(KP_ProcessFunctionLock, false),
           CHOICE(KP_LocateDSP, nullptr, &answer, &answer), CHOICE(KP_SetProcessActive, number),
           CHOICE(KP_ChangeSampleRate, m_dice.Index(HighestSampleRate)), CHOICE(KP_SetBypass, m_dice.Flag()),
           CHOICE(KP_PreScan, text, sizeof text, number, text, text, text, text),
           CHOICE(KP_TransportChange, m_dice.Flag(), m_dice.Flag(), number, number),
           CHOICE(KP_SaveCoefsToBuffer, Buffer(PluginInfo::CoefsSize).data()),
           CHOICE(KP_SaveStatesToBuffer, Buffer(PluginInfo::StatesSize).data()), CHOICE(KP_UpdateAlg),
           CHOICE(KP_RetrieveTRProcessCode, processor, system, text),
           CHOICE(KP_GetTRProcessSize, processor, system, &answer), CHOICE(KP_ReceiveMessage, text, SetupCode()),
           CHOICE(KP_ProcessMidi, midi), CHOICE(KP_GetIOPortStatus, number, m_dice.Index(4), &answer),
           CHOICE(KP_SetIOPortStatus, number, m_dice.Index(4), 1)});
}

void RandomCalls::Setups()
{
    const unsigned id = m_dice.OneIn(8) ? 0 : cALGORITHM::STATE_CHUNK.Value();
    // Built whichever choice is picked, so each pass through here also asks the panel for its
    // chunk.
    Bytes chunk = WellFormedChunk();
    unsigned long size = 0;
    long answer = 0;
    KCFourCC setup;
    std::string name(m_dice.Below(200), 'n');

    OneOf({CHOICE(KP_SetActiveSetupType, SetupCode()), CHOICE(KP_GetActiveSetupType, &setup),
           CHOICE(KP_LoadFromBuffer, reinterpret_cast<long*>(chunk.data()), SetupCode(), chunk.size()),
           CHOICE(KP_SaveToBuffer, Buffer(PluginInfo::SetupBufferSize).data(), SetupCode()),
           CHOICE(KP_GetNumChunks, &size), CHOICE(KP_GetChunkSize, &size, m_dice.Flag(), id),
           CHOICE(KP_SetChunk, id, reinterpret_cast<char*>(chunk.data()), chunk.size()),
           CHOICE(KP_GetPluginInfo, m_dice.Index(InfoSelectorCount), m_dice.Index(PanelParameterCount), &answer),
           CHOICE(KP_SetPluginInfo, m_dice.Index(InfoSelectorCount), m_dice.Index(2), m_dice.Index(10), name.data())});
}

Bytes RandomCalls::WellFormedChunk()
{
    // A chunk that cannot be decoded gives an empty result, which the caller then offers with size
    // 0.
    std::optional<SavedState> state = DecodeSavedState(m_panel.Chunk(m_dice.Flag()));
    if (!state)
        return {};

    // One chunk in four gets a random number of values, from none to one less than twice the usual
    // count. Resizing cuts the list or pads it with zeros.
    const size_t count = m_dice.OneIn(4) ? m_dice.Below(2 * PanelParameterCount) : PanelParameterCount;
    state->activeSetup = m_dice.Pick(BothSetups);
    for (SavedSetup& setup : state->setups)
    {
        setup.values.resize(count);
        for (double& value : setup.values)
        {
            // One value in ten is replaced, and a quarter of those are awkward ones such as NaN,
            // so about one in 40 overall.
            if (m_dice.OneIn(10))
                value = m_dice.Number(100);
        }
    }
    return EncodeSavedState(*state);
}

short RandomCalls::Coordinate()
{
    return ToCoordinate(m_dice.Index(m_panel.Size().cy));
}

PixelPoint RandomCalls::Point()
{
    return {Coordinate(), Coordinate()};
}

PixelRect RandomCalls::Rect()
{
    // The four are drawn independently, so the rectangle may be empty or inside out.
    return {Coordinate(), Coordinate(), Coordinate(), Coordinate()};
}

KCEventData RandomCalls::Event()
{
    // The pointer lingers, so that presses, releases and keys come together on one control.
    const CStandardGUI_X* gui = m_panel.Instance()->gui;
    // One event in six jumps to a control's centre and one in five of the rest moves by up to 30
    // pixels each way, so the pointer stays put two times in three. Without controls the jump is
    // left out.
    if (m_dice.OneIn(6) && gui && gui->GetNumControllers() != 0)
        m_pointer = CentreOf(m_dice.Pick(gui->GetControllers())->GetBounds());
    else if (m_dice.OneIn(5))
        m_pointer = MakePoint(m_pointer.h + m_dice.Between(-30, 30), m_pointer.v + m_dice.Between(-30, 30));

    // The 9 appears four times, which favours large numbers, and the last character is half of a
    // surrogate pair.
    constexpr std::wstring_view Characters = L"0123456789999-+.,ek %\u00E9\xD800";
    KCEventData event;
    // A stray point is used for this event alone; the next one starts again from the kept pointer.
    event.where = m_dice.OneIn(10) ? Point() : m_pointer;
    event.buttons = {!m_dice.OneIn(6), m_dice.OneIn(10), m_dice.OneIn(10)};
    event.doubleClick = m_dice.OneIn(6);
    // Mostly between -3 and 3, but an infinity or NaN survives the subtraction.
    event.wheel = m_dice.Number(6) - 3;
    event.key = m_dice.OneIn(3) ? KEKeyCode::Character
                                : static_cast<KEKeyCode>(m_dice.Index(static_cast<long>(KEKeyCode::End) + 1));
    event.character = m_dice.Pick(Characters);
    event.shift = m_dice.OneIn(4);
    return event;
}

KCFourCC RandomCalls::SetupCode()
{
    constexpr KCFourCC Codes[] = {SETUP_A_CODE, SETUP_B_CODE, KCFourCC("setC")};
    return m_dice.Pick(Codes);
}

std::vector<char> RandomCalls::Buffer(PluginInfo size)
{
    // Stays 0 if the plug-in gives no size, and the buffer is then empty.
    long bytes = 0;
    CALL(m_panel, KP_GetPluginInfo, static_cast<unsigned>(size), 0, &bytes);
    return std::vector<char>(bytes);
}
