/*
 * Runs a small plug-in GUI in a real popup window and gives tests the means to work it.
 * Parameters, layout and pictures come from memory: XML strings and PNG strips with one plain
 * colour per frame. Input helpers send Windows messages, which the window procedure passes through
 * the dispatcher and Forward to the current GUI; resulting changes reach the algorithm, which logs
 * them and recomputes the curve. Host calls go to one log shared by all tests in the program. Open
 * has to build a GUI before input is sent, because Forward uses it without a null check.
 */
#include "framework/gui/TestPanel.h"

#include "base/Com.h"
#include "framework/controls/Toggle.h"

#include <wincodec.h>

namespace
{

constexpr int Width = 400;
constexpr int Height = 300;

constexpr std::string_view Algorithms =
    "<cALGORITHMs><cALGORITHM><AlgType>TEST</AlgType><UndoLevel>5</UndoLevel></cALGORITHM></cALGORITHMs>";

// Tests reach parameters by number and the layout reaches them by name, so order matters as much
// as names. Push, Balance and Curve take their scale from their Parent: Balance therefore runs
// from -10 to 10 like Gain.
constexpr std::string_view Parameters = R"(<Parameter_List>
<Parameter Name="Switch"><Label>On</Label>
  <Scale><Minimum>0</Minimum><Maximum>1</Maximum><Resolution>2</Resolution><ScaleType>toggle</ScaleType></Scale>
</Parameter>
<Parameter Name="Gain"><Units>dB</Units><DisplayFunction>DisplayFloat1</DisplayFunction>
  <Scale><Minimum>-10</Minimum><Maximum>10</Maximum><Resolution>0.1</Resolution><ScaleType>linear</ScaleType></Scale>
  <InitialValue Type="RealWorld">0</InitialValue>
</Parameter>
<Parameter Name="Frequency"><DisplayFunction>DisplayFloat0</DisplayFunction>
  <Scale><Minimum>0</Minimum><Maximum>2000</Maximum><Resolution>1</Resolution><ScaleType>linear</ScaleType></Scale>
  <InitialValue Type="RealWorld">500</InitialValue>
</Parameter>
<Parameter Name="Mode">
  <Scale><Minimum>0</Minimum><Maximum>2</Maximum><Resolution>3</Resolution><ScaleType>toggle</ScaleType></Scale>
</Parameter>
<Parameter Name="Push" Parent="Switch"/>
<Parameter Name="Balance" Parent="Gain"/>
<Parameter Name="Curve" Parent="Frequency">
  <DrawClass Type="DrawLineStrip"><Data Type="Point" Count="21"/><LineColor Red="0" Green="255" Blue="228"/></DrawClass>
</Parameter>
<Parameter Name="Level">
  <Scale><Minimum>-24</Minimum><Maximum>0</Maximum><Resolution>0.1</Resolution><ScaleType>linear</ScaleType></Scale>
  <InitialValue Type="state">0</InitialValue>
  <ExtensionClass Type="MeterWithClip"><Clip><ClipLevel>0.99</ClipLevel></Clip></ExtensionClass>
</Parameter>
<Parameter Name="Notice"><Label>Notice</Label></Parameter>
</Parameter_List>)";

// Tests derive pixel positions from these rectangles and search for exact fragments of this text,
// so even quotes and spacing matter. Switch has no SubComp and therefore also appears under TINY.
// Marker has no left or top, because its parameters place it on the Graph.
constexpr std::string_view Layout = R"(<GUITree version="3">
<ViewRect_List>
  <ViewRect SubComp="BIG0;BIG1"><Rect width="400" height="300"/></ViewRect>
  <ViewRect SubComp="TINY"><Rect width="90" height="40"/></ViewRect>
</ViewRect_List>
<Pict_List><Bitmap Type="Base" ResID="1"/></Pict_List>
<PluginSpecificData><Note SubComp="BIG1" Value="1"/><Note SubComp="TINY" Value="2"/></PluginSpecificData>
<Style_List><Style Name="Label" Size="12" Color="#FFFFFF" On="#00FFE4" Hover="#FFFF00"/></Style_List>
<TabOrder_List>
  <TabVERT SubComp="BIG1"><Control Name="Switch"/><Control Name="Push"/></TabVERT>
</TabOrder_List>
<Control_List>
  <cCONTROLLER Name="Switch"><Class Type="Toggle"/><Rect left="10" top="10" width="40" height="20"/>
    <Bitmap Type="Normal" ResID="2" Frames="2"/><Bitmap Type="Hover" ResID="3" Frames="2"/>
    <Bitmap Type="Pressed" ResID="4" Frames="2"/>
    <ParameterList><Param Name="Switch"><LabelWin Style="Label"/></Param></ParameterList></cCONTROLLER>
  <cCONTROLLER SubComp="BIG1" Name="Radio"><Class Type="Toggle"/><Rect left="60" top="10" width="40" height="20"/>
    <Bitmap ResID="2" Frames="2"/><Flags><Alternative/></Flags>
    <ParameterList><Param Name="Mode" FixedState="2"/></ParameterList></cCONTROLLER>
  <cCONTROLLER SubComp="BIG1" Name="Push"><Class Type="Link"/><Rect left="110" top="10" width="40" height="20"/>
    <Flags><Momentary/></Flags><ParameterList><Param Name="Push"/></ParameterList></cCONTROLLER>
  <cCONTROLLER SubComp="BIG1" Name="Knob"><Class Type="RotationKnob"/><Rect left="10" top="40" width="40" height="20"/>
    <Bitmap ResID="5" Frames="21"/>
    <ParameterList><Param Name="Gain"><ValueWin left="60" top="40" width="70" height="20" Units="1" Sign="1"/></Param>
    </ParameterList></cCONTROLLER>
  <cCONTROLLER SubComp="BIG1" Name="Field"><Class Type="TextKnob"/><Rect left="140" top="40" width="60" height="20"/>
    <ParameterList><Param Name="Frequency"><ValueWin Kilo="1"/></Param></ParameterList></cCONTROLLER>
  <cCONTROLLER SubComp="BIG1" Name="Popup"><Class Type="Popup"/><Rect left="210" top="10" width="80" height="20"/>
    <Item Text="Bell"/><Item Text="Shelf"/><Item Text="Cut"/><Menu Style="Label" RowHeight="20"/>
    <ParameterList><Param Name="Mode"><ValueWin/></Param></ParameterList></cCONTROLLER>
  <cCONTROLLER SubComp="BIG1" Name="Slider"><Class Type="Slider"/><Rect left="10" top="70" width="210" height="10"/>
    <Bitmap ResID="6"/><Bitmap Type="Fill" ResID="7"/><Flags><Centred/></Flags>
    <ParameterList><Param Name="Balance"/></ParameterList></cCONTROLLER>
  <cCONTROLLER SubComp="BIG1" Name="Meter"><Class Type="VuMeter"/><Rect left="310" top="10" width="40" height="20"/>
    <Bitmap ResID="5" Frames="21"/><Bitmap Type="Clip" ResID="6" left="360" top="10"/>
    <ParameterList><Param Name="Level"/></ParameterList></cCONTROLLER>
  <cCONTROLLER SubComp="BIG1" Name="Graph"><Class Type="Graph"/><Rect left="0" top="100" width="400" height="200"/>
    <Axes Vertical="Gain"/><DrawClass Type="DrawLineStrip" Thickness="2" Fill="#00FFE440"/>
    <ParameterList><Param Name="Curve"/></ParameterList></cCONTROLLER>
  <cCONTROLLER SubComp="BIG1" Name="Marker"><Class Type="Marker"/><Rect width="10" height="10"/><Home Name="Graph"/>
    <Bitmap ResID="6"/><Text Size="8">1</Text>
    <ParameterList><Param Name="Gain"/><Param Name="Frequency" Axis="Horizontal"/><Param Name="Balance" Axis="Wheel"/>
    </ParameterList></cCONTROLLER>
  <cCONTROLLER SubComp="BIG1" Name="Notice"><Class Type="Static"/><Rect left="310" top="60" width="40" height="20"/>
    <Bitmap ResID="2" Frames="2"/><Flags><HideWhenDisabled/></Flags>
    <ParameterList><Param Name="Notice"><LabelWin/></Param></ParameterList></cCONTROLLER>
</Control_List>
</GUITree>)";

// Describes a strip of equal frames; width and height are those of a single frame.
struct Picture
{
    uint16_t id;
    UINT width;
    UINT height;
    UINT frames;
};

// Twenty-one frames give the knob one per unit from -10 to 10. Picture 6 serves as slider thumb,
// marker and clip sign.
constexpr Picture Pictures[] = {{1, Width, Height, 1}, {2, 40, 20, 2}, {3, 40, 20, 2}, {4, 40, 20, 2},
                                {5, 40, 20, 21},       {6, 10, 10, 1}, {7, 210, 4, 1}};

// Appends the frames one after another, which stacks them from top to bottom in a picture height *
// frames tall. The PNG goes to a memory stream and is read back as bytes.
Bytes EncodePng(const Picture& picture)
{
    std::vector<RGBQUAD> pixels;
    for (UINT frame = 0; frame < picture.frames; ++frame)
    {
        const COLORREF colour = FrameColour(picture.id, frame);
        // RGBQUAD stores blue, green, red and a spare byte; with the alpha in that byte it matches
        // 32bppBGRA.
        pixels.insert(pixels.end(), picture.width * picture.height,
                      {GetBValue(colour), GetGValue(colour), GetRValue(colour), Opaque});
    }

    // Declared before the COM pointers so that it is destroyed after them, when they have been
    // released.
    const ComApartment apartment;
    ComPtr<IStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    // TRUE makes the stream free its memory on release.
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    CoCreateInstance(CLSID_WICPngEncoder, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&encoder));
    encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache);
    encoder->CreateNewFrame(&frame, nullptr);
    frame->Initialize(nullptr);
    frame->SetSize(picture.width, picture.height * picture.frames);
    frame->SetPixelFormat(&format);
    // Rows are packed without padding: a picture 40 wide has a stride of 40 * 4 = 160 bytes.
    frame->WritePixels(picture.height * picture.frames, picture.width * sizeof(RGBQUAD),
                       pixels.size() * sizeof(RGBQUAD), reinterpret_cast<BYTE*>(pixels.data()));
    // The frame has to be committed before the encoder, which then completes the file.
    frame->Commit();
    encoder->Commit();

    STATSTG status{};
    stream->Stat(&status, STATFLAG_NONAME);
    Bytes file(status.cbSize.LowPart);
    // Writing left the position at the end, from where Read would deliver nothing.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    stream->Read(file.data(), status.cbSize.LowPart, nullptr);
    return file;
}

std::string HostCalls;

long RecordHostCall(long message, long, void*, void*, void*)
{
    // The message number picks the letter: 1 gives T, 2 V, 3 R and 4 B.
    HostCalls += "?TVRB"[message];
    return KT_OK;
}

} // namespace

TestResources::TestResources() : KTResContainerType(nullptr), layout(Layout)
{
    for (const Picture& picture : Pictures)
        m_pictures[picture.id] = EncodePng(picture);
}

// The views point into the stored pictures, the layout or the constant strings, so a view of the
// layout does not outlast an edit of it. An unknown picture gives an empty view, and a type not
// tested for gets Algorithms.
ByteView TestResources::Find(KCFourCC type, uint16_t id) const
{
    if (type == KCFourCC("PNG"))
        return m_pictures.contains(id) ? ByteView(m_pictures.at(id)) : ByteView();
    if (type == LAYOUT_RESOURCE)
        return AsBytes(layout);
    return AsBytes(type == PARAMETERS_RESOURCE ? Parameters : Algorithms);
}

/// The curve is a triangle whose tip is the marker.
BUFFER_HEADER* TestAlgorithm::ParamChangedSelf(unsigned long param)
{
    changes.emplace_back(param, GetParamRealWorld(param));
    // Taking the hook out before the call keeps input sent from inside it, which can lead back
    // here, from starting it again. The curve is computed afterwards and so includes what that
    // input changed.
    if (modalLoop)
        std::exchange(modalLoop, nullptr)();
    for (KCPoint<short>& point : GetParam(Curve).GetGraph(GetActiveSetup()))
    {
        // Nearness falls from 1 at the marker to 0 at a distance of 300, and max holds it there.
        // With Frequency 1000 and Gain 5, the point at 900 gets 1 - 100 / 300 = 0.67, hence 3.3,
        // stored as a state on Gain's scale.
        const double nearness = std::max(0.0, 1 - std::abs(point.h - GetParamRealWorld(Frequency)) / 300);
        point.v = static_cast<short>(GetParam(Gain).RealWorldToState(nearness * GetParamRealWorld(Gain)));
    }
    GetParam(Curve).MarkChanged();
    return nullptr;
}

cControl_X* TestAlgorithm::CreateSpecificControls(CStandardGUI_X* gui, std::string& className)
{
    // Lets a test raise an exception while controls are being created. The null returned for other
    // names leads to the "Unknown class" refusal.
    if (className == "Huge")
        throw std::bad_alloc();
    return className == "Link" ? new CToggle_X(gui) : nullptr;
}

TestPanel::TestPanel()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.lpszClassName = "TestPanel";
    // A later fixture registers the same name again; that call fails and the existing class is
    // used.
    RegisterClassA(&windowClass);
    // A popup without a border has a client area of the full 400 by 300 that Screenshot copies.
    // The window is created and shown without being activated.
    m_handle.reset(CreateWindowExA(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, windowClass.lpszClassName, "", WS_POPUP, 1500,
                                   1280, Width, Height, nullptr, nullptr, nullptr, nullptr));
    ShowWindow(m_handle.get(), SW_SHOWNOACTIVATE);
    // Messages sent during creation and showing came before this pointer was set and went to
    // DefWindowProcA.
    SetWindowLongPtrA(m_handle.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_dispatcher));
    m_window = KCWindow(m_handle.get());
    m_dispatcher.InstallEventHandler(this, nullptr, Forward);
    EXPECT_EQ(Open(), KT_OK);
}

TestPanel::~TestPanel()
{
    // Members are destroyed after this body. With the pointer cleared, messages from the closing
    // window no longer reach the dispatcher.
    SetWindowLongPtrA(m_handle.get(), GWLP_USERDATA, 0);
}

// Starts a fresh algorithm and GUI and returns the GUI's verdict, such as KT_BAD_XML, so a test
// can open a faulty layout on purpose.
long TestPanel::Open(std::string_view subType)
{
    // The old GUI works on the old algorithm, so it has to go first.
    m_gui.reset();
    const KorvaComponentInfo component{.subType = KCFourCC(subType)};
    m_algorithm = std::make_unique<TestAlgorithm>(&component, &m_resources);
    EXPECT_EQ(m_algorithm->FinishCreate(), KT_OK);
    m_algorithm->SetExecCallBack(RecordHostCall, 0);
    // Computes the curve for the starting values; the entry this adds to the log is then dropped.
    m_algorithm->ParamChangedSelf(Gain);
    m_algorithm->changes.clear();

    m_gui.reset(m_algorithm->CreateStandardGUI(&m_resources));
    m_gui->InitDefaultGUI(m_algorithm.get());
    m_gui->ActivateWindow(m_window);
    Idle();
    // Discards calls made during start-up, so that a test's first reading covers its own input.
    TakeHostCalls();
    return m_gui->FinishCreate();
}

// Passes on the current visible region first, so hiding or showing the window takes effect in this
// same pass.
void TestPanel::Idle()
{
    KCRegion region;
    KMGetVisibleRegion(&m_window, region);
    m_gui->SetVisible(region);
    m_gui->DoIdle();
}

// SendMessage returns after the window procedure has run, so a test can check the result on its
// next line.
void TestPanel::Mouse(UINT message, int x, int y, WPARAM keys)
{
    SendMessageA(m_handle.get(), message, keys, MAKELPARAM(x, y));
}

void TestPanel::Click(int x, int y)
{
    Drag(x, y, 0, 0);
}

// Hovers, presses, moves and releases. The extra keys go with the second move alone; without
// MK_LBUTTON there, the control would take the button for released.
void TestPanel::Drag(int x, int y, int across, int down, WPARAM keys)
{
    Mouse(WM_MOUSEMOVE, x, y);
    Mouse(WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    Mouse(WM_MOUSEMOVE, x + across, y + down, MK_LBUTTON | keys);
    Mouse(WM_LBUTTONUP, x + across, y + down);
}

void TestPanel::Wheel(int x, int y, int delta)
{
    POINT point{x, y};
    // WM_MOUSEWHEEL carries screen coordinates, unlike the other mouse messages sent here.
    ClientToScreen(m_handle.get(), &point);
    Mouse(WM_MOUSEWHEEL, point.x, point.y, MAKEWPARAM(0, delta));
}

// A zero lParam leaves the repeat bit clear, so a key counts as newly pressed. Sent messages
// bypass TranslateMessage, so no WM_CHAR follows; Type sends those itself.
void TestPanel::Press(std::initializer_list<WPARAM> keys)
{
    for (const WPARAM key : keys)
        SendMessageA(m_handle.get(), WM_KEYDOWN, key, 0);
}

void TestPanel::Type(std::string_view text)
{
    for (const char character : text)
        SendMessageA(m_handle.get(), WM_CHAR, character, 0);
}

// Copies the whole window for each call and runs no idle pass first. Rows follow one another: (11,
// 41) is element 41 * 400 + 11 = 16411.
COLORREF TestPanel::Pixel(int x, int y) const
{
    return Screenshot()[y * Width + x];
}

std::vector<COLORREF> TestPanel::Screenshot() const
{
    const HDC window = GetDC(m_handle.get());
    const GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(window, Width, Height));
    {
        // GetDIBits needs a bitmap that is not selected into a device context, so this one ends
        // with the block.
        const UniqueHandle<HDC, DeleteDC> copy(CreateCompatibleDC(window));
        SelectObject(copy.get(), bitmap.get());
        BitBlt(copy.get(), 0, 0, Width, Height, window, 0, 0, SRCCOPY);
    }

    std::vector<COLORREF> pixels(Width * Height);
    BITMAPINFO format{};
    format.bmiHeader = TopDownBitmapHeader(Width, Height);
    GetDIBits(window, bitmap.get(), 0, Height, pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(m_handle.get(), window);
    // The DIB holds 0x00RRGGBB and COLORREF is 0x00BBGGRR, so red and blue change places:
    // 0x0000FFE4 becomes RGB(0, 255, 228).
    for (COLORREF& pixel : pixels)
        pixel = RGB(pixel >> 16, pixel >> 8, pixel);
    return pixels;
}

void TestPanel::Set(TestParam param, double value)
{
    Param(param).SetRealWorld(value, EPluginSetup::A);
    Param(param).MarkChanged();
    Idle();
}

// The control must have a parameter, and its first one a ValueWin, as Knob, Field and Popup do.
std::string TestPanel::ValueText(std::string_view control) const
{
    return Control(control).GetParamDataVec().front().GetValueWin()->GetText();
}

std::string TestPanel::TakeHostCalls()
{
    return std::exchange(HostCalls, {});
}

LRESULT CALLBACK TestPanel::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const MSG input{window, message, wParam, lParam, 0, {}};
    KCEventMessage event(&input);
    auto* dispatcher = reinterpret_cast<KCDispatcherWIN*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // A handled message returns 0; the rest, and those that find no dispatcher, get the default
    // treatment.
    return dispatcher && dispatcher->HandleEvent(event) ? 0 : DefWindowProcA(window, message, wParam, lParam);
}

bool TestPanel::Forward(void* owner, KEEventTypes type, KCEventData* event, void*)
{
    // Looked up for each event, so Open can replace the GUI while the handler stays installed.
    CStandardGUI_X& gui = *static_cast<TestPanel*>(owner)->m_gui;
    bool handled = true;
    if (type == KEEventTypes::MouseDown)
        gui.DoMouseDown(nullptr, event);
    else if (type == KEEventTypes::MouseMove)
        gui.DoMouseMove(nullptr, event);
    else if (type == KEEventTypes::MouseUp)
        gui.DoMouseUp(nullptr, event);
    else if (type == KEEventTypes::MouseWheel)
        gui.DoMouseWheel(nullptr, event);
    else if (type == KEEventTypes::KeyDown)
        gui.DoKey(nullptr, event, handled);
    // DoKey alone is given the flag and can pass a key on to DefWindowProcA; other event types
    // count as handled.
    return handled;
}
