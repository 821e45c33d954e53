#pragma once

#include "framework/controls/StaticText.h"
#include "framework/parameters/Setup.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class sCONTROL_PARAM;

/// What a control does with a parameter.
struct KCRegisterInfo
{
    enum class Type
    {
        /// Shows and edits it.
        Control,
        /// Shows only its texts.
        Display,
        /// Looks disabled while it is 0.
        Dim,
        /// Is disabled unless it is 0.
        Lock
    };

    /// The movement that edits it.
    enum class Axis
    {
        Vertical,
        Horizontal,
        Wheel
    };

    Type type = Type::Control;
    Axis axis = Axis::Vertical;
};

/// One parameter that a control shows, and the texts that it is shown in. Copies share the texts.
class KCParamRegistrationData
{
public:
    static constexpr double NoFixedState = -1;

    explicit KCParamRegistrationData(sCONTROL_PARAM& param) : m_param(&param) {}

    /// Reads a `Param` element. A text without a rectangle gets the control's.
    void Read(const kvXML::CXMLElement& element, CGraphicManagerAbs& graphics, const PixelRect& controlBounds);

    sCONTROL_PARAM& GetParam() const { return *m_param; }
    unsigned long GetParamID() const;
    KCRegisterInfo& GetRegisterInfo() { return m_info; }
    const KCRegisterInfo& GetRegisterInfo() const { return m_info; }
    bool IsRegisteredToUpdateController() const { return m_info.type == KCRegisterInfo::Type::Control; }

    /// The one state that the control stands for.
    double GetFixedState() const { return m_fixedState; }
    void SetFixedState(double state) { m_fixedState = state; }
    bool HasFixedState() const { return m_fixedState >= 0; }

    const PixelRect& GetImageRect() const { return m_imageRect; }
    void SetImageRect(const PixelRect& rect) { m_imageRect = rect; }
    bool HasImageWin() const { return !m_imageRect.IsEmpty(); }

    KCStaticText* GetLabelWin() const { return m_label.get(); }
    KCStaticText* GetUnitsWin() const { return m_units.get(); }
    KCStaticText* GetValueWin() const { return m_value.get(); }
    std::array<KCStaticText*, 3> GetTextWins() const { return {GetLabelWin(), GetUnitsWin(), GetValueWin()}; }

    /// Frees the label that it replaces.
    void SetLabelWin(std::unique_ptr<KCStaticText> label);

    /// The state that the real-world value lies at. A plug-in may set a value without its state.
    double GetState(EPluginSetup setup) const;
    double GetLastState() const;

    /// The state as a fraction of the scale.
    double GetPosition(EPluginSetup setup) const;

    /// The parameter's value text, dressed as the layout asks.
    std::string FormatValue(EPluginSetup setup) const;

private:
    struct ValueFormat
    {
        bool units = false;
        bool sign = false;
        bool kilo = false;
        std::optional<int> decimals;
    };

    sCONTROL_PARAM* m_param;
    double m_fixedState = NoFixedState;
    PixelRect m_imageRect;
    KCRegisterInfo m_info;
    std::shared_ptr<KCStaticText> m_label;
    std::shared_ptr<KCStaticText> m_units;
    std::shared_ptr<KCStaticText> m_value;
    ValueFormat m_format;
};
