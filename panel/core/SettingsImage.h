// SPDX-License-Identifier: Apache-2.0
// SettingsImage.h - the 220-byte record that holds every setting the panel
// can show, edit, store or send.
//
// The same 220 bytes are the body of a settings file, and the three records
// that cross the link library's boundary lie inside it at fixed offsets:
//
//   offset size content
//        0   20 header "KVT Tagstamper T410;" (no terminator)
//       20    6 tag "PARAM,"      26: 0 (terminator)   27: filler
//       28  116 PrinterParam, 29 integers
//      144    8 tag ",ADJUST," (no terminator)
//      152   32 PrinterAdjust, 8 integers
//      184    9 tag ",ADDRESS,"   193: 0 (terminator)  194-195: filler
//      196   24 PrinterAddress: ipAddress, subnetMask, gateway (4 bytes each,
//               first octet first), then dhcpBootp, rarp, port
//
// Integers are signed 32-bit little-endian. The bytes are kept as bytes and
// every field is read and written explicitly, so the layout never depends on
// how the compiler lays out a struct.
#pragma once

#include "tglink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

class SettingsImage {
public:
    static constexpr std::size_t kSize = 220;

    static constexpr std::string_view kHeader = "KVT Tagstamper T410;";
    static constexpr std::string_view kParamTag = "PARAM,";
    static constexpr std::string_view kAdjustTag = ",ADJUST,";
    static constexpr std::string_view kAddressTag = ",ADDRESS,";

    static constexpr std::size_t kHeaderOffset = 0;
    static constexpr std::size_t kParamTagOffset = 20;
    static constexpr std::size_t kParamOffset = 28;
    static constexpr std::size_t kAdjustTagOffset = 144;
    static constexpr std::size_t kAdjustOffset = 152;
    static constexpr std::size_t kAddressTagOffset = 184;
    static constexpr std::size_t kAddressOffset = 196;

    using Bytes = std::array<std::uint8_t, kSize>;
    using Octets = std::array<std::uint8_t, 4>;
    using ParamRecord = std::array<std::int32_t, TG_PARAM_COUNT>;
    using AdjustRecord = std::array<std::int32_t, TG_ADJUST_COUNT>;
    using AddressRecord = std::array<std::int32_t, TG_ADDRESS_COUNT>;

    // A new image is all zero bytes.
    SettingsImage() = default;

    const Bytes& bytes() const { return m_bytes; }
    Bytes& bytes() { return m_bytes; }

    void Clear();

    // True when the first 20 bytes are the header text; the only test a
    // settings file has to pass.
    bool HasHeader() const;

    // Writes the header and the three tags with their terminating zero bytes
    // (the zero after ",ADJUST," falls on the first adjustment and is
    // overwritten when the adjustments are written).
    void WriteHeaderAndTags();

    // PrinterParam element 0..28 (TG_dipSwitch1 .. TG_mirrorPrint).
    std::int32_t Param(int element) const;
    void SetParam(int element, std::int32_t value);

    // PrinterAdjust element 0..7.
    std::int32_t Adjust(int element) const;
    void SetAdjust(int element, std::int32_t value);

    // PrinterAddress elements 0..2 as four octets, first octet first.
    Octets AddressOctets(int element) const;
    void SetAddressOctets(int element, const Octets& octets);
    // PrinterAddress elements 3..5 (dhcpBootp, rarp, port).
    std::int32_t AddressValue(int element) const;
    void SetAddressValue(int element, std::int32_t value);

    // The records as the link library takes and fills them. The address
    // record's first three elements hold their four octets in memory order.
    ParamRecord GetParamRecord() const;
    void SetParamRecord(const ParamRecord& record);
    AdjustRecord GetAdjustRecord() const;
    void SetAdjustRecord(const AdjustRecord& record);
    AddressRecord GetAddressRecord() const;
    void SetAddressRecord(const AddressRecord& record);

    bool operator==(const SettingsImage& other) const = default;

private:
    std::int32_t ReadInt(std::size_t offset) const;
    void WriteInt(std::size_t offset, std::int32_t value);
    void WriteText(std::size_t offset, std::string_view text);

    Bytes m_bytes{};
};
