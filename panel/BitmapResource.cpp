// SPDX-License-Identifier: Apache-2.0
#include "BitmapResource.h"

#include <QFile>
#include <QString>

#include <cstdlib>

namespace {

// Bitmaps are kept as BMP files; the 14-byte file header before the bitmap
// itself is not part of the resource.
constexpr std::size_t kFileHeaderSize = 14;
// A 40-byte info header is the only kind Load accepts, so a usable file holds at least 14 + 40 =
// 54 bytes.
constexpr std::size_t kInfoHeaderSize = 40;

// Little-endian, as BMP fields are stored: the bytes 01 02 03 04 read as 0x04030201.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

// Everything after the 14-byte file header is copied into m_dib, so the header fields are read at
// offsets from the start of m_dib and the pixel offset is relative to it too.
std::optional<BitmapResource> BitmapResource::Load(int id) {
    QFile file(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    // The size and "BM" checks come before any header field is read, so the 40 bytes read below
    // always lie inside the content.
    if (static_cast<std::size_t>(content.size()) < kFileHeaderSize + kInfoHeaderSize ||
        !content.startsWith("BM")) {
        return std::nullopt;
    }
    BitmapResource bitmap;
    const auto* begin = reinterpret_cast<const std::uint8_t*>(content.constData()) + kFileHeaderSize;
    bitmap.m_dib.assign(begin, reinterpret_cast<const std::uint8_t*>(content.constData()) + content.size());
    const std::uint8_t* h = bitmap.m_dib.data();
    gdi::BITMAPINFOHEADER& header = bitmap.m_header;
    header.biSize = ReadU32(h);
    header.biWidth = static_cast<std::int32_t>(ReadU32(h + 4));
    header.biHeight = static_cast<std::int32_t>(ReadU32(h + 8));
    header.biPlanes = ReadU16(h + 12);
    header.biBitCount = ReadU16(h + 14);
    header.biCompression = ReadU32(h + 16);
    header.biSizeImage = ReadU32(h + 20);
    header.biXPelsPerMeter = static_cast<std::int32_t>(ReadU32(h + 24));
    header.biYPelsPerMeter = static_cast<std::int32_t>(ReadU32(h + 28));
    header.biClrUsed = ReadU32(h + 32);
    header.biClrImportant = ReadU32(h + 36);
    // A negative height is accepted: it is turned into a row count below.
    if (header.biSize != kInfoHeaderSize || header.biWidth <= 0 || header.biHeight == 0 ||
        header.biBitCount != 24 || header.biClrUsed > 256) {
        return std::nullopt;
    }
    bitmap.m_bitsOffset = kInfoHeaderSize + std::size_t{header.biClrUsed} * 4;
    // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
    const std::size_t stride = (static_cast<std::size_t>(header.biWidth) * 3 + 3) / 4 * 4;
    // A negative height gives the same number of rows as a positive one.
    const std::size_t rows = static_cast<std::size_t>(std::llabs(static_cast<long long>(header.biHeight)));
    // For example, width 5, height -2 and no colour table need 40 + 16 * 2 = 72 bytes in m_dib.
    if (bitmap.m_dib.size() < bitmap.m_bitsOffset + stride * rows) {
        return std::nullopt;
    }
    return bitmap;
}
