/*
 * Copies parts of the off-screen picture to the window and supplies the images and texts that are
 * drawn into it. Images are looked up by resource id once and kept, while their pixels wait until
 * they are drawn. Text is rendered into a mask with its colour, which can then be drawn repeatedly
 * without being set again.
 */
#include "framework/drawing/GraphicManager.h"

#include "framework/drawing/Image.h"
#include "framework/drawing/Png.h"
#include "framework/resources/ResContainer.h"

CGraphicManagerAbs::CGraphicManagerAbs(const KTResContainerType* resources) : m_resources(resources) {}

// Defined here because the header only declares the image and decoder types, which must be
// complete to be deleted.
CGraphicManagerAbs::~CGraphicManagerAbs() = default;

void CGraphicManagerAbs::Present(std::span<const PixelRect> rects, const PixelPoint& origin) const
{
    // Taken only when there is a window and something to copy, and released once after the loop.
    const HDC deviceContext = IsInitialized() && !rects.empty() ? GetDC(m_window->GetHandle()) : nullptr;
    if (!deviceContext)
        return;

    for (const PixelRect& rect : rects)
    {
        const PixelRect area = Intersection(rect, m_surface.Bounds());
        if (area.IsEmpty())
            continue;

        // Only the area's rows are passed, which spares GDI's bottom-up way of counting those of a part.
        BITMAPINFO format{};
        format.bmiHeader = TopDownBitmapHeader(m_surface.Bounds().Width(), area.Height());
        // For an area from row 40 to 50, the pointer starts at row 40 and 10 rows are passed, so
        // the source's top is 0 while its left stays the area's own.
        SetDIBitsToDevice(deviceContext, origin.h + area.left, origin.v + area.top, area.Width(), area.Height(),
                          area.left, 0, 0, area.Height(), m_surface.Row(area.top), &format, DIB_RGB_COLORS);
    }
    ReleaseDC(m_window->GetHandle(), deviceContext);
}

ImageData* CGraphicManagerAbs::FindImage(uint16_t resourceId)
{
    if (!m_decoder)
        m_decoder = std::make_unique<PngDecoder>();

    // An id without a usable picture leaves a null entry and is looked up again next time.
    std::unique_ptr<ImageData>& image = m_images[resourceId];
    if (!image && m_resources)
    {
        const ByteView file = m_resources->Find(KCFourCC("PNG"), resourceId);
        if (const std::optional<PixelPoint> size = ReadPngSize(file))
            image = std::make_unique<ImageData>(*size, file, *m_decoder);
    }
    return image.get();
}

bool CGraphicManagerAbs::TruncateStringToPixelsSize(const KCFontInfo& font, short width, ETruncationTextMode mode,
                                                    std::wstring& text, const std::wstring& ellipsis)
{
    return m_typesetter.Truncate(text, font, width, mode, ellipsis);
}

void CGraphicManagerAbs::RenderText(TextHandle& handle, const std::wstring& text, const KCFontInfo& font,
                                    const KCRGBAColor& colour, ETextJustification justification, const PixelPoint& size)
{
    // The handle gets a new object, so other holders of the earlier text keep theirs unchanged.
    handle = std::make_shared<RenderedText>(RenderedText{m_typesetter.Render(text, font, justification, size), colour});
}

void CGraphicManagerAbs::DrawRenderedText(const TextHandle& handle, const PixelPoint& position)
{
    if (handle)
        GetCanvas().Fill(handle->mask, position, handle->colour);
}
