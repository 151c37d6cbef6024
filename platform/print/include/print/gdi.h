// SPDX-License-Identifier: Apache-2.0
// The printing device context as the programs see it: a device context for a
// printer of the print spooler, one document of pages, and device-independent
// bitmaps drawn onto a page.
//
// The calls have the shapes of the Windows calls the programs make. A page is
// a raster at the printer's resolution (the vertical resolution of its
// default device mode, in both directions), black on white as a thermal
// label printer prints it: a pixel of a drawn bitmap prints black when its
// brightness is below half. The page is a label of kLabelWidth x kLabelLength;
// what is drawn beyond it is clipped, as on paper.
//
// A document is a spool job of the printer (its job number is what StartDocA
// gives). Each ended page is added to it as one page of PWG Raster (1 bit
// per pixel, black 1, at the printer's resolution); EndDoc hands the job to
// the port monitor, which delivers it to the printer's port.
//
// Errors: a failing call returns 0 (StartDocA and the page calls SP_ERROR,
// below 0) and leaves an errno value in errno.
//
// Threads: a device context is used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>

namespace gdi {

class DeviceContext;
using HDC = DeviceContext*;

// The label a page is made of, in hundredths of a millimetre.
inline constexpr int kLabelWidth = 10400;
inline constexpr int kLabelLength = 6000;

// GetDeviceCaps indexes.
inline constexpr int HORZRES = 8;      // page width in device pixels
inline constexpr int VERTRES = 10;     // page height in device pixels
inline constexpr int LOGPIXELSX = 88;  // dots per inch across
inline constexpr int LOGPIXELSY = 90;  // dots per inch down

// StartDocA, StartPage, EndPage, EndDoc failure.
inline constexpr int SP_ERROR = -1;

// StretchDIBits colour use and raster operation.
inline constexpr unsigned DIB_RGB_COLORS = 0;
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// Compression of a device-independent bitmap.
inline constexpr std::uint32_t BI_RGB = 0;

// The 40-byte header of a device-independent bitmap. A positive height is a
// bottom-up bitmap, a negative one top-down. Rows are padded to 4 bytes.
struct BITMAPINFOHEADER {
    std::uint32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = BI_RGB;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

// Document information: the document's name; no output file, no data type,
// no flags (cbSize 20, the size of the record these fields make).
struct DOCINFOA {
    int cbSize = 20;
    std::string lpszDocName;
    const char* lpszOutput = nullptr;
    const char* lpszDatatype = nullptr;
    std::uint32_t fwType = 0;
};

// A device context for the spooler printer named `device`, with the
// printer's default settings. Only that form is offered: `driver`, `output`
// and `initData` must be null. Null on failure: EINVAL for another form or
// for a printer without a default device mode (nothing to tell its
// resolution), the error of OpenPrinter for a printer that cannot be opened.
HDC CreateDCA(const char* driver, const std::string& device, const char* output, const void* initData);

// HORZRES, VERTRES, LOGPIXELSX or LOGPIXELSY; 0 for another index.
int GetDeviceCaps(HDC dc, int index);

// Starts the document as a job of the printer: the job number (> 0), or
// SP_ERROR. One document at a time.
int StartDocA(HDC dc, const DOCINFOA& document);

// Starts a page of the document: a white page. > 0, or SP_ERROR.
int StartPage(HDC dc);

// Draws the source rectangle of the bitmap stretched over the destination
// rectangle of the page (nearest pixel). Only 24-bit BI_RGB bitmaps with
// DIB_RGB_COLORS and SRCCOPY are drawn. Returns the number of source lines
// drawn, 0 on failure.
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFOHEADER* info, unsigned usage,
                  std::uint32_t rop);

// Ends the page: it is added to the document. > 0, or SP_ERROR.
int EndPage(HDC dc);

// Ends the document and hands the job to the port monitor. > 0, or SP_ERROR.
int EndDoc(HDC dc);

// Releases the device context. A document not ended is dropped with its job.
bool DeleteDC(HDC dc);

}  // namespace gdi
