#include "framework/drawing/Png.h"

#include "framework/values/FourCC.h"

#include <wincodec.h>

namespace
{

/// The signature, and the length and name of the header chunk, which width and height follow.
constexpr std::string_view FileStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};

/// Big endian.
struct StatedSize
{
    uint32_t width;
    uint32_t height;
};
static_assert(sizeof(StatedSize) == 8);

} // namespace

std::optional<PixelPoint> ReadPngSize(ByteView file)
{
    const std::optional<StatedSize> size = ReadRecord<StatedSize>(file, FileStart.size());
    if (!size || !AsText(file).starts_with(FileStart))
        return std::nullopt;

    const uint32_t width = SwapBytes(size->width);
    const uint32_t height = SwapBytes(size->height);
    if (std::max(width, height) > std::numeric_limits<short>::max())
        return std::nullopt;
    return MakePoint(width, height);
}

PngDecoder::PngDecoder()
{
    CoCreateInstance(CLSID_WICImagingFactory1, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&m_imaging));
    CoGetClassObject(CLSID_WICPngDecoder, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&m_decoders));
}

PngDecoder::~PngDecoder() = default;

std::optional<Surface> PngDecoder::Decode(ByteView file) const
{
    const std::optional<PixelPoint> size = ReadPngSize(file);
    if (!size || !m_imaging || !m_decoders)
        return std::nullopt;

    Surface picture(*size);
    if (!DecodeInto(picture, file))
        return std::nullopt;
    return picture;
}

bool PngDecoder::DecodeInto(Surface& picture, ByteView file) const
{
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    auto* source = const_cast<BYTE*>(file.data());
    const std::span<std::byte> target = std::as_writable_bytes(picture.Pixels());

    return SUCCEEDED(m_imaging->CreateStream(&stream)) &&
           SUCCEEDED(stream->InitializeFromMemory(source, static_cast<DWORD>(file.size()))) &&
           SUCCEEDED(m_decoders->CreateInstance(nullptr, IID_PPV_ARGS(&decoder))) &&
           SUCCEEDED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) &&
           SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(m_imaging->CreateFormatConverter(&converter)) &&
           SUCCEEDED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr,
                                           0, WICBitmapPaletteTypeCustom)) &&
           SUCCEEDED(converter->CopyPixels(nullptr, picture.Bounds().Width() * sizeof(uint32_t),
                                           static_cast<UINT>(target.size()), reinterpret_cast<BYTE*>(target.data())));
}
