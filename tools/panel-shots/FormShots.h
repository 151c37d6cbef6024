// SPDX-License-Identifier: Apache-2.0
// FormShots.h - pictures of the five settings forms.
#pragma once

#include <QDir>

#include <functional>
#include <string>

// Renders each form into folder twice: "<template id>-<name>-factory.png"
// with the factory settings and "<template id>-<name>-sample.png" with a
// sample image that selects other buttons and has the DIP switches mixed
// ON, OFF and unknown; also the three DIP switch bitmaps. Prints each path;
// failures go to report.
void ShootForms(const QDir& folder, const std::function<void(const std::string&)>& report);
