#pragma once

#include "framework/controls/ParamRegistration.h"
#include "framework/engine/Algorithm.h"
#include "framework/gui/EventData.h"
#include "framework/gui/Selectable.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CStandardGUI_X;

/// What a host needs to automate a control. Its values are the states of the control's lead parameter.
struct ControllerAutomationInfoVer6
{
    /// Set by the caller.
    unsigned long controller = 0;

    unsigned long parameter = 0;
    long numStates = 0;
    double value = 0;
    double defaultValue = 0;
    bool automatable = false;
};

class KCMouseHover
{
public:
    enum class HoverState
    {
        Outside,
        Inside
    };

    virtual ~KCMouseHover() = default;

    void setHoverState(HoverState state) { m_previousHoverState = std::exchange(m_hoverState, state); }
    HoverState GetHoverState() const { return m_hoverState; }
    HoverState GetPreviousHoverState() const { return m_previousHoverState; }
    void SetMeasureTime(bool measure) { m_measureTime = measure; }
    bool MeasuresTime() const { return m_measureTime; }

private:
    HoverState m_hoverState = HoverState::Outside;
    HoverState m_previousHoverState = HoverState::Outside;
    bool m_measureTime = false;
};

/// The base of all controls, and itself the film-strip knob: it shows its lead parameter as a frame of its pictures and
/// in its texts, and edits it by drag, wheel, keys and typing. Its GUI owns it and calls it on the GUI thread, with
/// points in the panel's coordinates. A derived class overrides the hooks whose names end in `Self`.
///
/// The input operations answer the buffer of the parameter change that they caused, if any. Their `travel` is the
/// rectangle across which a drag spans a whole scale: `MouseDown` sets it for the drag that follows.
class cControl_X : public CSelectable, public CDrawable, public KCMouseHover
{
public:
    enum class Flag
    {
        ReadOnly,
        HideWhenDisabled,
        Alternative,
        Inverted,
        Child,
        Momentary,
        Centred
    };

    explicit cControl_X(CStandardGUI_X* gui) : m_gui(gui) {}

    void SetSelectionSelf() override;
    bool CanDoSelectionSelf(long selection) const override;

    virtual void FinishCreate();
    virtual void FinishCreateSelf() {}
    virtual kvXML::CXMLElement* WriteToXMLSelf(kvXML::CXMLElement* parent, cALGORITHM*) const { return parent; }
    virtual void ReadFromXMLSelf(const kvXML::CXMLElement*, cALGORITHM*) {}

    /// Shifts the control with its pictures and texts.
    virtual void Move(int across, int down);
    virtual void Resize(int width, int height);
    virtual PixelRect GetBounds() const { return m_bounds; }
    virtual void GetValueRectSelf(PixelRect) {}

    /// What the lead parameter's value window shows. False without a parameter.
    virtual bool GetValueWinText(std::string* text);
    virtual bool CanEnterText();
    virtual unsigned long WhichParamIndexCanEnterText() { return m_leadParamIndex; }

    virtual long GetControlAutomationInfo(ControllerAutomationInfoVer6* info);
    virtual BUFFER_HEADER* SetControllerValueSelf(double state);
    virtual long TranslateController(double state, std::string& text);

    virtual bool IsPointInsideSelf(const PixelPoint& point, KCEventData* event) const;
    virtual bool DoYouIntersectSelf(const PixelRect& rect, KCEventData* event) const;

    /// A parameter was disabled or enabled. The control is disabled while its lead parameter is, and also from
    /// `SetDisabled` until `ClearDisabled`.
    virtual void UpdateDisabledMode(unsigned long param);
    virtual void SetDisabled();
    virtual void ClearDisabled();

    virtual PixelRect* GetSelectionBitmapRect();
    virtual void DrawDefaultSelectionLevel(CGraphicManagerAbs& graphics, const PixelRect& rect);
    virtual void DrawSelectionBitmap(CGraphicManagerAbs& graphics);
    virtual void DrawSelf(CGraphicManagerAbs& graphics);

    /// One of the control's parameters has changed.
    virtual void UpdatePointerSelf(unsigned long /*param*/) {}

    virtual void ChangeCursor(KCEventData* event, bool over, bool* changed);
    virtual void DoControlPopupMenuSelf(KCEventData*) {}

    virtual BUFFER_HEADER* MouseOver(KCEventData* event, bool over, bool* cursorChanged);
    /// `track` answers whether the control wants the drag and the release.
    virtual BUFFER_HEADER* MouseDown(KCEventData* event, KURect<double>* travel, bool& track);
    virtual BUFFER_HEADER* MouseDrag(KCEventData* event, double across, double down, KURect<double>* travel);
    virtual BUFFER_HEADER* MouseUp(KCEventData* event);
    virtual BUFFER_HEADER* MouseWheel(KCEventData* event, double across, double up, KURect<double>* travel);
    virtual BUFFER_HEADER* EnterText(const std::string& text, ETranslateTextRetType& result);
    virtual BUFFER_HEADER* Key(KCEventData* event, bool& handled);

    virtual BUFFER_HEADER* MouseDownSelf(KCEventData* event, KURect<double>* travel, bool& track);
    virtual BUFFER_HEADER* MouseDragSelf(KCEventData* event, double across, double down, KURect<double>* travel);
    virtual BUFFER_HEADER* MouseUpSelf(KCEventData* event);
    virtual BUFFER_HEADER* KeySelf(KCEventData* event, bool& handled);
    virtual BUFFER_HEADER* MouseWheelSelf(KCEventData* event, double across, double up, KURect<double>* travel);
    virtual BUFFER_HEADER* MouseOverSelf(KCEventData*, bool /*over*/, bool* /*cursorChanged*/) { return nullptr; }
    virtual BUFFER_HEADER* EnterTextSelf(const std::string& text, ETranslateTextRetType& result);

    /// An open control is being typed into or shows a list. It is drawn over the others and gets every key.
    virtual void DrawOpen(CGraphicManagerAbs&) {}
    virtual BUFFER_HEADER* Close(bool accept);

    void SetRefresh(const PixelRect& rect) override;
    void SetRefresh() override;
    void SetVisible(const KCRegion& region) override;
    void SetVisible(bool visible) override;

    /// Reads a `cCONTROLLER` element. Throws `LayoutError`.
    void ReadFromXML(const kvXML::CXMLElement& element);
    void Draw(CGraphicManagerAbs& graphics);
    void UpdatePointer(unsigned long param);
    void UpdateLabel(unsigned long param);

    /// False for a control that is not shown, and for a mere decoration, which has no parameter.
    bool IsPointInside(const PixelPoint& point, KCEventData* event = nullptr) const;

    CStandardGUI_X* GetGUI() const { return m_gui; }
    cALGORITHM* GetAlg() const;
    const char* GetNamePtr() const { return m_name.c_str(); }
    const std::string& GetControlClass() const { return m_class; }

    bool HasFlag(Flag flag) const { return m_flags.Test(flag); }
    void SetFlag(Flag flag) { m_flags.Set(flag); }
    bool IsChild() const { return HasFlag(Flag::Child); }
    bool IsDisabled() const;
    bool IsShown() const;
    bool AcceptsInput() const;
    bool IsOpen() const;

    std::vector<KCParamRegistrationData>& GetParamDataVec() { return m_params; }
    const std::vector<KCParamRegistrationData>& GetParamDataVec() const { return m_params; }
    uint32_t GetLeadParamIndex() const { return m_leadParamIndex; }

    /// The registration of that parameter, which need not be the lead; null when there is none.
    KCParamRegistrationData* FindParamData(unsigned long param);

    /// Its fixed texts, and the windows of its parameters.
    template <typename Action>
    void ForEachText(Action action)
    {
        std::ranges::for_each(m_texts, action);
        for (const KCParamRegistrationData& data : m_params)
        {
            for (KCStaticText* text : data.GetTextWins())
            {
                if (text)
                    action(*text);
            }
        }
    }

    long GetAutomationRefCon1() const { return m_automationRefCon1; }
    long GetAutomationRefCon2() const { return m_automationRefCon2; }
    void SetAutomationRefCons(long first, long second);

    /// A highlighted control looks as if it had the focus.
    void SetHighlighted(bool highlighted);

    /// A dependent is refreshed whenever this control is.
    void AddDependentPtr(cControl_X* dependent) { m_dependents.push_back(dependent); }
    void ClearDependentsList() { m_dependents.clear(); }

    /// Two places that a layout can give to a plug-in's own control.
    const PixelRect& GetGeneralRect1() const { return m_generalRect1; }
    const PixelRect& GetGeneralRect2() const { return m_generalRect2; }

    /// Works out how the control should look, and refreshes it if that is not how it does.
    void UpdateLook();

    /// Refreshes the places of the texts that ask for it.
    void RefreshChangedTexts();

protected:
    enum class ImageType
    {
        Background,
        Normal,
        Hover,
        Pressed,
        Disabled,
        Focus,
        Track,
        Fill,
        Hold,
        Clip,
        Count
    };

    struct Look
    {
        /// Which frame of the pictures shows, as a fraction.
        double position = 0;
        TextLook text;
        bool shown = false;
        bool pressed = false;
        bool focus = false;

        bool operator==(const Look&) const = default;
    };

    virtual double GetShownPosition() const;
    virtual bool IsOn() const;

    /// Only for a control that has a parameter, as every one that accepts input does.
    KCParamRegistrationData& GetLead() { return m_params[m_leadParamIndex]; }
    const KCParamRegistrationData& GetLead() const { return m_params[m_leadParamIndex]; }

    /// These throw `LayoutError` when the control has no parameter, and when the algorithm has none of that name.
    void RequireParam() const;
    sCONTROL_PARAM& RequireNamedParam(std::string_view name) const;

    /// The edited parameter that follows this axis, or null.
    KCParamRegistrationData* FindParamData(KCRegisterInfo::Axis axis);

    EPluginSetup GetSetup() const;
    uint8_t GetOpacity() const { return m_look.text.faded ? FadedOpacity : Opaque; }
    CKVImage& GetImage(ImageType type) { return m_images[static_cast<size_t>(type)]; }

    /// To be called after a picture has moved.
    void UpdateDrawableRect();

    /// A user's whole edit: touches the parameter, sets it, tells the host and releases it.
    BUFFER_HEADER* Edit(const KCParamRegistrationData& data, double state);
    BUFFER_HEADER* Step(const KCParamRegistrationData& data, double steps, bool fine);

    /// Puts a dragged parameter at a fraction of its scale.
    BUFFER_HEADER* DragTo(const KCParamRegistrationData& data, double position);

private:
    void ReadChild(const kvXML::CXMLElement& child);
    void ReadParam(const kvXML::CXMLElement& element);
    void UpdateValueText(KCParamRegistrationData& data);
    bool IsFaded() const;
    BUFFER_HEADER* SetState(const KCParamRegistrationData& data, double state);

    void BeginTyping();
    BUFFER_HEADER* Type(const KCEventData& event, bool& handled);

    CStandardGUI_X* m_gui;
    std::string m_name;
    std::string m_class;
    TBitVector<uint32_t> m_flags;
    PixelRect m_bounds;
    PixelRect m_generalRect1;
    PixelRect m_generalRect2;
    PixelRect m_selectionRect;

    std::vector<KCParamRegistrationData> m_params;
    uint32_t m_leadParamIndex = 0;
    long m_automationRefCon1 = 0;
    long m_automationRefCon2 = 0;
    std::vector<cControl_X*> m_dependents;

    std::array<CKVImage, static_cast<size_t>(ImageType::Count)> m_images;
    std::vector<KCStaticText> m_texts;
    Look m_look;
    bool m_disabled = false;
    bool m_highlighted = false;
    bool m_held = false;

    /// Where a drag has taken the parameter of each axis, as a fraction of its scale that may lie beyond its ends.
    KCPoint<double> m_dragPosition;
    double m_unusedNotches = 0;
    std::optional<KCSelectionTextWin> m_entry;
};
