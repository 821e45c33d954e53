#include "host/Screenshot.h"

#include "base/Com.h"
#include "framework/drawing/Window.h"

#include <wincodec.h>

#include <stdexcept>

namespace
{

bool Encode(IWICImagingFactory& factory, IWICBitmapSource& source, IStream& file)
{
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;

    return SUCCEEDED(factory.CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
           SUCCEEDED(encoder->Initialize(&file, WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->SetPixelFormat(&format)) && SUCCEEDED(frame->WriteSource(&source, nullptr)) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

} // namespace

Surface CaptureWindow(HWND window, const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const BITMAPINFO format{TopDownBitmapHeader(width, height), {}};
    void* pixels = nullptr;
    const GdiObject<HBITMAP> bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    const UniqueHandle<HDC, DeleteDC> target(CreateCompatibleDC(nullptr));

    const HDC source = GetDC(window);
    const bool copied = bitmap && SelectObject(target.get(), bitmap.get()) &&
                        BitBlt(target.get(), 0, 0, width, height, source, area.left, area.top, SRCCOPY) && GdiFlush();
    ReleaseDC(window, source);
    if (!copied)
        throw std::runtime_error("The window could not be captured");

    // GDI leaves the alpha byte undefined.
    constexpr uint32_t OpaqueAlpha = uint32_t{Opaque} << 24;
    Surface picture(MakePoint(width, height));
    std::ranges::transform(std::span(static_cast<const uint32_t*>(pixels), picture.Pixels().size()),
                           picture.Pixels().begin(), [](uint32_t pixel) { return pixel | OpaqueAlpha; });
    return picture;
}

bool SavePng(const Surface& picture, const std::wstring& path)
{
    const PixelRect bounds = picture.Bounds();
    const UINT stride = bounds.Width() * sizeof(uint32_t);
    auto* pixels = reinterpret_cast<BYTE*>(const_cast<uint32_t*>(picture.Row(0)));

    const ComApartment apartment;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> bitmap;
    ComPtr<IWICStream> file;
    return SUCCEEDED(
               CoCreateInstance(CLSID_WICImagingFactory1, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
           SUCCEEDED(factory->CreateBitmapFromMemory(bounds.Width(), bounds.Height(), GUID_WICPixelFormat32bppBGR,
                                                     stride, stride * bounds.Height(), pixels, &bitmap)) &&
           SUCCEEDED(factory->CreateStream(&file)) &&
           SUCCEEDED(file->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
           Encode(*factory.Get(), *bitmap.Get(), *file.Get());
}
