// SPDX-License-Identifier: Apache-2.0
#include "ui/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace ui {
namespace {

QPointer<QTextBrowser>& openWindow() {
    static QPointer<QTextBrowser> window;
    return window;
}

}  // namespace

bool HtmlHelp(const std::string& path) {
    const QString file = QString::fromLocal8Bit(path.c_str());
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        return false;
    }
    probe.close();
    // A window of its own that belongs to the modal window open now (the
    // main window runs modally): the toolkit blocks every window outside a
    // modal one, which would leave the help window without scrolling, links
    // or close box.
    QWidget* owner = QApplication::activeModalWidget();
    QPointer<QTextBrowser>& window = openWindow();
    if (window && window->parentWidget() != owner) {
        window->setParent(owner, Qt::Window);
    }
    if (!window) {
        window = new QTextBrowser(owner);
        window->setWindowFlag(Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setOpenExternalLinks(false);
        window->resize(720, 560);
    }
    window->setSource(QUrl::fromLocalFile(file), QTextDocument::HtmlResource);
    window->setWindowTitle(window->documentTitle());
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

QWidget* helpWindow() {
    return openWindow().data();
}

}  // namespace ui
