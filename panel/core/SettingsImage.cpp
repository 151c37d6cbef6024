// SPDX-License-Identifier: Apache-2.0
#include "SettingsImage.h"

#include <cstring>
#include <stdexcept>

namespace {

// The first three address elements hold four raw octets each; the elements after them are 32-bit
// integers.
constexpr int kAddressOctetElements = 3;  // ipAddress, subnetMask, gateway

// Each element is 4 bytes counted from the record's start, even when first is above 0; element 2
// of a record at offset 40 lies at 48. An index outside first to count - 1 throws instead of
// reaching a neighbouring record.
std::size_t ElementOffset(std::size_t recordOffset, int element, int first, int count) {
    if (element < first || element >= count) {
        throw std::out_of_range("settings image element out of range");
    }
    return recordOffset + static_cast<std::size_t>(element) * 4;
}

}  // namespace

// The header and tags are zeroed too, so HasHeader is false until WriteHeaderAndTags runs.
void SettingsImage::Clear() {
    m_bytes.fill(0);
}

bool SettingsImage::HasHeader() const {
    // Only the header's own bytes are compared, not the zero byte that WriteHeaderAndTags puts
    // after it.
    return std::memcmp(m_bytes.data() + kHeaderOffset, kHeader.data(), kHeader.size()) == 0;
}

void SettingsImage::WriteHeaderAndTags() {
    WriteText(kHeaderOffset, kHeader);
    // Each text is followed by one zero byte. Every other byte between the texts keeps its value.
    m_bytes[kHeaderOffset + kHeader.size()] = 0;
    WriteText(kParamTagOffset, kParamTag);
    m_bytes[kParamTagOffset + kParamTag.size()] = 0;
    WriteText(kAdjustTagOffset, kAdjustTag);
    m_bytes[kAdjustTagOffset + kAdjustTag.size()] = 0;
    WriteText(kAddressTagOffset, kAddressTag);
    m_bytes[kAddressTagOffset + kAddressTag.size()] = 0;
}

std::int32_t SettingsImage::Param(int element) const {
    // ReadInt decodes the element little-endian whatever the host's byte order.
    return ReadInt(ElementOffset(kParamOffset, element, 0, TG_PARAM_COUNT));
}

void SettingsImage::SetParam(int element, std::int32_t value) {
    WriteInt(ElementOffset(kParamOffset, element, 0, TG_PARAM_COUNT), value);
}

std::int32_t SettingsImage::Adjust(int element) const {
    return ReadInt(ElementOffset(kAdjustOffset, element, 0, TG_ADJUST_COUNT));
}

void SettingsImage::SetAdjust(int element, std::int32_t value) {
    WriteInt(ElementOffset(kAdjustOffset, element, 0, TG_ADJUST_COUNT), value);
}

SettingsImage::Octets SettingsImage::AddressOctets(int element) const {
    const std::size_t offset = ElementOffset(kAddressOffset, element, 0, kAddressOctetElements);
    // The four bytes come back in stored order, without the integer decoding that AddressValue
    // applies.
    return {m_bytes[offset], m_bytes[offset + 1], m_bytes[offset + 2], m_bytes[offset + 3]};
}

void SettingsImage::SetAddressOctets(int element, const Octets& octets) {
    const std::size_t offset = ElementOffset(kAddressOffset, element, 0, kAddressOctetElements);
    std::memcpy(m_bytes.data() + offset, octets.data(), octets.size());
}

std::int32_t SettingsImage::AddressValue(int element) const {
    // Only elements from 3 up to TG_ADDRESS_COUNT - 1 pass; the octet elements go through
    // AddressOctets instead.
    return ReadInt(ElementOffset(kAddressOffset, element, kAddressOctetElements, TG_ADDRESS_COUNT));
}

void SettingsImage::SetAddressValue(int element, std::int32_t value) {
    WriteInt(ElementOffset(kAddressOffset, element, kAddressOctetElements, TG_ADDRESS_COUNT), value);
}

SettingsImage::ParamRecord SettingsImage::GetParamRecord() const {
    ParamRecord record{};
    // Each element goes through Param, so every index is range-checked.
    for (int i = 0; i < TG_PARAM_COUNT; ++i) {
        record[static_cast<std::size_t>(i)] = Param(i);
    }
    return record;
}

void SettingsImage::SetParamRecord(const ParamRecord& record) {
    for (int i = 0; i < TG_PARAM_COUNT; ++i) {
        SetParam(i, record[static_cast<std::size_t>(i)]);
    }
}

SettingsImage::AdjustRecord SettingsImage::GetAdjustRecord() const {
    AdjustRecord record{};
    for (int i = 0; i < TG_ADJUST_COUNT; ++i) {
        record[static_cast<std::size_t>(i)] = Adjust(i);
    }
    return record;
}

void SettingsImage::SetAdjustRecord(const AdjustRecord& record) {
    for (int i = 0; i < TG_ADJUST_COUNT; ++i) {
        SetAdjust(i, record[static_cast<std::size_t>(i)]);
    }
}

SettingsImage::AddressRecord SettingsImage::GetAddressRecord() const {
    AddressRecord record{};
    for (int i = 0; i < kAddressOctetElements; ++i) {
        const Octets octets = AddressOctets(i);
        // The octets are copied bit for bit into the int32 slot, so the slot's bytes match the
        // image while its numeric value depends on host byte order.
        std::memcpy(&record[static_cast<std::size_t>(i)], octets.data(), octets.size());
    }
    for (int i = kAddressOctetElements; i < TG_ADDRESS_COUNT; ++i) {
        record[static_cast<std::size_t>(i)] = AddressValue(i);
    }
    return record;
}

void SettingsImage::SetAddressRecord(const AddressRecord& record) {
    for (int i = 0; i < kAddressOctetElements; ++i) {
        Octets octets{};
        // This mirrors GetAddressRecord: the slot's raw bytes become the four octets, with no
        // byte-order conversion.
        std::memcpy(octets.data(), &record[static_cast<std::size_t>(i)], octets.size());
        SetAddressOctets(i, octets);
    }
    for (int i = kAddressOctetElements; i < TG_ADDRESS_COUNT; ++i) {
        SetAddressValue(i, record[static_cast<std::size_t>(i)]);
    }
}

std::int32_t SettingsImage::ReadInt(std::size_t offset) const {
    // Each byte is widened to unsigned before shifting, so no sign extension occurs; the bytes 00
    // 00 00 80 give 0x80000000, which the cast turns into INT32_MIN.
    const std::uint32_t value = static_cast<std::uint32_t>(m_bytes[offset]) |
                                static_cast<std::uint32_t>(m_bytes[offset + 1]) << 8 |
                                static_cast<std::uint32_t>(m_bytes[offset + 2]) << 16 |
                                static_cast<std::uint32_t>(m_bytes[offset + 3]) << 24;
    return static_cast<std::int32_t>(value);
}

void SettingsImage::WriteInt(std::size_t offset, std::int32_t value) {
    // Going through uint32_t keeps the two's-complement bits, so -1 is stored as FF FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    m_bytes[offset] = static_cast<std::uint8_t>(bits & 0xff);
    m_bytes[offset + 1] = static_cast<std::uint8_t>(bits >> 8 & 0xff);
    m_bytes[offset + 2] = static_cast<std::uint8_t>(bits >> 16 & 0xff);
    m_bytes[offset + 3] = static_cast<std::uint8_t>(bits >> 24 & 0xff);
}

void SettingsImage::WriteText(std::size_t offset, std::string_view text) {
    // Only the text's bytes are copied, with no terminator; callers write any zero byte
    // themselves.
    std::memcpy(m_bytes.data() + offset, text.data(), text.size());
}
