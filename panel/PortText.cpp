#include "PortText.h"

#include <algorithm>
#include <cctype>

namespace {

// Beyond this the value cannot matter: it is out of range either way.
constexpr std::int64_t kParseLimit = std::int64_t{1} << 40;

} // namespace

std::string PortText::FromField(std::u16string_view field)
{
    std::string text;
    for (char16_t c : field.substr(0, std::min(field.size(), kMaxLength))) {
        text.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return text;
}

std::int64_t PortText::Parse(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = std::min(value * 10 + (text[i] - '0'), kParseLimit);
    }
    return negative ? -value : value;
}

bool PortText::IsInRange(std::string_view text)
{
    // A negative number, read as unsigned, lies far above the range; so does
    // a saturated one. Comparing the signed value gives the same answer
    // without wrapping.
    const std::int64_t value = Parse(text);
    return value >= kLowest && value <= kHighest;
}

std::string PortText::FromStoredPort(std::int32_t port)
{
    std::string text = std::to_string(port);
    if (text.size() > kMaxLength) {
        return std::string(kDefault);
    }
    return text;
}
