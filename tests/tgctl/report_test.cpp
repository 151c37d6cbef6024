// SPDX-License-Identifier: Apache-2.0
#include "json_text.h"
#include "report_line.h"
#include "rollout_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace tgctl;

// Each sample report has two changes. The gateway value 0x0100a8c0 is the address that appears in
// JSON as 192.168.0.1.
PrinterReport sample(ApplyResult result, std::string message) {
    PrinterReport report;
    report.target = "127.0.0.1:9100";
    report.result = result;
    report.message = std::move(message);
    report.changed = {{tgclient::findElement("thermalDensity"), 0, -3},
                      {tgclient::findElement("gateway"), 0, 0x0100a8c0}};
    return report;
}

// Every result kind must survive reportLine and parseReportLine unchanged, including a message
// with a tab, a newline and a backslash.
TEST(TgctlReportLine, CarriesEveryReportThroughThePipeUnchanged) {
    for (const auto result :
         {ApplyResult::Verified, ApplyResult::Unchanged, ApplyResult::WouldChange, ApplyResult::Failed}) {
        const PrinterReport report = sample(result, "tab\there, line\nbreak, back\\slash");
        const std::string line = reportLine(report);
        ASSERT_EQ(line.back(), '\n');
        // The only newline allowed is the final one, so the tab and the newline in the message
        // must be escaped inside the line.
        ASSERT_EQ(line.find('\n'), line.size() - 1);
        // The trailing newline is stripped before parsing, since parseReportLine takes the line
        // without it.
        const auto back = parseReportLine(std::string_view(line).substr(0, line.size() - 1));
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(back->result, result);
        EXPECT_EQ(back->message, report.message);
        ASSERT_EQ(back->changed.size(), 2u);
        EXPECT_EQ(back->changed[1].element->name, "gateway");
        EXPECT_EQ(back->changed[1].to, 0x0100a8c0);
        EXPECT_EQ(back->changed[0].to, -3);
    }
    // Each of these lines is refused: one with missing tab-separated fields, an unknown result, a
    // bad escape, a change with the wrong number of colon-separated fields, an unknown element,
    // and a value that is not a number.
    for (const char* damaged :
         {"", "verified", "verified\tno second tab", "bogus\tm\t", "failed\tbad \\q escape\t",
          "failed\tm\tthermalDensity:1", "failed\tm\tnoSuch:1:2", "failed\tm\tport:1:x"}) {
        EXPECT_FALSE(parseReportLine(damaged)) << damaged;
    }
}

TEST(TgctlJson, StringsAreAlwaysValidJson) {
    struct Case {
        std::string text;
        const char* json;
    } const cases[] = {
        {"plain", "\"plain\""},
        {"quote\" back\\", "\"quote\\\" back\\\\\""},
        {std::string("nul\0tab\tdel\x7f", 12), "\"nul\\u0000tab\\u0009del\\u007f\""},
        {"日本語", "\"日本語\""},
        {"bad\xff\xc3(", "\"bad\\ufffd\\ufffd(\""},
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a UTF-16 surrogate is not UTF-8
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jsonString(c.text), c.json);
    }
}

// jsonReport is parsed back with Qt. The test checks the summary counts, one entry per report in
// order, a UTF-8 target name and the escaped quotes in a message.
TEST(TgctlReport, JsonHasOneEntryPerPrinterAndTheTotals) {
    std::vector<PrinterReport> reports{sample(ApplyResult::Verified, "done"),
                                       sample(ApplyResult::Failed, "bad \"x\"")};
    reports[1].target = "spool:名前";
    const std::string json = jsonReport("site.dat", false, reports);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json;
    const QJsonObject root = document.object();
    EXPECT_EQ(root["summary"].toObject()["verified"].toInt(), 1);
    EXPECT_EQ(root["summary"].toObject()["failed"].toInt(), 1);
    const QJsonArray targets = root["targets"].toArray();
    ASSERT_EQ(targets.size(), 2);
    EXPECT_EQ(targets[1].toObject()["target"].toString(), QString::fromUtf8("spool:名前"));
    EXPECT_EQ(targets[1].toObject()["message"].toString(), "bad \"x\"");
    const QJsonObject changed = targets[0].toObject()["changed"].toObject();
    EXPECT_EQ(changed["thermalDensity"].toObject()["to"].toInt(), -3);
    // A changed address is written in JSON as a dotted string, while thermalDensity stays a
    // number.
    EXPECT_EQ(changed["gateway"].toObject()["to"].toString(), "192.168.0.1");

    // The summary line counts every result kind, zeros included, so "0 unchanged" appears even
    // though no report is unchanged.
    const std::string table = summaryTable(reports, false);
    EXPECT_NE(table.find("2 printers: 1 verified, 0 unchanged, 1 failed"), std::string::npos) << table;
}

}  // namespace
