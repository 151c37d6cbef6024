// SPDX-License-Identifier: Apache-2.0
// WindowShownReporter: ends a start-up probe the moment a top-level window
// with the given title is first shown, after writing "shown" to stdout, so
// the benchmark times a program's start up to its first window.
#pragma once

#include <QObject>
#include <QString>

class WindowShownReporter : public QObject {
public:
    explicit WindowShownReporter(QString title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_title;
};
