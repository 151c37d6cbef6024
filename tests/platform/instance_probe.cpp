// SPDX-License-Identifier: Apache-2.0
// instance-probe: a program that takes part in the single-instance rule under
// its own file name, for the tests. Prints "first NAME" when it is the running
// copy, then "raised" and ends when a later copy asks it to raise its window
// (or ends after 20 s); prints "second NAME" and ends when another copy runs.
#include "single_instance.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const std::string name = instance::ApplicationName();
    instance::SingleInstance single(name);
    if (!single.Acquire()) {
        std::printf("second %s\n", name.c_str());
        return 0;
    }
    single.SetRaiseHandler([] {
        std::printf("raised\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    std::printf("first %s\n", name.c_str());
    std::fflush(stdout);
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}
