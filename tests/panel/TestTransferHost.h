// SPDX-License-Identifier: Apache-2.0
// A main window stand-in for the printer transfers: records what the
// transfers ask of it.
#pragma once

#include "TransferHost.h"

#include <vector>

namespace paneltest {

class TestTransferHost : public TransferHost {
public:
    bool CollectImage(bool portCheck) override {
        portChecks.push_back(portCheck);
        return collectAccepts;
    }
    void ShowImage() override { ++imagesShown; }
    void ShowTab(int index) override { tabsShown.push_back(index); }
    bool HasPrinter() const override { return hasPrinter; }
    void SwitchPrinter() override { ++printerSwitches; }
    void CloseWindow() override { ++windowCloses; }
    void DataCheck() override { ++dataChecks; }

    // What the host answers.
    bool collectAccepts = true;
    bool hasPrinter = true;

    // What it was asked.
    std::vector<bool> portChecks;  // one per CollectImage
    int imagesShown = 0;
    std::vector<int> tabsShown;
    int printerSwitches = 0;
    int windowCloses = 0;
    int dataChecks = 0;
};

}  // namespace paneltest
