// SPDX-License-Identifier: Apache-2.0
// The call frame of the six functions: pointer checks, the system error
// value, target validation and what the records hold afterwards. None of
// these calls reaches a printer: they stop at validation, or at a refused
// connection on the loopback address, or at the spooler with no printers.
#include "open_descriptor_count.h"
#include "target_validation.h"
#include "temporary_spool_root.h"
#include "tglink.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

using namespace tglink;

namespace {

// Every output starts at this value before a call, so anything the library writes shows up as a
// change.
constexpr std::int32_t kUntouched = 4711;

// The port is 32 bits wide here, so out-of-range ports such as 65536 or 2^32-1 can be built for
// the validation cases.
PrinterTarget networkTarget(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d,
                            std::uint32_t port) {
    PrinterTarget target{};
    target.connectionKind = TG_CONNECTION_NETWORK;
    target.ipAddress[0] = a;
    target.ipAddress[1] = b;
    target.ipAddress[2] = c;
    target.ipAddress[3] = d;
    target.port = port;
    return target;
}

// Port 0 on the loopback address: the echo passes, the connection is refused.
PrinterTarget refusingTarget() {
    return networkTarget(127, 0, 0, 1, 0);
}

// The length is given apart from the name, so a case can declare a length that differs from the
// string, as "AB" with 65535 does.
PrinterTarget spoolerTarget(const char* name, std::uint32_t length) {
    PrinterTarget target{};
    target.connectionKind = TG_CONNECTION_SPOOLER;
    target.printerName = name;
    target.printerNameLength = length;
    return target;
}

// The in-class {} zeroes the records first, so the constructor must refill them with kUntouched.
// Otherwise an untouched record would be indistinguishable from one the library cleared.
struct Outputs {
    std::int32_t status = kUntouched;
    std::array<std::int32_t, TG_PARAM_COUNT> param{};
    std::array<std::int32_t, TG_ADJUST_COUNT> adjust{};
    std::array<std::int32_t, TG_ADDRESS_COUNT> address{};
    std::int32_t systemError = kUntouched;

    Outputs() {
        param.fill(kUntouched);
        adjust.fill(kUntouched);
        address.fill(kUntouched);
    }

    // True only if every element of all three records equals value. Callers use it with kUntouched
    // to check nothing was written, and with 0 to check the records were cleared.
    bool recordsAre(std::int32_t value) const {
        auto all = [value](const auto& record) {
            for (std::int32_t element : record) {
                if (element != value)
                    return false;
            }
            return true;
        };
        return all(param) && all(adjust) && all(address);
    }
};

// The spooler stand-in looks for printers in a fresh, empty root.
class CallFrame : public testing::Test {
protected:
    // The spool root is created once before the suite's first test and destroyed after its last,
    // so every test sees the same empty root.
    static void SetUpTestSuite() { s_spoolRoot.emplace(); }
    static void TearDownTestSuite() { s_spoolRoot.reset(); }

private:
    // Kept in an optional so emplace and reset, not static initialisation, decide when the root
    // exists.
    static inline std::optional<tgtest::SpoolRoot> s_spoolRoot;
};

}  // namespace

// Each case passes null for exactly one pointer argument of one function. Every case must return
// TG_ERR_NULL_POINTER and leave status, system error and records at kUntouched. Comparing with
// InvalidTargetLeavesOutputs, where the system error is cleared to 0, shows the null check comes
// before that clearing.
TEST_F(CallFrame, NullPointerWritesNothing) {
    struct Case {
        const char* name;
        std::function<std::int32_t(Outputs&, const PrinterTarget*)> call;
    };
    const Case cases[] = {
        {"status/target",
         [](Outputs& o, const PrinterTarget*) {
             return DllGetPrinterStatus(nullptr, &o.status, &o.systemError);
         }},
        {"status/status",
         [](Outputs& o, const PrinterTarget* t) {
             return DllGetPrinterStatus(t, nullptr, &o.systemError);
         }},
        {"status/error",
         [](Outputs& o, const PrinterTarget* t) {
             return DllGetPrinterStatus(t, &o.status, nullptr);
         }},
        {"param/target",
         [](Outputs& o, const PrinterTarget*) {
             return DllGetPrinterParam(nullptr, o.param.data(), o.adjust.data(), o.address.data(),
                                       &o.systemError);
         }},
        {"param/param",
         [](Outputs& o, const PrinterTarget* t) {
             return DllGetPrinterParam(t, nullptr, o.adjust.data(), o.address.data(), &o.systemError);
         }},
        {"param/adjust",
         [](Outputs& o, const PrinterTarget* t) {
             return DllGetPrinterParam(t, o.param.data(), nullptr, o.address.data(), &o.systemError);
         }},
        {"param/address",
         [](Outputs& o, const PrinterTarget* t) {
             return DllGetPrinterParam(t, o.param.data(), o.adjust.data(), nullptr, &o.systemError);
         }},
        {"param/error",
         [](Outputs& o, const PrinterTarget* t) {
             return DllGetPrinterParam(t, o.param.data(), o.adjust.data(), o.address.data(), nullptr);
         }},
        {"setParam/target",
         [](Outputs& o, const PrinterTarget*) {
             return DllSetPrinterParam(nullptr, o.param.data(), &o.systemError);
         }},
        {"setParam/param",
         [](Outputs& o, const PrinterTarget* t) {
             return DllSetPrinterParam(t, nullptr, &o.systemError);
         }},
        {"setParam/error",
         [](Outputs& o, const PrinterTarget* t) {
             return DllSetPrinterParam(t, o.param.data(), nullptr);
         }},
        {"setAdjust/target",
         [](Outputs& o, const PrinterTarget*) {
             return DllSetPrinterAdjust(nullptr, o.adjust.data(), &o.systemError);
         }},
        {"setAdjust/adjust",
         [](Outputs& o, const PrinterTarget* t) {
             return DllSetPrinterAdjust(t, nullptr, &o.systemError);
         }},
        {"setAdjust/error",
         [](Outputs& o, const PrinterTarget* t) {
             return DllSetPrinterAdjust(t, o.adjust.data(), nullptr);
         }},
        {"setAdd/target",
         [](Outputs& o, const PrinterTarget*) {
             return DllSetPrinterAdd(nullptr, o.address.data(), &o.systemError);
         }},
        {"setAdd/address",
         [](Outputs& o, const PrinterTarget* t) {
             return DllSetPrinterAdd(t, nullptr, &o.systemError);
         }},
        {"setAdd/error",
         [](Outputs& o, const PrinterTarget* t) {
             return DllSetPrinterAdd(t, o.address.data(), nullptr);
         }},
        {"reset/target",
         [](Outputs& o, const PrinterTarget*) {
             return DllResetPrinter(nullptr, &o.systemError);
         }},
        {"reset/error",
         [](Outputs&, const PrinterTarget* t) {
             return DllResetPrinter(t, nullptr);
         }},
    };
    // The refusing target passes validation. So in each case the null pointer is the only reason
    // for the result.
    const PrinterTarget target = refusingTarget();
    for (const Case& c : cases) {
        Outputs outputs;
        EXPECT_EQ(c.call(outputs, &target), TG_ERR_NULL_POINTER) << c.name;
        EXPECT_EQ(outputs.systemError, kUntouched) << c.name;
        EXPECT_EQ(outputs.status, kUntouched) << c.name;
        EXPECT_TRUE(outputs.recordsAre(kUntouched)) << c.name;
    }
}

// Each target is checked for both call kinds. They agree everywhere except the 245-character
// spooler name, which is refused for reading while the 244-character one passes. The other cases
// cover spooler lengths of 2 to 65535, refused connection kinds, the all-zero and broadcast
// addresses, ports above 65535 and null names.
TEST_F(CallFrame, ValidationTable) {
    static const std::string name245(245, 'P');
    static const std::string name244(244, 'P');
    const struct {
        const char* name;
        PrinterTarget target;
        bool validForReading;
        bool validForWriting;
    } cases[] = {
        {"kind 2",
         [] {
             // Starting from a valid network target leaves the unknown kind as the only fault.
             auto t = networkTarget(127, 0, 0, 1, 9100);
             t.connectionKind = 2;
             return t;
         }(),
         false, false},
        {"kind -1",
         [] {
             auto t = spoolerTarget("AB", 2);
             t.connectionKind = -1;
             return t;
         }(),
         false, false},
        {"spooler length 1", spoolerTarget("A", 1), false, false},
        {"spooler length 2", spoolerTarget("AB", 2), true, true},
        {"spooler length 65535", spoolerTarget("AB", 65535), true, true},
        {"spooler length 65536", spoolerTarget("AB", 65536), false, false},
        {"spooler null name", spoolerTarget(nullptr, 10), false, false},
        {"spooler name 244", spoolerTarget(name244.c_str(), 244), true, true},
        {"spooler name 245", spoolerTarget(name245.c_str(), 245), false, true},
        {"network 0.0.0.0", networkTarget(0, 0, 0, 0, 9100), false, false},
        {"network 255.255.255.255", networkTarget(255, 255, 255, 255, 9100), false, false},
        {"network 0.0.0.1 port 0", networkTarget(0, 0, 0, 1, 0), true, true},
        {"network 255.255.255.254", networkTarget(255, 255, 255, 254, 65535), true, true},
        {"network port 65536", networkTarget(127, 0, 0, 1, 65536), false, false},
        {"network port 2^32-1", networkTarget(127, 0, 0, 1, 0xFFFFFFFF), false, false},
        {"network null name",
         [] {
             // A network target with no name is still valid, so the name fields are not looked at
             // for network targets.
             auto t = networkTarget(127, 0, 0, 1, 1);
             t.printerName = nullptr;
             t.printerNameLength = 0;
             return t;
         }(),
         true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidTarget(c.target, CallKind::Reading), c.validForReading) << c.name;
        EXPECT_EQ(isValidTarget(c.target, CallKind::Writing), c.validForWriting) << c.name;
    }
}

// A refused target ends every function with -10 before anything is written
// or sent; the system error value is cleared all the same.
TEST_F(CallFrame, InvalidTargetLeavesOutputs) {
    static const std::string name245(245, 'P');
    // These are the zero address, a port over 65535, a one-character spooler name, and the
    // 245-character name that is invalid for reading only.
    const PrinterTarget targets[] = {
        networkTarget(0, 0, 0, 0, 9100),
        networkTarget(127, 0, 0, 1, 65536),
        spoolerTarget("A", 1),
        spoolerTarget(name245.c_str(), 245),
    };
    for (const PrinterTarget& target : targets) {
        Outputs o;
        EXPECT_EQ(
            DllGetPrinterParam(&target, o.param.data(), o.adjust.data(), o.address.data(), &o.systemError),
            TG_ERR_TARGET);
        // A refused target leaves every record element at kUntouched, but the system error value
        // is set to 0.
        EXPECT_TRUE(o.recordsAre(kUntouched));
        EXPECT_EQ(o.systemError, 0);
        // Restoring the sentinel makes the status call's clearing of the system error visible on
        // its own.
        o.systemError = kUntouched;
        EXPECT_EQ(DllGetPrinterStatus(&target, &o.status, &o.systemError), TG_ERR_TARGET);
        EXPECT_EQ(o.status, kUntouched);
        EXPECT_EQ(o.systemError, 0);
    }
    // Only the three targets that are invalid for both call kinds are passed to reset.
    for (const PrinterTarget& target : {targets[0], targets[1], targets[2]}) {
        std::int32_t systemError = kUntouched;
        EXPECT_EQ(DllResetPrinter(&target, &systemError), TG_ERR_TARGET);
        EXPECT_EQ(systemError, 0);
    }
}

// Failures after validation: the records are zero, the status keeps its old
// value, the error number of the failing system call is kept, and no
// descriptor stays open.
TEST_F(CallFrame, FailureAfterValidation) {
    static const std::string name245(245, 'P');
    const struct {
        const char* name;
        PrinterTarget target;
        std::int32_t expected;
    } cases[] = {
        {"refused connection", refusingTarget(), TG_ERR_NETWORK},
        {"unknown spooler printer", spoolerTarget("KVT no such printer", 19), TG_ERR_SPOOLER},
    };
    // The descriptor count is taken before each pair of calls and compared after, so a socket or
    // handle left open by a failure is caught.
    for (const auto& c : cases) {
        const int descriptorsBefore = tgtest::openDescriptorCount();
        Outputs o;
        EXPECT_EQ(
            DllGetPrinterParam(&c.target, o.param.data(), o.adjust.data(), o.address.data(), &o.systemError),
            c.expected)
            << c.name;
        // Unlike a validation failure, a failure after validation zeroes all three records, while
        // the status keeps its old value.
        EXPECT_TRUE(o.recordsAre(0)) << c.name;
        EXPECT_NE(o.systemError, 0) << c.name;
        EXPECT_EQ(DllGetPrinterStatus(&c.target, &o.status, &o.systemError), c.expected) << c.name;
        EXPECT_EQ(o.status, kUntouched) << c.name;
        EXPECT_EQ(tgtest::openDescriptorCount(), descriptorsBefore) << c.name;
    }
    // A fresh Outputs lets the exact error number be checked for the refused connection alone.
    Outputs o;
    const PrinterTarget refused = refusingTarget();
    EXPECT_EQ(DllGetPrinterParam(&refused, o.param.data(), o.adjust.data(), o.address.data(), &o.systemError),
              TG_ERR_NETWORK);
    // The kept value is ECONNREFUSED, the error number from connecting to port 0 on the loopback
    // address.
    EXPECT_EQ(o.systemError, ECONNREFUSED);

    // A long name only matters for reading: writing takes it to the spooler.
    const PrinterTarget longName = spoolerTarget(name245.c_str(), 245);
    std::int32_t systemError = kUntouched;
    // The 245-character name passes validation for writing, so it fails later at the spooler
    // lookup with TG_ERR_SPOOLER rather than TG_ERR_TARGET.
    EXPECT_EQ(DllSetPrinterParam(&longName, o.param.data(), &systemError), TG_ERR_SPOOLER);
}

// Every set function and reset fails the same way at a refused connection,
// whatever the record holds.
TEST_F(CallFrame, SetFunctionsReportRefusedConnection) {
    const PrinterTarget target = refusingTarget();
    const int descriptorsBefore = tgtest::openDescriptorCount();
    Outputs o;
    // The records sent hold kUntouched in every element. The connection is refused before their
    // contents matter.
    const std::int32_t results[] = {
        DllSetPrinterParam(&target, o.param.data(), &o.systemError),
        DllSetPrinterAdjust(&target, o.adjust.data(), &o.systemError),
        DllSetPrinterAdd(&target, o.address.data(), &o.systemError),
        DllResetPrinter(&target, &o.systemError),
    };
    for (std::int32_t result : results)
        EXPECT_EQ(result, TG_ERR_NETWORK);
    // o.systemError is shared by all four calls, so this checks the value left by the last one,
    // DllResetPrinter.
    EXPECT_EQ(o.systemError, ECONNREFUSED);
    EXPECT_TRUE(o.recordsAre(kUntouched)) << "set functions only read their record";
    // None of the four refused connections may leave a descriptor open.
    EXPECT_EQ(tgtest::openDescriptorCount(), descriptorsBefore);
}
