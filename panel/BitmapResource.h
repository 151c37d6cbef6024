// SPDX-License-Identifier: Apache-2.0
// BitmapResource.h - a bitmap of the program's resources as the drawing
// calls take it: the 40-byte header and the pixel data after it.
#pragma once

#include "print/gdi.h"

#include <cstdint>
#include <optional>
#include <vector>

class BitmapResource {
public:
    // The 24-bit bitmap with this resource number; nothing when the program
    // has none, or it is of another kind or damaged (a header that is not 40
    // bytes, or pixel data shorter than the header says).
    static std::optional<BitmapResource> Load(int id);

    const gdi::BITMAPINFOHEADER& Header() const { return m_header; }
    // The pixel data: it begins after the header and a colour table of as
    // many 4-byte entries as the header's used-colour count gives.
    const std::uint8_t* Bits() const { return m_dib.data() + m_bitsOffset; }

private:
    gdi::BITMAPINFOHEADER m_header;
    std::vector<std::uint8_t> m_dib;  // header, colour table, pixels
    std::size_t m_bitsOffset = 0;
};
