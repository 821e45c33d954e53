#pragma once

#include "framework/drawing/FontInfo.h"
#include "framework/drawing/Surface.h"
#include "framework/drawing/Typesetter.h"
#include "framework/drawing/Window.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class ImageData;
class KTResContainerType;
class PngDecoder;

struct RenderedText
{
    Mask mask;
    KCRGBAColor colour;
};

/// A text that is ready to draw; null when there is none.
using TextHandle = std::shared_ptr<const RenderedText>;

/// Holds a panel's picture off screen, with the images and fonts that it is made of, and copies it to the window.
/// Everything is drawn over what is there already, inside the clipping rectangle. For the GUI thread only.
class CGraphicManagerAbs
{
public:
    explicit CGraphicManagerAbs(const KTResContainerType* resources);
    virtual ~CGraphicManagerAbs();

    void SetWindow(KCWindow* window) { m_window = window; }
    KCWindow* GetWindow() const { return m_window; }

    /// Whether there is a window to draw into.
    bool IsInitialized() const { return m_window && m_window->GetHandle(); }

    void SetEmbededGraphicManager(bool embedded) { m_embedded = embedded; }
    bool IsEmbedded() const { return m_embedded; }

    /// Starts an empty picture of that size.
    void SetSize(const PixelPoint& size) { m_surface = Surface(size); }

    const Surface& GetSurface() const { return m_surface; }

    void SetClip(const PixelRect& clip) { m_clip = clip; }
    Canvas GetCanvas() { return {m_surface, m_clip}; }

    /// Copies parts of the picture to the window, in which the picture begins at the origin.
    void Present(std::span<const PixelRect> rects, const PixelPoint& origin) const;

    /// The PNG resource of that id, which lives as long as this object; null when there is none.
    ImageData* FindImage(uint16_t resourceId);

    int MeasureText(std::wstring_view text, const KCFontInfo& font) { return m_typesetter.Measure(text, font); }

    /// Shortens each line that does not fit the width, and answers whether there was one.
    bool TruncateStringToPixelsSize(const KCFontInfo& font, short width, ETruncationTextMode mode, std::wstring& text,
                                    const std::wstring& ellipsis);
    void RenderText(TextHandle& handle, const std::wstring& text, const KCFontInfo& font, const KCRGBAColor& colour,
                    ETextJustification justification, const PixelPoint& size);
    void DrawRenderedText(const TextHandle& handle, const PixelPoint& position);
    void UnRegisterText(TextHandle& handle) { handle.reset(); }

private:
    const KTResContainerType* m_resources;
    KCWindow* m_window = nullptr;
    bool m_embedded = false;
    Surface m_surface;
    PixelRect m_clip;
    Typesetter m_typesetter;
    std::unique_ptr<PngDecoder> m_decoder;
    std::map<uint16_t, std::unique_ptr<ImageData>> m_images;
};
