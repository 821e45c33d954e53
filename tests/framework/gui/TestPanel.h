#pragma once

#include "framework/gui/Dispatcher.h"
#include "framework/gui/StandardGUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

/// The parameters of the test plug-in.
enum TestParam : unsigned long
{
    Switch,
    Gain,
    Frequency,
    Mode,
    Push,
    Balance,
    Curve,
    Level,
    Notice
};

/// A pixel of a test picture tells which picture and which frame it is from.
constexpr COLORREF FrameColour(int picture, int frame)
{
    return RGB(frame, picture, 100);
}

class TestResources : public KTResContainerType
{
public:
    TestResources();

    ByteView Find(KCFourCC type, uint16_t id) const override;

    std::string layout;

private:
    std::map<uint16_t, Bytes> m_pictures;
};

/// Keeps a record of the changes that reach it and of what its host is told.
class TestAlgorithm : public cALGORITHM
{
public:
    using cALGORITHM::cALGORITHM;

    BUFFER_HEADER* ParamChangedSelf(unsigned long param) override;
    cControl_X* CreateSpecificControls(CStandardGUI_X* gui, std::string& className) override;

    std::vector<std::pair<unsigned long, double>> changes;

    /// Runs inside the next change, as the loop of a message box would.
    std::function<void()> modalLoop;
};

/// A small panel with one control of each class in a real window, driven by window messages.
class TestPanel : public testing::Test
{
protected:
    TestPanel();
    ~TestPanel() override;

    /// Builds the panel anew and answers how that went.
    long Open(std::string_view subType = "BIG1");

    void Idle();
    void Mouse(UINT message, int x, int y, WPARAM keys = 0);
    void Click(int x, int y);
    void Drag(int x, int y, int across, int down, WPARAM keys = 0);
    void Wheel(int x, int y, int delta);
    void Press(std::initializer_list<WPARAM> keys);
    void Type(std::string_view text);

    COLORREF Pixel(int x, int y) const;
    std::vector<COLORREF> Screenshot() const;

    cControl_X& Control(std::string_view name) const { return *m_gui->FindControl(name); }
    sCONTROL_PARAM& Param(TestParam param) const { return m_algorithm->GetParam(param); }
    double Value(TestParam param) const { return m_algorithm->GetParamRealWorld(param); }
    void Set(TestParam param, double value);
    std::string ValueText(std::string_view control) const;

    /// The host's messages since the last call, as letters: Touch, Value, Release.
    static std::string TakeHostCalls();

    TestResources m_resources;
    WindowHandle m_handle;
    KCWindow m_window;
    std::unique_ptr<TestAlgorithm> m_algorithm;
    std::unique_ptr<CStandardGUI_X> m_gui;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static bool Forward(void* owner, KEEventTypes type, KCEventData* event, void*);

    KCDispatcherWIN m_dispatcher;
};
