// SPDX-License-Identifier: Apache-2.0
#include "verified_write.h"

#include "link_binding.h"
#include "sim_process.h"
#include "target_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tgclient;

// The real link library against a simulated printer on the loopback.
class VerifiedWrite : public testing::Test {
protected:
    void start(std::vector<std::string> arguments = {}) {
        m_sim = std::make_unique<tgtest::SimProcess>(std::move(arguments));
        m_target = *parseTarget("127.0.0.1:" + std::to_string(m_sim->port())).target;
    }
    // Reads all three records through readRecords. A result other than TG_OK is recorded as a test
    // failure, but the records are returned anyway.
    PrinterRecords read() {
        PrinterRecords records;
        std::int32_t error = 0;
        EXPECT_EQ(readRecords(m_link.functions(), m_target.get(), records, error), TG_OK);
        return records;
    }
    // Runs the whole set, read back, compare and reset sequence against the current target.
    WriteOutcome write(const WriteRecords& records, const WriteOptions& options = {}) {
        return verifiedWrite(m_link.functions(), m_target.get(), records, options);
    }
    // A write of every record: the printer's own values with a few changes.
    WriteRecords changedWrite() {
        // Starting from the printer's own values means every record sent is complete and differs
        // in only the three elements changed below.
        PrinterRecords wanted = read();
        wanted.param[TG_backFeedSpeed] = 2;
        wanted.adjust[TG_thermalDensity] = 5;
        wanted.address[TG_port] = 10001;
        return {wanted.param, wanted.adjust, wanted.address};
    }

    // Only the first test asserts ok(); the other fixture tests call straight through the bound
    // functions.
    LinkBinding m_link{kAllExports};
    std::unique_ptr<tgtest::SimProcess> m_sim;
    TextTarget m_target = *parseTarget("127.0.0.1:1").target;
};

// A clean write passes all four steps with TG_OK and no differences. A fresh read afterwards shows
// the changed param and address values, so the set really reached the printer.
TEST_F(VerifiedWrite, SetsReadsBackComparesAndResets) {
    ASSERT_TRUE(m_link.ok()) << m_link.error();
    start();
    const WriteRecords records = changedWrite();
    const WriteOutcome outcome = write(records);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(outcome.set, StepResult::Done);
    EXPECT_EQ(outcome.readBack, StepResult::Done);
    EXPECT_EQ(outcome.compare, StepResult::Done);
    EXPECT_EQ(outcome.reset, StepResult::Done);
    EXPECT_EQ(outcome.code, TG_OK);
    EXPECT_TRUE(outcome.differences.empty());
    EXPECT_EQ(outcome.readBackRecords.adjust, *records.adjust);
    const PrinterRecords after = read();
    EXPECT_EQ(after.param[TG_backFeedSpeed], 2);
    EXPECT_EQ(after.address[TG_port], 10001);
}

TEST_F(VerifiedWrite, ADifferingReadBackFailsTheComparisonAndSendsNoReset) {
    // In this fault mode, thermalDensity sent as 3 comes back as 4. The comparison fails with that
    // single difference, and reset is not sent for a write it could not prove.
    start({"--fault", "differing-readback"});
    WriteRecords records;
    records.adjust = read().adjust;
    (*records.adjust)[TG_thermalDensity] = 3;
    const WriteOutcome outcome = write(records);
    EXPECT_FALSE(outcome.succeeded());
    EXPECT_EQ(outcome.set, StepResult::Done);
    EXPECT_EQ(outcome.readBack, StepResult::Done);
    EXPECT_EQ(outcome.compare, StepResult::Failed);
    EXPECT_EQ(outcome.reset, StepResult::NotRun);
    ASSERT_EQ(outcome.differences.size(), 1u);
    EXPECT_EQ(outcome.differences[0].element->name, "thermalDensity");
    EXPECT_EQ(outcome.differences[0].from, 3);
    EXPECT_EQ(outcome.differences[0].to, 4);
}

// Only the elements listed in options.compared are checked. In the same fault mode, a write
// comparing just feedAdjust therefore succeeds.
TEST_F(VerifiedWrite, ComparesOnlyTheElementsAskedFor) {
    start({"--fault", "differing-readback"});
    WriteRecords records;
    records.adjust = read().adjust;
    (*records.adjust)[TG_feedAdjust] = 7;
    WriteOptions options;
    options.compared = {&elementAt(Record::Adjust, TG_feedAdjust)};
    EXPECT_TRUE(write(records, options).succeeded());
}

TEST_F(VerifiedWrite, AFailedReadBackStopsBeforeTheComparison) {
    // The set goes through but the read back gets no answer. Its TG_ERR_NETWORK becomes the
    // outcome code, and neither compare nor reset runs.
    start({"--fault", "no-answer"});
    WriteRecords records;
    records.adjust = AdjustRecord{};
    const WriteOutcome outcome = write(records);
    EXPECT_EQ(outcome.set, StepResult::Done);
    EXPECT_EQ(outcome.readBack, StepResult::Failed);
    EXPECT_EQ(outcome.code, TG_ERR_NETWORK);
    EXPECT_EQ(outcome.compare, StepResult::NotRun);
    EXPECT_EQ(outcome.reset, StepResult::NotRun);
}

TEST_F(VerifiedWrite, ARefusedSetNamesItsRecordAndStops) {
    // With param and adjust both given, the refused connection is reported against Param. Nothing
    // after the set step runs.
    start({"--fault", "close-at-once"});
    const WriteOutcome outcome = write({ParamRecord{}, AdjustRecord{}, std::nullopt});
    EXPECT_EQ(outcome.set, StepResult::Failed);
    EXPECT_EQ(outcome.failedRecord, Record::Param);
    EXPECT_EQ(outcome.code, TG_ERR_NETWORK);
    EXPECT_EQ(outcome.readBack, StepResult::NotRun);
    EXPECT_EQ(outcome.reset, StepResult::NotRun);
}

// A printer whose sends cannot be read back is set and reset unproved.
TEST_F(VerifiedWrite, WithoutReadBackTheSetIsResetUnproved) {
    // With readBack off, read back and compare are Skipped and reset still runs. So the
    // differing-readback printer does not stop this write from succeeding.
    start({"--fault", "differing-readback"});
    WriteRecords records;
    records.adjust = read().adjust;
    (*records.adjust)[TG_thermalDensity] = -2;
    WriteOptions options;
    options.readBack = false;
    const WriteOutcome outcome = write(records, options);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(outcome.readBack, StepResult::Skipped);
    EXPECT_EQ(outcome.compare, StepResult::Skipped);
    EXPECT_EQ(outcome.reset, StepResult::Done);
}

// changedRecords puts a record into the write only when one of its writable elements differs
// between the printer and the wanted values.
TEST(ChangedRecords, SendsOnlyTheRecordsWithAWritableChange) {
    PrinterRecords printer;
    PrinterRecords wanted = printer;
    wanted.param[TG_dipSwitch2] = 1;  // the printer's own: never a reason to send
    EXPECT_TRUE(changedRecords(printer, wanted).empty());
    // One changed address element makes the address record the only one sent, and it carries the
    // whole wanted address record.
    wanted.address[TG_rarp] = 1;
    const WriteRecords records = changedRecords(printer, wanted);
    EXPECT_FALSE(records.param);
    EXPECT_FALSE(records.adjust);
    ASSERT_TRUE(records.address);
    EXPECT_EQ(*records.address, wanted.address);
}

}  // namespace
