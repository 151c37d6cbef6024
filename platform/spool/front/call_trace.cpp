// SPDX-License-Identifier: Apache-2.0
#include "call_trace.h"

#include "file_descriptor.h"

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace spool {
namespace {

std::string escapeForTrace(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up compare as large and pass through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 (tab and newline among them), DEL and '%' become %XX; escaping '%' too
        // keeps the form unambiguous, so "a\tb" gives "a%09b".
        if (byte < 0x20 || byte == 0x7f || c == '%') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            escaped += code;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

void traceCall(std::string_view call, std::string_view printerName, std::string_view detail, int result) {
    // Read at every call; unset or empty means no trace.
    const char* path = std::getenv("TGSPOOL_TRACE");
    if (!path || !*path)
        return;
    std::string line(call);
    line += '\t';
    line += escapeForTrace(printerName);
    line += '\t';
    line += escapeForTrace(detail);
    line += '\t';
    line += std::to_string(result);
    line += '\n';
    // Without blocking: a named pipe that nobody reads must not hold the call.
    FileDescriptor file(
        ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    // An open that fails is skipped silently as well; the descriptor closes when file goes out of
    // scope.
    if (file.valid() && ::write(file.get(), line.data(), line.size()) < 0)
        return;  // tracing never fails a call
}

}  // namespace spool
