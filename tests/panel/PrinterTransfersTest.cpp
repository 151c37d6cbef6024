// SPDX-License-Identifier: Apache-2.0
// The send, read and factory commands against the simulated printer and the
// real link library, over the network and through the spooler (the
// simulator's device endpoint behind a USB port).
#include "BuildFactoryImage.h"
#include "CReadFailDlg.h"
#include "CSelectPrinterDlg.h"
#include "CSendSelectDlg.h"
#include "PanelMessages.h"
#include "PrinterTransfers.h"
#include "SettingsImageSet.h"
#include "TestTransferHost.h"
#include "TglinkBinding.h"
#include "TransferMessages.h"
#include "TransferTarget.h"
#include "resource.h"
#include "sim_process.h"
#include "temporary_directory.h"
#include "temporary_spool_root.h"
#include "ui/DialogResult.h"
#include "ui/UiScript.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

// This is the printer's name in the spool. Its driver name, given separately to AddPrinter, is the
// one that passes IsFamilyDriver.
constexpr const char* kPrinter = "KVT Tagstamper T410";

// Every Transfers test runs twice: once over TCP to the simulator on the loopback address, and
// once through the spooler port that leads to the simulator's device endpoint.
enum class Path {
    Network,
    Spooler
};

// Gives the parameter suffix of each test name, for example
// "BothPaths/Transfers.ReadDeclinedChangesNothing/Network".
std::string PathName(const ::testing::TestParamInfo<Path>& info) {
    return info.param == Path::Network ? "Network" : "Spooler";
}

// Settings that differ from the factory settings in every record, all within
// their ranges; the DIP switch states are "unknown" as after a failed read.
SettingsImage SampleImage() {
    SettingsImage image;
    image.WriteHeaderAndTags();
    // These 19 values go to consecutive parameter elements starting at TG_wireBreakErrorAtPowerOn.
    // The loop bound must stay equal to the array length.
    const std::int32_t parameters[] = {1, 0, 1, 1, 0, 2, 1, 0, 1, 0, 1, 0, 1, 1, 2, 2, 1, 2, 2};
    for (int i = 0; i < 19; ++i) {
        image.SetParam(TG_wireBreakErrorAtPowerOn + i, parameters[i]);
    }
    // The loop relies on the DIP switch elements being numbered contiguously from TG_dipSwitch1
    // through TG_dipSwitch10.
    for (int element = TG_dipSwitch1; element <= TG_dipSwitch10; ++element) {
        image.SetParam(element, SettingsImageSet::kUnknownDipSwitchState);
    }
    // Eight signed adjustment values, one per adjustment index from 0 to 7.
    const std::int32_t adjustments[] = {3, -2, 15, -10, 5, 0, 7, -3};
    for (int i = 0; i < 8; ++i) {
        image.SetAdjust(i, adjustments[i]);
    }
    image.SetAddressOctets(TG_ipAddress, {192, 0, 2, 10});
    image.SetAddressOctets(TG_subnetMask, {255, 255, 255, 0});
    image.SetAddressOctets(TG_gateway, {192, 0, 2, 1});
    image.SetAddressValue(TG_dhcpBootp, 1);
    image.SetAddressValue(TG_rarp, 1);
    image.SetAddressValue(TG_port, 12345);
    return image;
}

// The three raw records in the form getPrinterParam fills them. They are value-initialised, so
// they hold zeros if a read writes nothing.
struct PrinterRecords {
    SettingsImage::ParamRecord param{};
    SettingsImage::AdjustRecord adjust{};
    SettingsImage::AddressRecord address{};
};

// Each "in-use.KEY" line of a simulator state file against its "stored.KEY"
// line: equal once a reset has taken the stored settings into use.
bool StoredSettingsInUse(const std::filesystem::path& stateFile) {
    // A missing or unreadable file makes getline fail at once, which leaves both maps empty.
    std::ifstream in(stateFile);
    std::map<std::string, std::string> stored;
    std::map<std::string, std::string> inUse;
    std::string line;
    while (std::getline(in, line)) {
        // The key is the text before the first blank. For example, "stored.port 12345" gives the
        // key "stored.port" and the value "12345"; a line without a blank becomes a key with an
        // empty value.
        const auto blank = line.find(' ');
        const std::string key = line.substr(0, blank);
        const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
        // rfind with position 0 is a prefix test. substr(7) drops the prefix, since "stored." and
        // "in-use." are both seven characters long.
        if (key.rfind("stored.", 0) == 0) {
            stored[key.substr(7)] = value;
        } else if (key.rfind("in-use.", 0) == 0) {
            inUse[key.substr(7)] = value;
        }
    }
    // At least one stored entry is required, so an empty file never counts as in use. A key
    // present in only one of the maps also makes the result false.
    return !stored.empty() && stored == inUse;
}

class Transfers : public ::testing::TestWithParam<Path> {
protected:
    // The USB port leads to the simulator's device endpoint, so both paths reach the same
    // simulated printer. Only the network path needs the address and the TCP port, which is passed
    // as a string.
    Transfers() {
        m_spool.AddPort("USB001", "USB の仮想プリンタ ポート", "unix:" + m_sim->devicePath());
        m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
        if (GetParam() == Path::Network) {
            m_selection.m_connectionKind = kConnectionNetwork;
            m_selection.m_ipAddress = {127, 0, 0, 1};
            m_selection.m_portNumber = std::to_string(m_sim->port());
        } else {
            m_selection.m_connectionKind = kConnectionUsbPort;
        }
        m_selection.m_printerName = kPrinter;
        m_selection.m_portName = "USB001";
        // With 1, Read first asks whether to read. With 0, as the start-up tests set it, no
        // question is asked and no port check is made.
        m_selection.m_startupDone = 1;
        m_images.m_imageCurrent = SampleImage();
    }

    // What the printer holds now, read through the library. The spooler
    // path gives the answer a fixed pause; on a heavily loaded machine it can
    // come too late (-30), so this check read is tried a few times.
    PrinterRecords ReadPrinter() const {
        // The target is built from the same selection fields that PrinterTransfers is given, so
        // the check read takes the path of the parameter under test.
        const TransferTarget target(m_selection.m_connectionKind, m_selection.m_printerName,
                                    m_selection.m_ipAddress, m_selection.m_portNumber);
        const TglinkBinding tglink(TglinkBinding::Use::Read);
        PrinterRecords records;
        // Starting at the answer-timeout code makes the loop run at least once. Any other result,
        // success included, ends it at once, so only that timeout is retried.
        std::int32_t result = TG_ERR_PARAM_ANSWER;
        for (int attempt = 0; attempt < 3 && result == TG_ERR_PARAM_ANSWER; ++attempt) {
            std::int32_t systemError = 0;
            result =
                tglink.functions().getPrinterParam(target.get(), records.param.data(), records.adjust.data(),
                                                   records.address.data(), &systemError);
        }
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
        // that returns a value. A failed read still returns the zeroed records.
        EXPECT_EQ(result, 0);
        return records;
    }

    // Sends one command line to the simulator, which must answer "ok". A fatal failure here ends
    // only this helper, not the calling test.
    void Control(const std::string& line) { ASSERT_EQ(m_sim->control(line), "ok") << line; }

    // The send choice dialog answered with the radio button clicked, then
    // "送信" (or "ｷｬﾝｾﾙ" for buttonId 0).
    void ExpectChoice(int buttonId) {
        // buttonId is one of the IDC_SEND_* radio buttons, or 0 to cancel the choice.
        m_script.expectModal(IDD_SEND_SELECT, [buttonId](ui::Dialog& dlg) {
            if (buttonId == 0) {
                dlg.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
                return;
            }
            dlg.GetDlgItemAs<QRadioButton>(buttonId)->click();
            dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click();
        });
    }

    // The script hands the callback the read-failure dialog as its own class, so a test can reach
    // its window and its buttons.
    void ExpectReadFailure(std::function<void(CReadFailDlg&)> drive) {
        m_script.expectModal<CReadFailDlg>(IDD_READ_FAIL, std::move(drive));
    }

    void Expect(std::string_view text, int answer = ui::IDOK) {
        m_script.expectMessage(std::string(text), answer);
    }

    tgtest::TemporaryDirectory m_folder;
    // The simulator keeps its stored and in-use settings in this file, and StoredSettingsInUse
    // reads it back.
    std::filesystem::path m_stateFile = m_folder.path() / "printer.state";
    // The simulator is declared after the folder and the state path that its arguments are built
    // from. The constructor body then uses its device path and port.
    std::unique_ptr<tgtest::SimProcess> m_sim = std::make_unique<tgtest::SimProcess>(std::vector<std::string>{
        "--device", "unix:" + (m_folder.path() / "device").string(), "--state", m_stateFile.string()});
    tgtest::SpoolRoot m_spool;
    CSelectPrinterDlg m_selection;
    SettingsImageSet m_images;
    paneltest::TestTransferHost m_host;
    // Declared after the image set, the selection and the host it is given, so that these are
    // constructed first.
    PrinterTransfers m_transfers{m_images, m_selection, m_host};
    // Declared last, so the script is destroyed first.
    ui::UiScript m_script{[](const std::string& message) {
        ADD_FAILURE() << message;
    }};
};

INSTANTIATE_TEST_SUITE_P(BothPaths, Transfers, ::testing::Values(Path::Network, Path::Spooler), PathName);

}  // namespace

TEST_P(Transfers, SendOfEachChoiceReachesThePrinterAndItsReference) {
    struct Case {
        int button;
        bool asksAboutAddress;
        std::string_view done;
        bool param, adjust, address;
    };
    // Only the address and all choices are followed by the address-change question before anything
    // is sent.
    const Case cases[] = {
        {IDC_SEND_PARAM, false, kMsgSentParam, true, false, false},
        {IDC_SEND_ADJUST, false, kMsgSentAdjust, false, true, false},
        {IDC_SEND_ADDRESS, true, kMsgSentAddress, false, false, true},
        {IDC_SEND_ALL, true, kMsgSentAll, true, true, true},
    };
    // The printer's DIP switches differ from the image's "unknown" states;
    // they are never sent and never fail the comparison.
    Control("dip 2 1");
    // DIP switches 2 and 9 are set on the printer, so its parameter record differs from the image
    // there.
    Control("dip 9 1");
    // Read before any send, so these are the simulator's starting records, which every case
    // restores.
    const PrinterRecords factory = ReadPrinter();
    const SettingsImage sample = SampleImage();

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.done));
        Control("fault none");
        // Back to the factory settings before each case.
        {
            // The factory records are written straight through the library, not through
            // PrinterTransfers, so each case starts from the same printer state.
            const TransferTarget target(m_selection.m_connectionKind, m_selection.m_printerName,
                                        m_selection.m_ipAddress, m_selection.m_portNumber);
            const TglinkBinding tglink(TglinkBinding::Use::Send);
            std::int32_t systemError = 0;
            ASSERT_EQ(tglink.functions().setPrinterParam(target.get(), factory.param.data(), &systemError),
                      0);
            ASSERT_EQ(tglink.functions().setPrinterAdjust(target.get(), factory.adjust.data(), &systemError),
                      0);
            ASSERT_EQ(tglink.functions().setPrinterAdd(target.get(), factory.address.data(), &systemError),
                      0);
        }
        // The reference image and the host counters are reset, so each case's checks see only its
        // own send.
        m_images.m_imagePrinter = SettingsImage();
        m_host = paneltest::TestTransferHost();

        ExpectChoice(c.button);
        if (c.asksAboutAddress) {
            Expect(kMsgAskAddressChange, ui::IDOK);
        }
        Expect(c.done);
        EXPECT_EQ(m_transfers.Send(), 0);

        // Send makes exactly one port check, with true. Read, in the tests below, passes false.
        EXPECT_EQ(m_host.portChecks, std::vector<bool>{true});
        const PrinterRecords printer = ReadPrinter();
        SettingsImage::ParamRecord expectedParam = c.param ? sample.GetParamRecord() : factory.param;
        // Every element up to and including TG_dipSwitch10 keeps the printer's own value. For
        // example, element TG_dipSwitch2 stays 1 even when the parameters are sent, because the
        // image holds the unknown state there.
        std::copy(factory.param.begin(), factory.param.begin() + TG_dipSwitch10 + 1, expectedParam.begin());
        EXPECT_EQ(printer.param, expectedParam);
        EXPECT_EQ(printer.adjust, c.adjust ? sample.GetAdjustRecord() : factory.adjust);
        EXPECT_EQ(printer.address, c.address ? sample.GetAddressRecord() : factory.address);

        // The reference takes each record sent, the parameters with the
        // printer's DIP switch states; the others stay as they were.
        const SettingsImage& reference = m_images.m_imagePrinter;
        // A record that was not sent stays zero-initialised in the reference.
        EXPECT_EQ(reference.GetParamRecord(), c.param ? expectedParam : SettingsImage::ParamRecord{});
        // 1 is the state set earlier with "dip 2 1"; it reaches the reference only when the
        // parameters were sent.
        EXPECT_EQ(reference.Param(TG_dipSwitch2), c.param ? 1 : 0);
        EXPECT_EQ(reference.GetAdjustRecord(),
                  c.adjust ? sample.GetAdjustRecord() : SettingsImage::AdjustRecord{});
        EXPECT_EQ(reference.GetAddressRecord(),
                  c.address ? sample.GetAddressRecord() : SettingsImage::AddressRecord{});
        EXPECT_EQ(m_images.m_imageCurrent, sample) << "a send never changes what the forms show";
    }
    // The last send was followed by a reset: the printer uses what it stored.
    m_sim->stop();
    // Only the last case is checked this way, since the state file is read once, after the loop
    // has finished.
    EXPECT_TRUE(StoredSettingsInUse(m_stateFile));
}

// Each fault makes a different step fail: a read-back whose first word is zero, a read-back that
// differs from what was sent, or a connection that cannot be made.
TEST_P(Transfers, FailedSendsKeepTheReference) {
    struct Case {
        const char* fault;
        std::string_view message;
    };
    const Case cases[] = {
        {"zero-first-word", kMsgReadBackFailed},
        {"differing-readback", kMsgVerifyFailed},
        // A printer that cannot be reached: over the network it closes at
        // once; through the spooler it is not installed.
        {"close-at-once", kMsgSendFailed},
    };
    // This is the default image from the fixture, and each failed case must leave the reference
    // equal to it.
    const SettingsImage reference = m_images.m_imagePrinter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each case clears the previous fault before setting its own.
        Control("fault none");
        Control(std::string("fault ") + c.fault);
        // On the spooler path the printer name is changed to one that the spool does not hold.
        // Being the last case, it is not restored.
        if (c.message == kMsgSendFailed && GetParam() == Path::Spooler) {
            m_selection.m_printerName = "Not installed";
        }
        // The adjustment choice asks no address question, so the failure message is the next box
        // shown.
        ExpectChoice(IDC_SEND_ADJUST);
        Expect(c.message);
        // Send returns 0 once a transfer was attempted, failed or not. It returns 1 only when the
        // user backs out before anything is sent.
        EXPECT_EQ(m_transfers.Send(), 0) << "a failed send did not back out";
        EXPECT_EQ(m_images.m_imagePrinter, reference);
    }
}

TEST_P(Transfers, DecliningTheAddressQuestionSendsNothing) {
    // Any call to the printer would now lead to an unscripted box, so reaching none proves that
    // nothing was sent.
    Control("fault close-at-once");  // any call to the printer would now fail with a message
    ExpectChoice(IDC_SEND_ALL);
    Expect(kMsgAskAddressChange, ui::IDCANCEL);
    EXPECT_EQ(m_transfers.Send(), 1);
    EXPECT_EQ(m_images.m_imagePrinter, SettingsImage());
}

TEST_P(Transfers, CancelledChoiceAndRefusedPortBackOut) {
    ExpectChoice(0);
    EXPECT_EQ(m_transfers.Send(), 1);
    // The forms are copied to the transfer image before the choice dialog is shown, so a cancelled
    // choice still leaves that copy in place.
    EXPECT_EQ(m_images.m_imageTransfer, SampleImage()) << "the transfer image took the forms";

    // With the port refused, Send returns 1 after its port check, and the choice dialog is not
    // shown again.
    m_host.collectAccepts = false;
    EXPECT_EQ(m_transfers.Send(), 1);
    EXPECT_EQ(m_host.portChecks, (std::vector<bool>{true, true}));
    EXPECT_EQ(m_script.shownDialogs().size(), 1U) << "no choice after a refused port";
}

TEST_P(Transfers, ReadRetriesUntilThePrinterAnswers) {
    // DIP switch 1 is set so that the successful read can be recognised in the current image.
    Control("dip 1 1");
    Control("fault close-at-once");
    Expect(kMsgAskRead, ui::IDYES);
    // The close box counts as retry, as does the retry button.
    ExpectReadFailure([](CReadFailDlg& dlg) { dlg.window()->reject(); });
    ExpectReadFailure([](CReadFailDlg& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click(); });
    // Only the third failure dialog clears the fault before retrying, so the read succeeds on the
    // fourth attempt.
    ExpectReadFailure([this](CReadFailDlg& dlg) {
        Control("fault none");
        dlg.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
    });
    Expect(kMsgReadDone);

    EXPECT_EQ(m_transfers.Read(), 0);
    // Read makes one port check, passing false, and shows tab 0 and the images once.
    EXPECT_EQ(m_host.portChecks, std::vector<bool>{false});
    EXPECT_EQ(m_host.tabsShown, std::vector<int>{0});
    EXPECT_EQ(m_host.imagesShown, 1);
    const SettingsImage& read = m_images.m_imageCurrent;
    EXPECT_TRUE(read.HasHeader());
    EXPECT_EQ(read.Param(TG_dipSwitch1), 1);
    // The address record was never sent, so the port is still the simulator's factory value.
    EXPECT_EQ(read.AddressValue(TG_port), kFactoryPrinterPort);
    // A successful read makes the current, saved, printer and transfer images equal to what was
    // read.
    EXPECT_EQ(m_images.m_imageSaved, read);
    EXPECT_EQ(m_images.m_imagePrinter, read);
    EXPECT_EQ(m_images.m_imageTransfer, read);
}

TEST_P(Transfers, ReadDuringStartUpAsksNothingAndFallsBackToFactorySettings) {
    m_selection.m_startupDone = 0;
    Control("fault close-at-once");
    // IDOK gives up retrying during start-up, and the factory settings are shown in place of a
    // read.
    ExpectReadFailure([](CReadFailDlg& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
    Expect(kMsgShowingFactory);

    EXPECT_EQ(m_transfers.Read(), 0);
    EXPECT_TRUE(m_host.portChecks.empty());
    EXPECT_EQ(m_host.tabsShown, std::vector<int>{0});
    SettingsImage factory;
    BuildFactoryImage(factory);
    // In this fallback each DIP switch is expected to be 3, which is set on top of the factory
    // image.
    for (int element = TG_dipSwitch1; element <= TG_dipSwitch10; ++element) {
        factory.SetParam(element, 3);
    }
    EXPECT_EQ(m_images.m_imageCurrent, factory);
    // The fallback compares equal to both the printer reference and the file, so the panel does
    // not report it as changed.
    EXPECT_FALSE(m_images.ChangedAgainstPrinter());
    EXPECT_FALSE(m_images.ChangedAgainstFile());
}

TEST_P(Transfers, QuitInTheReadFailureEndsThePanel) {
    // The host is reset on each pass, so the window-close and image counts belong to that pass
    // only.
    for (const int startupDone : {0, 1}) {
        SCOPED_TRACE(startupDone);
        m_selection.m_startupDone = startupDone;
        m_host = paneltest::TestTransferHost();
        Control("fault close-at-once");
        if (startupDone == 1) {
            Expect(kMsgAskRead, ui::IDYES);
        }
        ExpectReadFailure(
            [](CReadFailDlg& dlg) { dlg.GetDlgItemAs<QPushButton>(IDC_READ_FAIL_QUIT)->click(); });
        Expect(kMsgQuitting);
        EXPECT_EQ(m_transfers.Read(), 1);
        // During start-up the printer switch closes the window on this result.
        EXPECT_EQ(m_host.windowCloses, startupDone);
        EXPECT_EQ(m_host.imagesShown, 0);
    }
}

TEST_P(Transfers, ReadDeclinedChangesNothing) {
    // Answering no returns 0 and leaves the current image and the host untouched.
    Expect(kMsgAskRead, ui::IDNO);
    EXPECT_EQ(m_transfers.Read(), 0);
    EXPECT_EQ(m_images.m_imageCurrent, SampleImage());
    EXPECT_EQ(m_host.imagesShown, 0);
}

TEST(TransfersLocalPort, SendIsNotReadBack) {
    // A printer on a local port: a read-back would differ, but none is made.
    tgtest::TemporaryDirectory folder;
    tgtest::SimProcess sim(
        {"--device", "unix:" + (folder.path() / "device").string(), "--fault", "differing-readback"});
    tgtest::SpoolRoot spool;
    spool.AddPort("LPT1:", "ローカル ポート", "unix:" + sim.devicePath());
    spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "LPT1:");
    CSelectPrinterDlg selection;
    selection.m_connectionKind = kConnectionLocalPort;
    selection.m_printerName = kPrinter;
    selection.m_portName = "LPT1:";
    SettingsImageSet images;
    images.m_imageCurrent = SampleImage();
    paneltest::TestTransferHost host;
    PrinterTransfers transfers(images, selection, host);
    ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
    script.expectModal(IDD_SEND_SELECT,
                       [](ui::Dialog& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
    script.expectMessage(std::string(kMsgSentParam), ui::IDOK);

    EXPECT_EQ(transfers.Send(), 0);
    // Taken as sent, the DIP switch states of the image included.
    EXPECT_EQ(images.m_imagePrinter.GetParamRecord(), SampleImage().GetParamRecord());
}

TEST(TransfersWithoutPrinter, SendAsksForAPrinterFirst) {
    CSelectPrinterDlg selection;
    SettingsImageSet images;
    paneltest::TestTransferHost host;
    // Without a printer, Send shows the no-printer message and switches printer once. It then
    // still makes its port check, which is refused, so it returns 1.
    host.hasPrinter = false;
    host.collectAccepts = false;
    PrinterTransfers transfers(images, selection, host);
    ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
    script.expectMessage(std::string(kMsgNoPrinterSelected), ui::IDOK);
    EXPECT_EQ(transfers.Send(), 1);
    EXPECT_EQ(host.printerSwitches, 1);
    EXPECT_EQ(host.portChecks.size(), 1U) << "goes on after the printer switch";
}

TEST(FactoryCommand, ShowsFactorySettingsOverTheTransferImage) {
    CSelectPrinterDlg selection;
    SettingsImageSet images;
    images.m_imageCurrent = SampleImage();
    images.m_imageSaved = SampleImage();
    images.m_imagePrinter = SampleImage();
    // DIP switch 4 is set only in the transfer image, to show which image the factory settings are
    // built over.
    images.m_imageTransfer.SetParam(TG_dipSwitch4, 1);
    paneltest::TestTransferHost host;
    PrinterTransfers transfers(images, selection, host);
    ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });

    // Cancelling the question changes nothing and shows no images.
    script.expectMessage(std::string(kMsgAskFactory), ui::IDCANCEL);
    transfers.Factory();
    EXPECT_EQ(images.m_imageCurrent, SampleImage());
    EXPECT_EQ(host.imagesShown, 0);

    script.expectMessage(std::string(kMsgAskFactory), ui::IDOK);
    script.expectMessage(std::string(kMsgFactoryShown), ui::IDOK);
    transfers.Factory();
    SettingsImage factory;
    // The expected image also starts with DIP switch 4 on. Since it must equal the result,
    // BuildFactoryImage keeps that state from the image it is built over.
    factory.SetParam(TG_dipSwitch4, 1);
    BuildFactoryImage(factory);
    EXPECT_EQ(images.m_imageCurrent, factory);
    EXPECT_EQ(images.m_imagePrinter, SampleImage());
    EXPECT_EQ(images.m_imageSaved, SampleImage());
    // Only the current image takes the factory settings. The printer reference and the saved image
    // keep the sample, so the forms now count as changed against the printer.
    EXPECT_TRUE(images.ChangedAgainstPrinter());
    EXPECT_EQ(host.imagesShown, 1);
    EXPECT_EQ(host.tabsShown, std::vector<int>{0});
}
