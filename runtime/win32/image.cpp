// SPDX-FileCopyrightText: 2026 the Quomira100 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/win32/image.h"

#include "runtime/host/wide_text_win.h"

#include <wincodec.h>
#include <wrl/client.h>

namespace runtime::win32 {

using Microsoft::WRL::ComPtr;

// Builds a chain in which each object reads from the one before it: stream, decoder, first frame,
// converter to 32-bit pixels. The first failure ends it with null, and the smart pointers release
// what was made so far. The bitmap belongs to the caller, which must delete it; a form keeps it in
// `pictures_`.
HBITMAP loadPicture(std::string_view fileName)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, toWide(fileName).c_str(), RT_RCDATA);
    if (!resource)
        return nullptr;
    HGLOBAL loaded = LoadResource(module, resource);
    auto* bytes = static_cast<BYTE*>(LockResource(loaded));
    const DWORD size = SizeofResource(module, resource);
    if (!bytes || !size)
        return nullptr;

    ComPtr<IWICImagingFactory> factory;
    // Reads the resource's own memory, not a copy; that memory stays valid while the executable is
    // loaded.
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
            IID_PPV_ARGS(factory.GetAddressOf())))
        || FAILED(factory->CreateStream(stream.GetAddressOf()))
        || FAILED(stream->InitializeFromMemory(bytes, size))
        || FAILED(factory->CreateDecoderFromStream(
            stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.GetAddressOf()))
        || FAILED(decoder->GetFrame(0, frame.GetAddressOf()))
        || FAILED(factory->CreateFormatConverter(converter.GetAddressOf()))
        || FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR,
            WICBitmapDitherTypeNone, nullptr, 0.0, WICBitmapPaletteTypeCustom)))
        return nullptr;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || !width || !height)
        return nullptr;

    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height); // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap)
        return nullptr;
    // At four bytes a pixel each row is a multiple of four bytes, as a DIB requires, so no padding
    // is needed: 101 pixels take 404 bytes.
    const UINT stride = width * 4;
    if (FAILED(
            converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(pixels)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

void drawPicture(HDC dc, const RECT& area, HBITMAP picture, int dpi)
{
    // Filled first, as the picture may cover only part of the area; without a picture this is all
    // that is drawn.
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    if (!picture)
        return;
    // At its own size from the top left corner: neither stretched nor cropped
    // beyond the DPI's scale, and smoothed where it is scaled.
    BITMAP size {};
    GetObjectW(picture, sizeof size, &size);
    HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, picture);
    // `MulDiv` rounds to the nearest whole pixel: 100 pixels become 150 at 144 DPI, and 101 become
    // 126 at 120 DPI.
    const int width = MulDiv(size.bmWidth, dpi, 96);
    const int height = MulDiv(size.bmHeight, dpi, 96);
    if (width == size.bmWidth && height == size.bmHeight) {
        BitBlt(dc, area.left, area.top, width, height, source, 0, 0, SRCCOPY);
    } else {
        const int mode = SetStretchBltMode(dc, HALFTONE);
        // The brush origin has to be set after choosing HALFTONE, or brushes may be misaligned.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, area.left, area.top, width, height, source, 0, 0, size.bmWidth,
            size.bmHeight, SRCCOPY);
        SetStretchBltMode(dc, mode);
    }
    // Takes `picture` out of the DC, as a bitmap can be selected into only one at a time.
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace runtime::win32
