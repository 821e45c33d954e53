#include "base/Com.h"
#include "base/RegKey.h"
#include "base/TextConversion.h"
#include "catalog/GuiVariants.h"
#include "catalog/KeyPaths.h"
#include "framework/drawing/LayoutValues.h"
#include "framework/drawing/Png.h"
#include "framework/resources/ResContainer.h"
#include "host/PanelWindow.h"
#include "plugin/PanelParameters.h"
#include "plugin/gui/MyGUI.h"
#include "plugin/gui/UnicodeText.h"
#include "simulator/audio/SimulatedAudioSystem.h"
#include "support/RegistrySandbox.h"

#include <gmock/gmock.h>

#include <set>

using namespace testing;

namespace
{

constexpr int NoCaption = -1;
constexpr LANGID English = 0x0409;
constexpr LANGID OtherLanguages[] = {0x0401, 0x0404, 0x0804, 0x0407, 0x040A, 0x040C, 0x0410,
                                     0x0411, 0x0412, 0x0413, 0x0416, 0x0816, 0x0419};

struct Variant
{
    const char* subType;
    int width;
    int height;
    int caption;
};

struct Design
{
    const char* name;
    /// That of the machines which show it.
    uint32_t series;
    Variant variants[3];
};

void PrintTo(const Design& design, std::ostream* stream)
{
    *stream << design.name;
}

constexpr Design Designs[] = {
    {"Advanced", 0, {{"YA15", 650, 679, 22}, {"YA20", 813, 849, 27}, {"YA25", 975, 1019, 32}}},
    {"Basic", 0, {{"YA16", 650, 371, 22}, {"YA21", 813, 464, 27}, {"YA26", 975, 557, 32}}},
    {"AllInOne", 1, {{"YA17", 650, 371, 22}, {"YA22", 813, 464, 27}, {"YA27", 975, 557, 32}}},
    {"Compact", 2, {{"YA18", 415, 283, 74}, {"YA23", 498, 339, 89}, {"YA28", 622, 424, 111}}},
    {"CompactWithOpenButton", 0, {{"YA19", 415, 283, 74}, {"YA24", 498, 339, 89}, {"YA29", 622, 424, 111}}},
    {"RLine", 3, {{"YA06", 345, 321, 21}, {"YA09", 431, 401, 25}, {"YA12", 518, 482, 30}}},
    {"RLineWithOpenButton", 4, {{"YA08", 345, 321, 21}, {"YA11", 431, 401, 25}, {"YA14", 518, 482, 30}}},
    {"RLineFull", 4, {{"YA07", 644, 659, 22}, {"YA10", 805, 824, 27}, {"YA13", 966, 989, 32}}},
    {"Launcher", 0, {{"YF01", 614, 329, NoCaption}, {"YF02", 719, 408, NoCaption}, {"YF03", 863, 490, NoCaption}}},
};

/// The plug-in's panels with their labels set, on an endpoint that has no processor.
class Layouts : public TestWithParam<Design>
{
protected:
    Layouts()
    {
        static constexpr char Endpoint[] = "{none}";
        SetWindowLongPtrA(m_parent.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Endpoint));
        RegKey::Create(HKEY_LOCAL_MACHINE, MainGeneralKeyPath, KEY_WRITE)
            .WriteDword("UltoAudioGUIType", GetParam().series << 24);
    }

    /// Throws when the layout names a class, a parameter, a style or a picture that does not exist.
    void Open(const Variant& variant, LANGID language = English)
    {
        SetThreadLocale(language);
        m_panel.emplace(m_library, variant.subType, m_parent.get());
        m_panel->Open();
        for (sCONTROL_PARAM& param : *m_panel->Instance()->algorithm->GetParamVector())
            param.UpdateDisabledMode(false, EPluginSetup::A);
    }

    CMyGUI& Gui() const { return *static_cast<CMyGUI*>(m_panel->Instance()->gui); }

    /// The texts that are too wide, at their smallest size or at their full one.
    std::set<std::string> ClippedTexts(bool mayShrink) const
    {
        std::set<std::string> clipped;
        const auto check = [&](const KCStaticText& window, const std::wstring& text) {
            KCFontInfo font = window.GetShownFont();
            font.minimumSize = mayShrink ? font.minimumSize : 0;
            std::wstring shown = text;
            if (Gui().GetGM()->TruncateStringToPixelsSize(font, window.GetTextWinRect().Width(),
                                                          ETruncationTextMode::End, shown, L"..."))
                clipped.insert(ToNarrow(text, CP_UTF8));
        };

        for (const auto& control : Gui().GetControllers())
        {
            control->ForEachText([&](KCStaticText& window) {
                window.SetLook({.on = true});
                const auto* wide = dynamic_cast<const CUnicodeText*>(&window);
                check(window, wide ? wide->GetWideText() : ToDisplayText(window.GetText()));
            });
            for (const std::string& value : LongValues(*control))
                check(*control->GetParamDataVec().front().GetValueWin(), ToDisplayText(value));
        }
        return clipped;
    }

    RegistrySandbox m_registry;
    ComApartment m_apartment;
    SimulatedAudioSystem m_audio;
    PluginLibrary m_library;
    WindowHandle m_parent{CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
    std::optional<PanelWindow> m_panel;

private:
    /// What its value window shows at both ends of the scale and, of a list, in every state.
    static std::vector<std::string> LongValues(cControl_X& control)
    {
        std::vector<std::string> values;
        if (!control.CanEnterText() && control.GetControlClass() != "Popup")
            return values;

        const KCParamRegistrationData& lead = control.GetParamDataVec().front();
        const double step = control.GetControlClass() == "Popup" ? 1 : lead.GetLastState();
        for (double state = 0; state <= lead.GetLastState(); state += step)
        {
            lead.GetParam().SetRealWorldAndUpdate(lead.GetParam().StateToRealWorld(state), EPluginSetup::A);
            lead.GetParam().UpdateValueString(EPluginSetup::A);
            control.GetValueWinText(&values.emplace_back());
        }
        return values;
    }
};

bool IsMarker(const cControl_X& control)
{
    return control.GetControlClass() == "Marker";
}

} // namespace

TEST_P(Layouts, HaveTheirSizesAndHoldTheirControls)
{
    for (const Variant& variant : GetParam().variants)
    {
        SCOPED_TRACE(variant.subType);
        Open(variant);
        const PixelRect panel = MakeRect(0, 0, variant.width, variant.height);
        EXPECT_EQ(Gui().GetDrawableRect(), panel);
        EXPECT_EQ(Gui().GetCaptionSize(), variant.caption);

        std::set<std::string> names;
        for (const auto& control : Gui().GetControllers())
        {
            EXPECT_TRUE(names.insert(control->GetNamePtr()).second) << control->GetNamePtr();
            EXPECT_EQ(Enclosure(panel, control->GetDrawableRect()), panel) << control->GetNamePtr();
        }
        EXPECT_EQ(names.contains("DisableLayer") && names.contains("DisableText"), variant.caption != NoCaption);
        EXPECT_THAT(names, Contains("WebLink"));
    }
}

TEST_P(Layouts, LetMouseAndKeyboardReachEveryControl)
{
    for (const Variant& variant : GetParam().variants)
    {
        SCOPED_TRACE(variant.subType);
        Open(variant);

        std::set<const CSelectable*> reached;
        do
            SendMessageA(m_panel->Handle(), WM_KEYDOWN, VK_TAB, 0);
        while (reached.insert(Gui().GetSelected()).second);

        std::vector<const cControl_X*> earlier;
        for (const auto& control : Gui().GetControllers())
        {
            EXPECT_EQ(reached.contains(control.get()), control->AcceptsInput()) << control->GetNamePtr();
            if (!control->AcceptsInput() || IsMarker(*control))
                continue;
            for (const cControl_X* other : earlier)
            {
                EXPECT_FALSE(Overlap(control->GetBounds(), other->GetBounds()))
                    << control->GetNamePtr() << " covers " << other->GetNamePtr();
            }
            earlier.push_back(control.get());
        }
    }
}

TEST_P(Layouts, PairTheModeButtonsWhereThePluginChoosesBetweenThem)
{
    const Variant& variant = GetParam().variants[0];
    const bool chooses = LookupGuiVariant(variant.subType)->Has(VariantFlag::PairedControls);
    Open(variant);
    for (const unsigned long param : {PARAM_MASTERBP, PARAM_SOUND_MODE_MUSIC, PARAM_SOUND_MODE_RECORDING})
    {
        std::vector<bool> alternativesShown;
        for (const cControl_X* control : m_panel->Instance()->algorithm->GetParam(param).GetControls())
        {
            if (chooses || control->HasFlag(cControl_X::Flag::Alternative))
                alternativesShown.push_back(control->IsShown());
        }
        EXPECT_EQ(alternativesShown, chooses ? std::vector({true, false}) : std::vector<bool>()) << param;
    }
}

TEST_P(Layouts, ShowEnglishTextsWholeAndAtFullSize)
{
    for (const Variant& variant : GetParam().variants)
    {
        Open(variant);
        EXPECT_THAT(ClippedTexts(false), IsEmpty()) << variant.subType;
    }
}

TEST_P(Layouts, ShowTranslationsWhole)
{
    for (const LANGID language : OtherLanguages)
    {
        Open(GetParam().variants[0], language);
        EXPECT_THAT(ClippedTexts(true), IsEmpty()) << std::hex << language;
    }
}

INSTANTIATE_TEST_SUITE_P(, Layouts, ValuesIn(Designs), PrintToStringParamName());

TEST(Pictures, AreAllThereAndDecode)
{
    const PluginLibrary library;
    const KTResContainerType resources(library.Module());
    const kvXML::Document layout = resources.ReadXML(KCFourCC("XGUI"), 1000);
    ASSERT_TRUE(layout.root);

    std::set<std::pair<int, int>> idsAndFrames;
    const auto collect = [&](const kvXML::CXMLElement& parent) {
        for (const kvXML::CXMLElement& child : parent.GetChildren())
        {
            if (child.GetName() == "Bitmap")
                idsAndFrames.emplace(ReadInteger(child, "ResID"), ReadInteger(child, "Frames", 1));
        }
    };
    collect(RequireChild(*layout.root, "Pict_List"));
    std::ranges::for_each(ReadList(*layout.root, "Control_List"), collect);
    ASSERT_THAT(idsAndFrames, Not(IsEmpty()));

    const ComApartment apartment;
    for (const auto& [id, frames] : idsAndFrames)
    {
        std::optional<Surface> picture = DecodePng(resources.Find(KCFourCC("PNG "), id));
        ASSERT_TRUE(picture) << id;
        EXPECT_EQ(picture->Bounds().Height() % frames, 0) << id;
        EXPECT_TRUE(std::ranges::any_of(picture->Pixels(), std::identity())) << id << " is blank";
    }
}
