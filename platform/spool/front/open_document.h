// SPDX-License-Identifier: Apache-2.0
// A document being written to a printer, held whole until it ends: the job
// it became and its bytes so far. Both spooler backends keep one per open
// printer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace spool {

struct OpenDocument {
    std::uint32_t jobId = 0;
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Appends size bytes to the open document: EINVAL when no document is open
// (or data is missing), EFBIG past the largest document a printer takes.
int appendToDocument(std::optional<OpenDocument>& document, const void* data, std::uint32_t size);

}  // namespace spool
