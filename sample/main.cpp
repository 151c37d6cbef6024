// SPDX-License-Identifier: Apache-2.0
// densample: reads and changes the direct-thermal print density adjustment of
// the printer "KVT Tagstamper T4103" through TGLINK.
#include "CDensampleApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return CDensampleApp(application).Run();
}
