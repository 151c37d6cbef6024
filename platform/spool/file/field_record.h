// SPDX-License-Identifier: Apache-2.0
// The layout of every file under the spool root: a header line, then named
// fields, each as "<key> <length>\n<bytes>\n". The length prefix lets a value
// hold any bytes (newlines, NULs, control characters) and lets a damaged file
// be refused instead of misread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace spool {

class FieldRecord {
public:
    // Sets `key` (lower-case letters and '-') to `value`, replacing an earlier value.
    void set(std::string_view key, std::string_view value);
    void setNumber(std::string_view key, std::int64_t value);

    std::optional<std::string> get(std::string_view key) const;
    // The field as a decimal number within [minimum, maximum].
    std::optional<std::int64_t> getNumber(std::string_view key, std::int64_t minimum,
                                          std::int64_t maximum) const;

    std::string encode() const;
    // Refuses anything but a complete, well-formed record with distinct keys.
    // Takes time linear in the record's size.
    static std::optional<FieldRecord> decode(std::string_view bytes);

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
};

}  // namespace spool
