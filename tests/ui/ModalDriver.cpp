// SPDX-License-Identifier: Apache-2.0
#include "ModalDriver.h"

#include <QApplication>

#include <gtest/gtest.h>

// A zero-interval timer checks for a visible active modal widget on each turn of the event loop.
// On the first one found, it stops and calls act once with that widget. After 10000 empty turns it
// reports a failure and stops. The caller owns the timer.
std::unique_ptr<QTimer> onNextModal(std::function<void(QWidget& modal)> act) {
    constexpr int kMaxTurns = 10000;
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(0);
    // The lambda keeps a raw pointer because the unique_ptr itself is handed to the caller.
    QTimer* self = timer.get();
    QObject::connect(self, &QTimer::timeout, [self, act = std::move(act), turns = 0]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            if (++turns > kMaxTurns) {
                ADD_FAILURE() << "no modal window appeared";
                self->stop();
            }
            return;
        }
        // Stopping before act keeps nested loops run by act from firing this check again.
        self->stop();
        act(*modal);
    });
    timer->start();
    return timer;
}
