// SPDX-License-Identifier: Apache-2.0
#include "field_record.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace spool {
namespace {

// decode refuses any bytes that do not begin with exactly this line.
constexpr std::string_view kHeader = "tgspool-record 1\n";
// A value's length is given in at most this many digits (values under 1 GB).
constexpr std::size_t kMaxLengthDigits = 9;

// A key must be non-empty and hold only 'a' to 'z' and '-'. A space or newline in a key would
// break the "<key> <length>\n" line.
bool isValidKey(std::string_view key) {
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

// The whole text must be a decimal number. A leading '-' is accepted, but '+' and spaces are not,
// and a value beyond int64 gives nullopt.
std::optional<std::int64_t> parseDecimal(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

}  // namespace

// A linear search updates a repeated key in place, so encode writes fields in the order each key
// was first set.
void FieldRecord::set(std::string_view key, std::string_view value) {
    for (auto& [existingKey, existingValue] : m_fields) {
        if (existingKey == key) {
            existingValue = value;
            return;
        }
    }
    m_fields.emplace_back(key, value);
}

void FieldRecord::setNumber(std::string_view key, std::int64_t value) {
    set(key, std::to_string(value));
}

std::optional<std::string> FieldRecord::get(std::string_view key) const {
    for (const auto& [existingKey, value] : m_fields) {
        if (existingKey == key)
            return value;
    }
    return std::nullopt;
}

std::optional<std::int64_t> FieldRecord::getNumber(std::string_view key, std::int64_t minimum,
                                                   std::int64_t maximum) const {
    const auto text = get(key);
    if (!text)
        return std::nullopt;
    const auto value = parseDecimal(*text);
    if (!value || *value < minimum || *value > maximum)
        return std::nullopt;
    return value;
}

// The value "ab\ncd" is written as "key 5\nab\ncd\n". The length, not the newline, marks where the
// value ends.
std::string FieldRecord::encode() const {
    std::string out(kHeader);
    for (const auto& [key, value] : m_fields) {
        out += key;
        out += ' ';
        out += std::to_string(value.size());
        out += '\n';
        out += value;
        out += '\n';
    }
    return out;
}

std::optional<FieldRecord> FieldRecord::decode(std::string_view bytes) {
    if (!bytes.starts_with(kHeader))
        return std::nullopt;
    bytes.remove_prefix(kHeader.size());
    FieldRecord record;
    // Keys seen so far, so that a record of many keys decodes in linear time.
    std::unordered_set<std::string_view> keys;
    while (!bytes.empty()) {
        const std::size_t space = bytes.find(' ');
        if (space == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = bytes.substr(0, space);
        // The search starts at the space, so the length text is whatever lies between the key's
        // space and the next newline.
        const std::size_t lineEnd = bytes.find('\n', space);
        if (lineEnd == std::string_view::npos)
            return std::nullopt;
        const std::string_view lengthText = bytes.substr(space + 1, lineEnd - space - 1);
        // The keys are views into bytes, which outlives the set. Duplicate keys, bad keys and a
        // length of more than nine digits are refused, so the length is below 10^9 and adding 1 to
        // it cannot overflow.
        if (!isValidKey(key) || !keys.insert(key).second || lengthText.size() > kMaxLengthDigits) {
            return std::nullopt;
        }
        const auto length = parseDecimal(lengthText);
        // A negative length such as "-3" is refused here, because parseDecimal accepts a sign.
        if (!length || *length < 0)
            return std::nullopt;
        const std::size_t valueStart = lineEnd + 1;
        const auto valueLength = static_cast<std::size_t>(*length);
        // valueStart is at most bytes.size(), since lineEnd is a valid index, so the subtraction
        // cannot underflow. With "ab\n" left after "k 2\n", 3 bytes remain, 3 >= 2 + 1 holds, and
        // byte 2 is the required '\n'.
        if (bytes.size() - valueStart < valueLength + 1 || bytes[valueStart + valueLength] != '\n') {
            return std::nullopt;
        }
        record.m_fields.emplace_back(key, bytes.substr(valueStart, valueLength));
        // The field and its trailing newline are dropped. The loop ends without error only when
        // the bytes are used up exactly.
        bytes.remove_prefix(valueStart + valueLength + 1);
    }
    return record;
}

}  // namespace spool
