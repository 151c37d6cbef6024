// SPDX-License-Identifier: Apache-2.0
// densample: reads and changes the direct-thermal print density adjustment of
// the printer "KVT Tagstamper T4103" through TGLINK.
#include "CDensampleApp.h"
#include "standard_options.h"
#include "ui/FontConfiguration.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr char kUsage[] =
    "usage: densample [--help | --version]\n"
    "Reads the direct-thermal print density adjustment of the spooler printer\n"
    "\"KVT Tagstamper T4103\" through the link library, lets it be changed from -10\n"
    "to 10 and sends it back.\n";

}  // namespace

int main(int argc, char* argv[]) {
    if (const auto status =
            tgprogram::answerStandardOptions({argv + 1, argv + argc}, "densample", kUsage, stdout, stderr)) {
        return *status;
    }
    ui::loadFontConfiguration();
    QApplication application(argc, argv);
    return CDensampleApp(application).Run();
}
