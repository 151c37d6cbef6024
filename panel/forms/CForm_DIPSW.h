// SPDX-License-Identifier: Apache-2.0
// CForm_DIPSW.h - the tab page "DIPSW状態表示": a picture of the printer's
// ten DIP switches and seven lines saying what they select. Read-only: it
// shows PrinterParam elements 0 to 9 and collects nothing.
#pragma once

#include "DipSwitchText.h"
#include "SettingsForm.h"
#include "ui/Dialog.h"

#include <QObject>

#include <memory>

class CForm_DIPSW : public ui::Dialog, public SettingsForm {
public:
    CForm_DIPSW();
    ~CForm_DIPSW() override;

    // Takes the image's PrinterParam record and redraws the page at once.
    void ShowValues(const SettingsImage& image) override;
    // Nothing: the switch states are never collected.
    void CollectValues(SettingsImage& image) override;

    bool OnInitDialog() override;

    // The switch states the page shows (all OFF until the first ShowValues).
    DipSwitchStates States() const;

private:
    class PictureHook;

    void ShowText();

    SettingsImage::ParamRecord m_param{};
    std::unique_ptr<PictureHook> m_pictureHook;
};
