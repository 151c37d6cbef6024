// SPDX-License-Identifier: Apache-2.0
#include "WindowShownReporter.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

WindowShownReporter::WindowShownReporter(QString title) : m_title(std::move(title)) {
    // Watches the events of every object in the application, so a window created after this
    // reporter is still seen.
    qApp->installEventFilter(this);
}

bool WindowShownReporter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->isWindow() && widget->windowTitle() == m_title) {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            // _Exit ends the process without running destructors or atexit handlers, so stdout
            // must be flushed first for the line to reach the pipe.
            std::_Exit(0);
        }
    }
    // Never consumes an event, so all events still reach their targets.
    return false;
}
