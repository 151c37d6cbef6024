// SPDX-License-Identifier: Apache-2.0
#include "open_document.h"

#include <cerrno>

namespace spool {
namespace {

// Largest document a printer takes; the test label raster is far smaller.
constexpr std::size_t kMaxDocumentSize = 64u << 20;

}  // namespace

int appendToDocument(std::optional<OpenDocument>& document, const void* data, std::uint32_t size) {
    if (!document || (!data && size > 0))
        return EINVAL;
    if (size > kMaxDocumentSize - document->bytes.size())
        return EFBIG;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    document->bytes.insert(document->bytes.end(), bytes, bytes + size);
    return 0;
}

}  // namespace spool
