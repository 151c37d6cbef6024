// SPDX-License-Identifier: Apache-2.0
// The accessibility tree as the desktop's accessibility bus carries it to a
// screen reader: a parameter page, the network address dialog and a window
// with a toolbar and a status bar are shown on a real display, and a walker
// process reads them back over the bus. Run by run_on_bus.sh inside a private
// D-Bus session and X server; skipped when started without them.
#include "FormTemplates.h"
#include "PanelTemplates.h"
#include "ui/Dialog.h"
#include "ui/StatusBarCtrl.h"
#include "ui/ToolBarCtrl.h"

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int kWalkerSeconds = 60;

// The walker's lines for this process; empty when it failed.
QStringList treeOnTheBus() {
    QProcess walker;
    walker.setProgram(qEnvironmentVariable("TG_PYTHON", QStringLiteral("python3")));
    walker.setArguments(
        {QStringLiteral(TG_ATSPI_TREE_SCRIPT), QString::number(QCoreApplication::applicationPid())});
    QEventLoop loop;
    QObject::connect(&walker, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&walker, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kWalkerSeconds * 1000, &loop, &QEventLoop::quit);
    walker.start();
    loop.exec();
    if (walker.state() != QProcess::NotRunning) {
        walker.kill();
        walker.waitForFinished();
        ADD_FAILURE() << "the walker did not finish";
        return {};
    }
    const QString errors = QString::fromUtf8(walker.readAllStandardError());
    if (walker.exitStatus() != QProcess::NormalExit || walker.exitCode() != 0) {
        ADD_FAILURE() << "walker exit " << walker.exitCode() << ": " << errors.toStdString();
        return {};
    }
    QStringList lines;
    for (const QString& line :
         QString::fromUtf8(walker.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        lines << line.trimmed();
    }
    return lines;
}

TEST(BusTree, ScreenReaderSeesRadioButtonsWithTheirGroupNamedFieldsAndBars) {
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        GTEST_SKIP() << "needs an X display and a D-Bus session (see run_on_bus.sh)";
    }
    ui::Dialog page(ParamFormTemplate());
    ASSERT_TRUE(page.Create(nullptr));
    page.window()->show();
    ui::Dialog address(NetAddressTemplate());
    ASSERT_TRUE(address.Create(nullptr));
    ui::StatusBarCtrl status;
    status.Create(address, 59393);
    status.SetText(0, "準備完了");
    ui::ToolBarCtrl tools;
    tools.Create(address, 59392);
    address.window()->show();

    // The toolkit joins the bus when first asked whether anyone listens.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, kWalkerSeconds * 1000))
        << "the toolkit did not join the accessibility bus";
    const QStringList tree = treeOnTheBus();
    for (const QString& line : tree) {
        std::printf("%s\n", line.toUtf8().constData());
    }
    const QString expected[] = {
        "radio button|あり(A)|電源ON時の断線エラー表示",
        "radio button|なし(B)|電源ON時の断線エラー表示",
        "radio button|3ips(K)|バックフィード速度",
        "panel|電源ON時の断線エラー表示|",
        "panel|IPアドレス|",
        "text|IPアドレス|第1フィールド",
        "text|ソケット通信ポート番号|",
        "status bar||",
        "label|準備完了|",
        "tool bar||",
        "button menu|その他のボタン|",
    };
    for (const QString& line : expected) {
        EXPECT_TRUE(tree.contains(line)) << line.toStdString();
    }
    for (const QString& line : tree) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("check box|"))) << line.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
