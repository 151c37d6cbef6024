// SPDX-License-Identifier: Apache-2.0
// The device context calls: each checks its arguments, works through the
// device context and leaves its errno value on failure.
#include "print/gdi.h"

#include "device_context.h"

#include <cerrno>
#include <new>

namespace gdi {
namespace {

// Sets errno and passes on the caller's failure value, so each call can fail in one expression.
int failWith(int error, int result) {
    errno = error;
    return result;
}

// The page calls' result: 1 for success, SP_ERROR with errno otherwise.
int pageResult(int error) {
    return error == 0 ? 1 : failWith(error, SP_ERROR);
}

}  // namespace

// Only the bare printer-name form is accepted, checked before anything is allocated.
HDC CreateDCA(const char* driver, const std::string& device, const char* output, const void* initData) {
    if (driver || output || initData) {
        errno = EINVAL;
        return nullptr;
    }
    // The context is allocated without exceptions, so running out of memory becomes ENOMEM.
    auto* dc = new (std::nothrow) DeviceContext;
    if (!dc) {
        errno = ENOMEM;
        return nullptr;
    }
    // On a failed open the context is deleted, and its destructor closes a printer handle already
    // opened.
    if (const int error = dc->open(device)) {
        delete dc;
        errno = error;
        return nullptr;
    }
    return dc;
}

// A null context is EBADF with 0, while an unknown index returns 0 without setting errno.
int GetDeviceCaps(HDC dc, int index) {
    if (!dc) {
        return failWith(EBADF, 0);
    }
    switch (index) {
        case HORZRES:
            return static_cast<int>(dc->pageSize().width);
        case VERTRES:
            return static_cast<int>(dc->pageSize().height);
        // Both resolution indexes give the same value, because pages are made at one resolution in
        // both directions.
        case LOGPIXELSX:
        case LOGPIXELSY:
            return dc->dotsPerInch();
        default:
            return 0;
    }
}

int StartDocA(HDC dc, const DOCINFOA& document) {
    if (!dc) {
        return failWith(EBADF, SP_ERROR);
    }
    // Any other field values are refused with EINVAL before a job is created.
    if (document.cbSize != 20 || document.lpszOutput || document.lpszDatatype || document.fwType != 0) {
        return failWith(EINVAL, SP_ERROR);
    }
    std::uint32_t jobId = 0;
    if (const int error = dc->startDocument(document.lpszDocName, jobId)) {
        return failWith(error, SP_ERROR);
    }
    // The job number is unsigned; one above INT32_MAX cannot be returned as a positive int and
    // fails with EOVERFLOW, though the document is already open in the context.
    return jobId <= INT32_MAX ? static_cast<int>(jobId) : failWith(EOVERFLOW, SP_ERROR);
}

// A 0 from startPage becomes 1, and an errno value becomes SP_ERROR.
int StartPage(HDC dc) {
    return dc ? pageResult(dc->startPage()) : failWith(EBADF, SP_ERROR);
}

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFOHEADER* info, unsigned usage,
                  std::uint32_t rop) {
    if (!dc) {
        return failWith(EBADF, 0);
    }
    // Null bits are left for the page to reject; here only the header pointer, colour use and
    // raster operation are checked.
    if (!info || usage != DIB_RGB_COLORS || rop != SRCCOPY) {
        return failWith(EINVAL, 0);
    }
    const int error = dc->drawBitmap({xDest, yDest, destWidth, destHeight}, {xSrc, ySrc, srcWidth, srcHeight},
                                     static_cast<const std::uint8_t*>(bits), *info);
    // Success returns srcHeight, e.g. 200 for a 200-line source rectangle however tall it is
    // drawn.
    return error == 0 ? srcHeight : failWith(error, 0);
}

int EndPage(HDC dc) {
    return dc ? pageResult(dc->endPage()) : failWith(EBADF, SP_ERROR);
}

int EndDoc(HDC dc) {
    return dc ? pageResult(dc->endDocument()) : failWith(EBADF, SP_ERROR);
}

// Deleting runs the destructor, which drops a document not yet ended by closing the printer.
bool DeleteDC(HDC dc) {
    if (!dc) {
        errno = EBADF;
        return false;
    }
    delete dc;
    return true;
}

}  // namespace gdi
