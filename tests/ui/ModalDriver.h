// SPDX-License-Identifier: Apache-2.0
#pragma once
// Acts on the next window that runs modally, from inside its event loop, for
// tests of the real (unscripted) dialogs and boxes. Bounded: when no modal
// window appears within a fixed number of event-loop turns the test fails.

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Keep the returned timer alive until the modal call has returned.
std::unique_ptr<QTimer> onNextModal(std::function<void(QWidget& modal)> act);
