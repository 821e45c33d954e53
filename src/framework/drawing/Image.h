#pragma once

#include "base/Bytes.h"
#include "framework/drawing/Surface.h"
#include "framework/xml/XMLElement.h"

#include <optional>
#include <vector>

class CGraphicManagerAbs;
class PngDecoder;

class KCImage
{
public:
    explicit KCImage(const PixelPoint& size) : m_size(size) {}
    virtual ~KCImage() = default;

    const PixelPoint& GetSize() const { return m_size; }

private:
    PixelPoint m_size;
};

/// A PNG file that is decoded when its pixels are first asked for.
class ImageData : public KCImage
{
public:
    /// The file and the decoder must outlive it.
    ImageData(const PixelPoint& size, ByteView file, const PngDecoder& decoder)
        : KCImage(size), m_file(file), m_decoder(&decoder)
    {
    }

    /// Empty when the file is damaged.
    const Surface& GetPixels();
    bool IsDecoded() const { return m_pixels.has_value(); }

private:
    ByteView m_file;
    const PngDecoder* m_decoder;
    std::optional<Surface> m_pixels;
};

/// A skin image: one or more frames of equal height, one below the other, and their place on the panel.
class CKVImage : public CXMLable
{
public:
    static constexpr uint16_t NoResource = 0xFFFF;

    void ReadFromXML(const kvXML::CXMLElement* element) override;
    kvXML::CXMLElement* WriteToXML(kvXML::CXMLElement* parent) const override;

    bool IsValid() const { return m_resourceId != NoResource; }
    uint16_t GetResID() const { return m_resourceId; }
    void SetResID(uint16_t resourceId) { m_resourceId = resourceId; }

    bool IsTextureLoaded() const { return m_image != nullptr; }
    ImageData* GetImageRef() const { return m_image; }
    void SetImageRef(ImageData* image) { m_image = image; }

    /// Finds the resource and, unless the image has a position of its own, centres it on the rectangle.
    /// Throws `LayoutError` when a valid image has no resource.
    void Load(CGraphicManagerAbs& graphics, const PixelRect& centreOn);

    const PixelPoint& GetPosition() const { return m_position; }
    void Move(int across, int down) { m_position = MakePoint(m_position.h + across, m_position.v + down); }

    /// The place of one frame; empty until the image is loaded.
    PixelRect GetBoundRect() const;

    /// The frame nearest to a fraction of the way from the first to the last.
    int FrameAt(double fraction) const;

    /// An image that is not loaded draws nothing.
    void DrawImage(CGraphicManagerAbs& graphics, const PixelPoint& position, int frame = 0) const;
    void DrawFrame(const Canvas& canvas, double fraction, uint8_t opacity = Opaque) const;

private:
    void Draw(const Canvas& canvas, const PixelPoint& position, int frame, uint8_t opacity) const;

    uint16_t m_resourceId = NoResource;
    int m_frames = 1;
    bool m_hasOwnPosition = false;
    PixelPoint m_position;
    ImageData* m_image = nullptr;
};

class CKVImageContainer
{
public:
    std::vector<CKVImage>& GetImageVec() { return m_images; }
    size_t GetImageVecSize() const { return m_images.size(); }

private:
    std::vector<CKVImage> m_images;
};
