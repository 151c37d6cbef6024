// SPDX-License-Identifier: Apache-2.0
// tgpanel-bench-send: the remote panel's send of all three records to a
// network printer (the simulator on 127.0.0.1) - the send command of the
// main window: collecting the forms, the choice dialog, loading the link
// library, the three sets, the read-back and its comparison, the reset and
// the result message - alternating with the same library calls made from C
// (load, look up, set, read back and compare, reset, unload). Prints the
// median of both and their ratio.
//
// What the panel's figure holds and what it leaves out: the choice dialog
// is built and initialised as for the user, but not painted (offscreen),
// and the user's answers come from a script at once, so no thinking time
// is counted; the two message boxes (the address question and the result)
// are answered by the script without being built. The part from the
// user's choice on (the OK of the choice dialog) to the end of the command
// is printed as well.
//
//   tgpanel-bench-send [ROUNDS]     (default 300 rounds)
#include "CPanelApp.h"
#include "CPanelDlg.h"
#include "MainWindowResource.h"
#include "PanelMessages.h"
#include "TransferMessages.h"
#include "bench_timing.h"
#include "library_loader.h"
#include "resource.h"
#include "send_from_c.h"
#include "sim_process.h"
#include "temporary_directory.h"
#include "temporary_spool_root.h"
#include "ui/IpAddressControl.h"
#include "ui/UiScript.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using tgbench::Clock;
using tgbench::median;
using tgbench::milliseconds;
using tgbench::millisecondsOf;
constexpr double kGoal = 1.1;

// The file the panel's loader finds for "TGLINK.dll", for the C calls.
std::string linkLibraryFile() {
    char file[PATH_MAX] = "";
    if (winload::HMODULE module = winload::LoadLibraryA("TGLINK.dll")) {
        winload::GetModuleFileNameA(module, file, sizeof file);
        winload::FreeLibrary(module);
    }
    return file;
}

class SendBench {
public:
    SendBench(int rounds, const tgtest::SimProcess& sim) : m_rounds(rounds), m_port(sim.port()) {
        m_target.connectionKind = TG_CONNECTION_NETWORK;
        const std::uint8_t loopback[4] = {127, 0, 0, 1};
        std::copy(std::begin(loopback), std::end(loopback), m_target.ipAddress);
        m_target.port = static_cast<std::uint32_t>(m_port);
    }

    // Runs the panel's start-up on the network printer, then the rounds in
    // its main window; false when anything failed.
    bool Run(CPanelApp& app) {
        m_script.expectMessage(std::string(kMsgNoAddressStore), ui::IDOK);
        const int port = m_port;
        m_script.expectModal(IDD_NET_ADDRESS, [port](ui::Dialog& dlg) {
            dlg.GetDlgItemAs<ui::IpAddressControl>(IDC_NET_IP_ADDRESS)->SetAddress({127, 0, 0, 1});
            dlg.SetDlgItemText(IDC_NET_PORT_NUMBER, std::to_string(port));
            dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click();
        });
        m_script.expectModal<CPanelDlg>(IDD_PANEL, [this](CPanelDlg& dlg) {
            Rounds(dlg);
            dlg.OnAppExit();
        });
        app.InitInstance();
        return !m_failed && m_panel.size() == static_cast<std::size_t>(m_rounds);
    }

    void Print() const {
        const double panel = median(m_panel);
        const double afterChoice = median(m_afterChoice);
        const double fromC = median(m_fromC);
        std::printf("panel send of all three records    %8.3f ms\n", panel);
        std::printf("  of it from the user's choice on  %8.3f ms (%.3f of the C calls)\n", afterChoice,
                    afterChoice / fromC);
        std::printf("the same library calls from C      %8.3f ms\n", fromC);
        std::printf("ratio: %.3f (target: at most %.1f)\n", panel / fromC, kGoal);
    }

private:
    void Rounds(CPanelDlg& dlg) {
        const SettingsImage& image = dlg.m_images.m_imageCurrent;
        const SettingsImage::ParamRecord param = image.GetParamRecord();
        const SettingsImage::AdjustRecord adjust = image.GetAdjustRecord();
        const SettingsImage::AddressRecord address = image.GetAddressRecord();
        const std::string library = linkLibraryFile();
        m_panel.reserve(static_cast<std::size_t>(m_rounds));
        m_afterChoice.reserve(static_cast<std::size_t>(m_rounds));
        m_fromC.reserve(static_cast<std::size_t>(m_rounds));
        for (int round = 0; round < m_rounds && !m_failed; ++round) {
            // A script of the round's own, so that its record of what was
            // shown stays one send long instead of growing over the run.
            ui::UiScript script(Reporter());
            ExpectSendOfAll(script);
            const Clock::time_point start = Clock::now();
            const int panelResult = dlg.OnSend();
            const Clock::time_point end = Clock::now();
            m_panel.push_back(milliseconds(end - start));
            m_afterChoice.push_back(milliseconds(end - m_chosenAt));
            int cResult = -1;
            m_fromC.push_back(millisecondsOf([&] {
                cResult = sendFromC(library.c_str(), &m_target, param.data(), adjust.data(), address.data());
            }));
            const auto& shown = script.shownMessages();
            if (panelResult != 0 || cResult != 0 || shown.empty() || shown.back().text != kMsgSentAll) {
                std::fprintf(stderr, "round %d: a send failed\n", round);
                m_failed = true;
            }
        }
    }

    void ExpectSendOfAll(ui::UiScript& script) {
        script.expectModal(IDD_SEND_SELECT, [this](ui::Dialog& choice) {
            choice.GetDlgItemAs<QRadioButton>(IDC_SEND_ALL)->click();
            m_chosenAt = Clock::now();
            choice.GetDlgItemAs<QPushButton>(ui::IDOK)->click();
        });
        script.expectMessage(std::string(kMsgAskAddressChange), ui::IDOK);
        script.expectMessage(std::string(kMsgSentAll), ui::IDOK);
    }

    ui::UiScript::FailureReporter Reporter() {
        return [this](const std::string& message) {
            std::fprintf(stderr, "unexpected: %s\n", message.c_str());
            m_failed = true;
        };
    }

    const int m_rounds;
    const int m_port;
    PrinterTarget m_target{};
    std::vector<double> m_panel;
    std::vector<double> m_afterChoice;
    std::vector<double> m_fromC;
    Clock::time_point m_chosenAt;
    bool m_failed = false;
    ui::UiScript m_script{Reporter()};
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::unsetenv("TGSPOOL_TRACE");
    const tgtest::TemporaryDirectory folder;
    // A runtime folder of the run's own: the panel's single-instance lock
    // lives there, so a panel running on the machine does not stop the run.
    const std::filesystem::path runtime = folder.path() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    QApplication application(argc, argv);
    const tgtest::SimProcess sim({}, tgtest::SimLog::Discarded);
    tgtest::SpoolRoot spool;
    spool.AddPort("IP_127.0.0.1", "標準の TCP/IP ポート", "tcp:127.0.0.1:" + std::to_string(sim.port()));
    spool.AddPrinter("KVT Tagstamper T410", "KVT Tagstamper T4103", "IP_127.0.0.1");
    // The panel keeps its address store in the current folder.
    std::filesystem::current_path(folder.path());

    std::printf("send to the simulator on 127.0.0.1:%d, median of %d interleaved rounds\n", sim.port(),
                rounds);
    SendBench bench(rounds, sim);
    CPanelApp app(application, "tgpanel-bench-send-" + std::to_string(::getpid()));
    const bool measured = bench.Run(app);
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    if (!measured) {
        return 1;
    }
    bench.Print();
    return 0;
}
