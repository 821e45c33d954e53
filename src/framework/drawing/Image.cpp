/*
 * Reads a skin image's description, ties it to a shared picture and draws one frame of it. Reading
 * comes first, then loading, which finds the picture and may centre it; before that the frame has
 * no size. The pixels are decoded at the first draw that falls inside the clipping rectangle.
 */
#include "framework/drawing/Image.h"

#include "base/DebuggerOutput.h"
#include "base/Text.h"
#include "framework/drawing/GraphicManager.h"
#include "framework/drawing/LayoutValues.h"
#include "framework/drawing/Png.h"

#include <cmath>

const Surface& ImageData::GetPixels()
{
    if (!m_pixels)
        m_pixels = m_decoder->Decode(m_file);
    if (!m_pixels)
    {
        WriteDebuggerOutput(Format("A picture of %d x %d could not be decoded\n", GetSize().h, GetSize().v).c_str());
        // An empty surface stands in for a damaged file, so decoding and the message are not
        // repeated at each draw.
        m_pixels.emplace();
    }
    return *m_pixels;
}

void CKVImage::ReadFromXML(const kvXML::CXMLElement* element)
{
    m_resourceId = static_cast<uint16_t>(ReadInteger(*element, "ResID", NoResource));
    // At least 1, as the frame height is found by dividing by it.
    m_frames = std::max(1, ReadInteger(*element, "Frames"));
    m_hasOwnPosition = element->GetAttrib("left").has_value();
    m_position = MakePoint(ReadInteger(*element, "left"), ReadInteger(*element, "top"));
    m_image = nullptr;
}

kvXML::CXMLElement* CKVImage::WriteToXML(kvXML::CXMLElement* parent) const
{
    kvXML::CXMLElement& element = parent->AddChild("Bitmap");
    element.SetAttrib("ResID", m_resourceId);
    element.SetAttrib("Frames", m_frames);
    // Written even when centring chose it, so an image read back from this element has a position
    // of its own.
    element.SetAttrib("left", m_position.h);
    element.SetAttrib("top", m_position.v);
    return &element;
}

void CKVImage::Load(CGraphicManagerAbs& graphics, const PixelRect& centreOn)
{
    if (!IsValid())
        return;

    m_image = graphics.FindImage(m_resourceId);
    if (!m_image)
        throw LayoutError("Unknown picture", std::to_string(m_resourceId));
    // The size is known only once the picture is set, so centring has to follow the lookup.
    if (!m_hasOwnPosition)
        m_position = CentredRect(CentreOf(centreOn), SizeOf(GetBoundRect())).TopLeft();
}

PixelRect CKVImage::GetBoundRect() const
{
    const PixelPoint size = m_image ? m_image->GetSize() : PixelPoint();
    // A picture 300 high with 3 frames gives a height of 100.
    return MakeRect(m_position.h, m_position.v, size.h, size.v / m_frames);
}

int CKVImage::FrameAt(double fraction) const
{
    // With 5 frames, 0.3 gives 1.2 and so frame 1, while 0.4 gives 1.6 and frame 2. Fractions
    // outside 0 to 1 are held at the first or last frame.
    return std::lround(std::clamp(fraction, 0.0, 1.0) * (m_frames - 1));
}

void CKVImage::DrawImage(CGraphicManagerAbs& graphics, const PixelPoint& position, int frame) const
{
    Draw(graphics.GetCanvas(), position, frame, Opaque);
}

void CKVImage::DrawFrame(const Canvas& canvas, double fraction, uint8_t opacity) const
{
    Draw(canvas, m_position, FrameAt(fraction), opacity);
}

void CKVImage::Draw(const Canvas& canvas, const PixelPoint& position, int frame, uint8_t opacity) const
{
    const PixelPoint size = SizeOf(GetBoundRect());
    // Tested before the pixels are asked for, which spares decoding a picture outside the clip and
    // keeps a null image from being used. Frame 2 of height 100 starts at row 200.
    if (Overlap(MakeRect(position.h, position.v, size.h, size.v), canvas.Clip()))
        canvas.Draw(m_image->GetPixels(), MakeRect(0, frame * size.v, size.h, size.v), position, opacity);
}
