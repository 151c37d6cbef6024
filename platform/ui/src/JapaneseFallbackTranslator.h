// SPDX-License-Identifier: Apache-2.0
#pragma once
// Japanese for the few words of the toolkit's own dialogs that its installed
// Japanese catalogue lacks (the file dialog's "Folder", for one). Installed
// before that catalogue, so that it is asked only for what the catalogue
// leaves untranslated.

#include <QTranslator>

namespace ui {

class JapaneseFallbackTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace ui
