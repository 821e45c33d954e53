#pragma once

#include "framework/drawing/Drawable.h"
#include "framework/drawing/Surface.h"
#include "framework/xml/XMLElement.h"

#include <memory>
#include <string>

class CGraphicManagerAbs;

/// A primitive that a graph is made of, described by a `DrawClass` element.
class KCGraphData : public CDrawable, public CXMLable
{
public:
    /// Gives it what it draws with. Until then it draws nothing.
    virtual void FinishCreate(CGraphicManagerAbs* graphics) { m_graphics = graphics; }
    virtual std::unique_ptr<KCGraphData> Clone() const = 0;
    virtual void DrawSelf() {}

    void ReadFromXML(const kvXML::CXMLElement* element) override { m_type = element->GetAttrib("Type").value_or(""); }

    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override
    {
        kvXML::CXMLElement& element = parent->AddChild("DrawClass");
        element.SetAttrib("Type", m_type);
        return &element;
    }

    void Draw()
    {
        if (!IsHidden())
            DrawSelf();
    }

    uint8_t GetOpacity() const { return m_opacity; }
    void SetOpacity(uint8_t opacity) { m_opacity = opacity; }

protected:
    CGraphicManagerAbs* m_graphics = nullptr;

private:
    std::string m_type;
    uint8_t m_opacity = Opaque;
};
