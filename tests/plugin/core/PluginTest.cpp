#include "plugin/core/PluginTest.h"

#include "base/RegistryHelpers.h"
#include "base/TextConversion.h"
#include "catalog/KeyPaths.h"
#include "control/ControlSupport.h"
#include "plugin/gui/UnicodeText.h"

#include <cmath>

namespace
{

/// A reference constant is too short for an address.
std::map<long, Plugin*> Plugins;

long RecordNotification(long message, long refCon, void* param, void*, void*)
{
    if (static_cast<ExecMessage>(message) == ExecMessage::ParamValue)
        Plugins.at(refCon)->notified.push_back(*static_cast<unsigned long*>(param));
    return KT_OK;
}

PresetAddress ActiveOf(KORVAFX handle)
{
    const auto [output, sound] = ActiveAddress(handle);
    return {output, sound};
}

} // namespace

Plugin::Plugin(const PluginLibrary& loaded, const char* subType, HMODULE resources) : library(loaded)
{
    const auto refCon = static_cast<long>(Plugins.size());
    Plugins[refCon] = this;
    instance.componentInfo.subType = KCFourCC(subType);
    instance.resourceReference = resources;
    EXPECT_EQ(CALL(*this, KP_CreateInstance), KT_OK);
    EXPECT_EQ(CALL(*this, KP_InitAlgToHardware, RecordNotification, refCon, 48000), KT_OK);
    EXPECT_EQ(CALL(*this, KP_InitAlg), KT_OK);
}

Plugin::~Plugin()
{
    EXPECT_EQ(CALL(*this, KP_DeleteInstance), KT_OK);
}

void Plugin::CreateGUI()
{
    EXPECT_EQ(CALL(*this, KP_CreateGUI), KT_OK);
    EXPECT_EQ(CALL(*this, KP_InitGUI), KT_OK);
}

void Plugin::Open(const char* endpoint)
{
    CreateGUI();
    SetWindowLongPtrA(windows.frame.Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(endpoint));
    instance.window = &window;
    EXPECT_EQ(CALL(*this, KP_ActivateWindow), KT_OK);
    Idle();
}

void Plugin::Idle()
{
    EXPECT_EQ(CALL(*this, KP_DoIdle), KT_OK);
}

void Plugin::Tick()
{
    MSG message;
    GetMessageA(&message, windows.frame.Handle(), WM_TIMER, WM_TIMER);
    DispatchMessageA(&message);
}

void Plugin::Set(uint32_t param, double value)
{
    EXPECT_EQ(CALL(*this, KP_UpdatePar, param, std::lround(Param(param).RealWorldToState(value)), nullptr), KT_OK);
}

std::vector<uint32_t> Plugin::SwitchedOn(uint32_t first, uint32_t last) const
{
    std::vector<uint32_t> params;
    for (uint32_t param = first; param <= last; ++param)
    {
        if (Value(param) != 0)
            params.push_back(param);
    }
    return params;
}

bool Plugin::IsEnabled(uint32_t param) const
{
    return Param(param).GetDisabledMode(instance.algorithm->GetActiveSetup()) == 0;
}

std::wstring Plugin::Label(uint32_t param) const
{
    const KCStaticText* label = Param(param).GetControls().at(0)->FindParamData(param)->GetLabelWin();
    const auto* wide = dynamic_cast<const CUnicodeText*>(label);
    return wide ? wide->GetWideText() : ToWide(label->GetText());
}

double Plugin::Curve(double frequency)
{
    Idle();
    const sCONTROL_PARAM& graph = Param(PARAM_GRAPH_PEQ);
    const auto distance = [&](KCPoint<short> point) { return std::abs(point.h - graph.RealWorldToState(frequency)); };
    const auto nearest = std::ranges::min(graph.GetGraph(instance.algorithm->GetActiveSetup()), {}, distance);
    return Param(PARAM_BAND_1_GAIN).StateToRealWorld(nearest.v);
}

std::unique_ptr<Plugin> PluginTest::Open(const char* subType, const char* endpoint) const
{
    auto plugin = std::make_unique<Plugin>(library, subType);
    plugin->Open(endpoint);
    return plugin;
}

void PluginTest::SetOptions(uint32_t options)
{
    RegSetDWORDValue(MainGeneralKeyPath, "UltoAudioOptions", options);
}

void PluginTest::SetGuiType(ECodecVendorId codecVendor, uint32_t series)
{
    RegSetDWORDValue(MainGeneralKeyPath, "UltoAudioGUIType", static_cast<uint32_t>(codecVendor) << 8 | series << 24);
}

PresetAddress PluginTest::Active() const
{
    return ActiveOf(client.get());
}

PresetAddress PluginTest::ActiveOfSecond() const
{
    return ActiveOf(KorvaFXHandle(KorvaFX_Initialize("APORenderB")).get());
}

std::optional<double> PluginTest::Stored(uint32_t id, PresetAddress address) const
{
    return PresetValue(client.get(), id, address.output, address.sound);
}

uint32_t PluginTest::Type(PresetAddress address) const
{
    return TypeOf(client.get(), address.output, address.sound).value();
}
