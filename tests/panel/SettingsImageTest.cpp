// SPDX-License-Identifier: Apache-2.0
// The settings image: byte layout, factory settings, the change tests and how
// the five copies move.
#include "BuildFactoryImage.h"
#include "SettingsFormSet.h"
#include "SettingsImage.h"
#include "SettingsImageSet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Assembles four bytes with the low byte first. For example, bytes 04 03 02 81 give 0x81020304,
// which is negative as int32.
std::int32_t LittleEndianAt(const SettingsImage& image, std::size_t offset) {
    const auto& b = image.bytes();
    return static_cast<std::int32_t>(std::uint32_t{b[offset]} | std::uint32_t{b[offset + 1]} << 8 |
                                     std::uint32_t{b[offset + 2]} << 16 | std::uint32_t{b[offset + 3]} << 24);
}

// Copies exactly size bytes, embedded zero bytes included, so tags with a trailing zero can be
// compared.
std::string TextAt(const SettingsImage& image, std::size_t offset, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(image.bytes().data() + offset), size);
}

}  // namespace

TEST(SettingsImage, IsExactly220Bytes) {
    // The static check shows the type has no padding and no member beyond the 220 bytes.
    static_assert(sizeof(SettingsImage) == 220);
    EXPECT_EQ(SettingsImage().bytes().size(), 220U);
}

TEST(SettingsImage, EveryElementLiesAtItsOffsetLittleEndian) {
    SettingsImage image;
    // Distinct values with all four bytes different, negative ones included.
    for (int i = 0; i < 29; ++i) {
        // 0x81020304 + i has its top bit set, so every value is negative. Its four bytes all
        // differ, and its low byte is 0x04 + i, so a wrong byte order shows at once.
        image.SetParam(i, static_cast<std::int32_t>(0x81020304u + static_cast<std::uint32_t>(i)));
    }
    for (int i = 0; i < 8; ++i) {
        image.SetAdjust(i, -1000 - i);
    }
    image.SetAddressOctets(TG_ipAddress, {10, 1, 2, 3});
    image.SetAddressOctets(TG_subnetMask, {255, 255, 0, 0});
    image.SetAddressOctets(TG_gateway, {10, 1, 0, 254});
    image.SetAddressValue(TG_dhcpBootp, 1);
    image.SetAddressValue(TG_rarp, -2);
    image.SetAddressValue(TG_port, 65535);

    for (int i = 0; i < 29; ++i) {
        // The 29 parameters take 4 bytes each from offset 28, which gives offsets 28 to 143.
        const std::size_t offset = 28 + 4 * static_cast<std::size_t>(i);
        EXPECT_EQ(LittleEndianAt(image, offset), image.Param(i)) << "param " << i;
        EXPECT_EQ(image.bytes()[offset], 0x04 + i) << "low byte first, param " << i;
    }
    for (int i = 0; i < 8; ++i) {
        // The eight adjustments start at 152, after the adjust tag, so they fill offsets 152 to
        // 183.
        EXPECT_EQ(LittleEndianAt(image, 152 + 4 * static_cast<std::size_t>(i)), -1000 - i);
    }
    // The three addresses are stored as raw octets, in the given order, at offsets 196 to 207.
    const std::vector<std::uint8_t> addressBytes(image.bytes().begin() + 196, image.bytes().begin() + 208);
    EXPECT_EQ(addressBytes, (std::vector<std::uint8_t>{10, 1, 2, 3, 255, 255, 0, 0, 10, 1, 0, 254}));
    EXPECT_EQ(LittleEndianAt(image, 208), 1);
    EXPECT_EQ(LittleEndianAt(image, 212), -2);
    EXPECT_EQ(LittleEndianAt(image, 216), 65535);

    // Nothing outside the records was touched.
    for (std::size_t offset : {0u, 19u, 20u, 26u, 27u, 144u, 151u, 184u, 193u, 194u, 195u}) {
        EXPECT_EQ(image.bytes()[offset], 0) << "offset " << offset;
    }
}

TEST(SettingsImage, RecordsRoundTripThroughTheirRanges) {
    SettingsImage image;
    SettingsImage::ParamRecord param{};
    for (std::size_t i = 0; i < param.size(); ++i) {
        param[i] = static_cast<std::int32_t>(i * 7 - 50);
    }
    const SettingsImage::AdjustRecord adjust{-10, 10, -300, 300, 1, -1, 0, 32767};
    SettingsImage::AddressRecord address{};
    const std::uint8_t octets[12] = {192, 168, 10, 20, 255, 255, 255, 0, 192, 168, 10, 1};
    // The octets fill the first three int32 elements in raw memory order, which is why the check
    // compares bytes at offset 196 rather than integer values.
    std::memcpy(address.data(), octets, sizeof octets);  // memory order, as the library keeps them
    // Elements 3 to 5 are the value elements that the layout test places at offsets 208, 212 and
    // 216.
    address[3] = 0;
    address[4] = 1;
    address[5] = 12000;

    image.SetParamRecord(param);
    image.SetAdjustRecord(adjust);
    image.SetAddressRecord(address);

    EXPECT_EQ(image.GetParamRecord(), param);
    EXPECT_EQ(image.GetAdjustRecord(), adjust);
    EXPECT_EQ(image.GetAddressRecord(), address);
    EXPECT_EQ(0, std::memcmp(image.bytes().data() + 196, octets, sizeof octets));
    EXPECT_EQ(image.AddressOctets(TG_gateway), (SettingsImage::Octets{192, 168, 10, 1}));
}

TEST(SettingsImage, ElementOutsideItsRecordIsRefused) {
    SettingsImage image;
    // Each call is one past a record's range or uses the wrong accessor for its element: octets on
    // a value element, a value on an address element. Every one must throw and leave the image all
    // zeros.
    EXPECT_THROW(image.SetParam(29, 1), std::out_of_range);
    EXPECT_THROW(image.Param(-1), std::out_of_range);
    EXPECT_THROW(image.SetAdjust(8, 1), std::out_of_range);
    EXPECT_THROW(image.AddressOctets(TG_dhcpBootp), std::out_of_range);
    EXPECT_THROW(image.AddressValue(TG_gateway), std::out_of_range);
    EXPECT_THROW(image.SetAddressValue(6, 1), std::out_of_range);
    EXPECT_EQ(image, SettingsImage());
}

TEST(BuildFactoryImage, WritesHeaderTagsAndFactoryValues) {
    SettingsImage image;
    BuildFactoryImage(image);

    // The header text takes 20 bytes at offset 0. The param tag ends in a zero at offset 26, and
    // the address tag ends in a zero at offset 193.
    EXPECT_EQ(TextAt(image, 0, 20), "KVT Tagstamper T410;");
    EXPECT_EQ(TextAt(image, 20, 7), std::string("PARAM,\0", 7));
    EXPECT_EQ(TextAt(image, 144, 8), ",ADJUST,");
    EXPECT_EQ(TextAt(image, 184, 10), std::string(",ADDRESS,\0", 10));
    EXPECT_TRUE(image.HasHeader());
    // Parameters from index 10 on are compared, since the first ten hold DIP switch states that
    // the build keeps.
    for (int i = 10; i < 29; ++i) {
        EXPECT_EQ(image.Param(i), 0);
    }
    EXPECT_EQ(image.GetAdjustRecord(), SettingsImage::AdjustRecord{});
    EXPECT_EQ(image.GetAddressRecord(), (SettingsImage::AddressRecord{0, 0, 0, 0, 0, 12000}));
    EXPECT_EQ(image.bytes()[216], 0xE0);  // 12000 = 0x2EE0, low byte first
    EXPECT_EQ(image.bytes()[217], 0x2E);
}

TEST(BuildFactoryImage, KeepsDipSwitchStatesAndFillerOverwritesEverythingElse) {
    SettingsImage image;
    // Every byte starts as 0x5A, so any byte the build keeps still reads 0x5A afterwards.
    image.bytes().fill(0x5A);
    BuildFactoryImage(image);

    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(image.Param(i), 0x5A5A5A5A) << "DIP switch " << i + 1;
    }
    for (std::size_t filler : {27u, 194u, 195u}) {
        EXPECT_EQ(image.bytes()[filler], 0x5A) << "filler " << filler;
    }
    // Offsets 26 and 193 are the zero ends of the tags. They are written even though the filler
    // bytes next to them are kept.
    EXPECT_EQ(image.bytes()[26], 0);
    EXPECT_EQ(image.bytes()[193], 0);
    // Every byte outside the DIP switch states and the filler is written.
    SettingsImage fromZero;
    BuildFactoryImage(fromZero);
    for (std::size_t offset = 0; offset < SettingsImage::kSize; ++offset) {
        // Offsets 28 to 67 are the ten DIP switch parameters of four bytes each, and 27, 194 and
        // 195 are the filler.
        const bool kept = (offset >= 28 && offset < 68) || offset == 27 || offset == 194 || offset == 195;
        if (!kept) {
            EXPECT_EQ(image.bytes()[offset], fromZero.bytes()[offset]) << "offset " << offset;
        }
    }
}

TEST(SettingsImageSet, ChangeTestsCompareEveryByte) {
    // One byte changed anywhere in the image counts, header, tags, filler and
    // DIP switch states included.
    for (std::size_t offset : {0u, 22u, 27u, 28u, 67u, 100u, 150u, 160u, 190u, 195u, 200u, 219u}) {
        SettingsImageSet images;
        images.AcceptFactoryFallback();
        ASSERT_FALSE(images.ChangedAgainstPrinter());
        ASSERT_FALSE(images.ChangedAgainstFile());

        // Flipping one bit is the smallest possible change. The second XOR restores the byte, and
        // then both tests must report no change again.
        images.m_imageCurrent.bytes()[offset] ^= 0x01;
        EXPECT_TRUE(images.ChangedAgainstPrinter()) << "offset " << offset;
        EXPECT_TRUE(images.ChangedAgainstFile()) << "offset " << offset;

        images.m_imageCurrent.bytes()[offset] ^= 0x01;  // changed back: no difference
        EXPECT_FALSE(images.ChangedAgainstPrinter()) << "offset " << offset;
        EXPECT_FALSE(images.ChangedAgainstFile()) << "offset " << offset;
    }
}

TEST(SettingsImageSet, TheCopiesMoveWithEachCommand) {
    SettingsImageSet images;
    images.m_imageCurrent.bytes().fill(1);
    images.m_imageSaved.bytes().fill(2);
    images.m_imagePrinter.bytes().fill(3);
    images.ClearAtInitialisation();
    EXPECT_EQ(images.m_imageCurrent, SettingsImage());
    EXPECT_EQ(images.m_imageSaved, SettingsImage());
    EXPECT_EQ(images.m_imagePrinter, SettingsImage());

    // Read from the printer: header, tags and records; all three references equal.
    SettingsImage::ParamRecord param{};
    param[TG_dipSwitch3] = 1;
    param[TG_cutterMode] = 1;
    const SettingsImage::AdjustRecord adjust{2, 0, 0, 0, 0, 0, 0, -5};
    const SettingsImage::AddressRecord address{0, 0, 0, 1, 1, 20000};
    // The transfer image is filled with 0x77 first, so it shows that the read zeroes it before
    // building, for example the filler at 27.
    images.m_imageTransfer.bytes().fill(0x77);
    images.AcceptPrinterRead(param, adjust, address);
    EXPECT_TRUE(images.m_imageTransfer.HasHeader());
    EXPECT_EQ(images.m_imageTransfer.bytes()[27], 0);  // transfer zeroed first
    EXPECT_EQ(images.m_imageTransfer.GetParamRecord(), param);
    EXPECT_EQ(images.m_imageCurrent, images.m_imageTransfer);
    EXPECT_EQ(images.m_imageSaved, images.m_imageTransfer);
    EXPECT_EQ(images.m_imagePrinter, images.m_imageTransfer);

    // Factory command: built over the transfer image, DIP states kept; only
    // the current image changes, so both tests report a change.
    images.m_imageCurrent.SetAdjust(TG_feedAdjust, 9);
    // The build runs over the transfer image. TG_dipSwitch3 keeps its 1, while TG_cutterMode and
    // the edited TG_feedAdjust go back to 0.
    images.ApplyFactorySettings();
    EXPECT_EQ(images.m_imageCurrent.Param(TG_dipSwitch3), 1);
    EXPECT_EQ(images.m_imageCurrent.Param(TG_cutterMode), 0);
    EXPECT_EQ(images.m_imageCurrent.Adjust(TG_feedAdjust), 0);
    EXPECT_TRUE(images.ChangedAgainstPrinter());
    EXPECT_TRUE(images.ChangedAgainstFile());

    // Saving makes the file test false at once; the printer test stays.
    images.MarkSaved();
    EXPECT_FALSE(images.ChangedAgainstFile());
    EXPECT_TRUE(images.ChangedAgainstPrinter());

    // A send that confirms only the parameter record: a changed adjustment
    // still counts against the printer.
    images.m_imageCurrent.SetAdjust(TG_thermalDensity, 4);
    // BeginSend copies the current image into the transfer image and the printer image into
    // pending. Only the parameter record is then confirmed into pending, and EndSend makes pending
    // the new printer image.
    images.BeginSend();
    EXPECT_EQ(images.m_imageTransfer, images.m_imageCurrent);
    EXPECT_EQ(images.m_imagePending, images.m_imagePrinter);
    images.m_imagePending.SetParamRecord(images.m_imageTransfer.GetParamRecord());
    images.EndSend();
    EXPECT_EQ(images.m_imagePrinter.GetParamRecord(), images.m_imageCurrent.GetParamRecord());
    EXPECT_TRUE(images.ChangedAgainstPrinter());

    images.BeginExit();
    EXPECT_EQ(images.m_imageTransfer, images.m_imageCurrent);
}

TEST(SettingsImageSet, FactoryFallbackGivesUnknownDipStatesAndNoChange) {
    SettingsImageSet images;
    images.m_imageTransfer.bytes().fill(0x33);
    images.AcceptFactoryFallback();

    SettingsImage expected;
    BuildFactoryImage(expected);
    // When no printer was read, each of the ten DIP switch parameters holds 3.
    for (int i = 0; i < 10; ++i) {
        expected.SetParam(i, 3);
    }
    EXPECT_EQ(images.m_imageTransfer, expected);  // zeroed first: filler 0
    EXPECT_EQ(images.m_imageCurrent, expected);
    EXPECT_FALSE(images.ChangedAgainstPrinter());
    EXPECT_FALSE(images.ChangedAgainstFile());
}

namespace {

// Each call adds the form's name to one shared list, so a test sees the order in which the forms
// were shown and collected.
class RecordingForm : public SettingsForm {
public:
    RecordingForm(std::string name, std::vector<std::string>& calls)
        : m_name(std::move(name)), m_calls(calls) {}
    void ShowValues(const SettingsImage&) override { m_calls.push_back("show " + m_name); }
    void CollectValues(SettingsImage&) override { m_calls.push_back("collect " + m_name); }

private:
    std::string m_name;
    // A reference to the caller's list, which must outlive the form.
    std::vector<std::string>& m_calls;
};

}  // namespace

TEST(SettingsFormSet, ShowsAllFiveAndCollectsAllButTheDipSwitchForm) {
    std::vector<std::string> calls;
    RecordingForm param("Param", calls), param2("Param2", calls), set("Set", calls), ip("IP", calls),
        dipsw("DIPSW", calls);
    // The flag next to each form says whether CollectImage calls it. Showing calls every form.
    const SettingsFormSet forms(
        {{&param, true}, {&param2, true}, {&set, true}, {&ip, true}, {&dipsw, false}});
    SettingsImage image;

    forms.ShowImage(image);
    forms.CollectImage(image);

    EXPECT_EQ(calls,
              (std::vector<std::string>{"show Param", "show Param2", "show Set", "show IP", "show DIPSW",
                                        "collect Param", "collect Param2", "collect Set", "collect IP"}));
}

TEST(SettingsFormSet, AFormThatOnlyShowsIsNeverCollectedWhereverItStands) {
    std::vector<std::string> calls;
    RecordingForm shown("Shown", calls), edited("Edited", calls);
    // The show-only form stands first here, so the check does not depend on its place in the list.
    const SettingsFormSet forms({{&shown, false}, {&edited, true}});
    SettingsImage image;

    forms.CollectImage(image);

    EXPECT_EQ(calls, std::vector<std::string>{"collect Edited"});
}
