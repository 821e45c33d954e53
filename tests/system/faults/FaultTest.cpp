/*
 * Puts a panel on the screen inside the test process and drives it with window messages, each of
 * which is handled before the next test step. It also copies the product's registry tree into a
 * map and back, and turns exceptions that others would swallow into test failures. A panel's bare
 * frame is built first, because the panel window takes it as its parent.
 */
#include "system/faults/FaultTest.h"

#include "control/ControlSupport.h"
#include "framework/values/Memory.h"

namespace
{

constexpr ULONGLONG TimeLimitMs = 60'000;

// Counts C++ throws by their own code, because 0x20474343 lies below the error range that starts
// at 0xC0000000. An access violation, 0xC0000005, counts, while a breakpoint, 0x80000003, does
// not. The search goes on, so the usual handlers still run.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    constexpr DWORD GccThrow = 0x20474343;

    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode == GccThrow || record.ExceptionCode >= ERROR_SEVERITY_ERROR)
        ADD_FAILURE() << Format("Exception %lX at %p", record.ExceptionCode, record.ExceptionAddress);
    return EXCEPTION_CONTINUE_SEARCH;
}

void ReadTree(const std::string& path, Store& values)
{
    const RegKey key = RegKey::Open(HKEY_LOCAL_MACHINE, path, KEY_READ);
    for (const std::string& name : key.ValueNames())
    {
        StoredValue& value = values[{path, name}];
        key.Read(name.c_str(), value.data, &value.type);
    }
    for (const std::string& name : key.SubKeyNames())
        ReadTree(path + '\\' + name, values);
}

} // namespace

BareFrame::BareFrame(std::string endpoint)
    : m_endpoint(std::move(endpoint)), m_window(CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                                                nullptr, nullptr, nullptr, nullptr))
{
    // The window holds only a pointer to the characters, so the string is a const member declared
    // before the window and outlives it.
    SetWindowLongPtrA(Frame(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(m_endpoint.c_str()));
}

ShownPanel::ShownPanel(const PluginLibrary& library, const char* subType, std::string endpoint)
    : BareFrame(std::move(endpoint)), PanelWindow(library, subType, Frame()), m_loaded(library)
{
    SetWindowPos(Frame(), nullptr, 0, 0, Size().cx, Size().cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Open();
    Idle();
}

const cControl_X& ShownPanel::Control(std::string_view name) const
{
    const cControl_X* control = Instance()->gui->FindControl(name);
    if (!control)
        throw std::invalid_argument("The layout has no control " + std::string(name));
    return *control;
}

Bytes ShownPanel::Chunk(bool activeSetupOnly) const
{
    char* data = nullptr;
    unsigned long size = 0;
    CALL(*this, KP_GetChunk, cALGORITHM::STATE_CHUNK.Value(), &data, &size, activeSetupOnly);
    const Bytes chunk(data, data + size);
    // The plug-in hands over the buffer, so it is copied first and then disposed of here.
    KCMemUtils::DisposeKTPtr(data);
    return chunk;
}

void ShownPanel::Press(std::string_view control)
{
    m_pointer = CentreOf(Control(control).GetBounds());
    SendMouse(WM_LBUTTONDOWN, MK_LBUTTON);
}

void ShownPanel::DragBy(int across, int down)
{
    // Steps add up from where the last press or drag left the pointer.
    m_pointer = MakePoint(m_pointer.h + across, m_pointer.v + down);
    SendMouse(WM_MOUSEMOVE, MK_LBUTTON);
}

void ShownPanel::Release()
{
    SendMouse(WM_LBUTTONUP, 0);
}

void ShownPanel::Click(std::string_view control)
{
    Press(control);
    Release();
}

void ShownPanel::SendMouse(UINT message, WPARAM buttons)
{
    SendMessageA(Handle(), message, buttons, MAKELPARAM(m_pointer.h, m_pointer.v));
    Idle();
}

// TRUE puts the handler first in line, ahead of any catch block.
ExceptionWatch::ExceptionWatch() : m_handler(AddVectoredExceptionHandler(TRUE, OnException)) {}

Store ReadStore()
{
    Store values;
    ReadTree("SOFTWARE\\Korva Audio", values);
    return values;
}

void WriteStore(const Store& values)
{
    for (const auto& [place, value] : values)
        RegKey::Create(HKEY_LOCAL_MACHINE, place.first, KEY_WRITE).Write(place.second.c_str(), value.type, value.data);
}

testing::AssertionResult StoreHolds(const Store& values)
{
    Store now = ReadStore();
    for (const auto& [place, value] : values)
    {
        // A value that is gone compares as an empty one of type REG_NONE. Values that were added
        // since are not noticed.
        if (now[place] != value)
            return testing::AssertionFailure() << place.second << " has changed in " << place.first;
    }
    return testing::AssertionSuccess();
}

double FaultTest::Stored(uint32_t id) const
{
    return PresetValue(client.get(), id, MODE_ACTIVE, MODE_ACTIVE).value();
}

bool FaultTest::GoesOn() const
{
    return !HasFailure() && GetTickCount64() - m_start < TimeLimitMs;
}
