// SPDX-License-Identifier: Apache-2.0
#include "ui/ApplicationSetup.h"

#include "DeferredIconStyle.h"
#include "ui/FontMapping.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

bool setUpApplication(QApplication& app, const FontSpec& dialogFontSpec) {
    QApplication::setStyle(new DeferredIconStyle());
    app.setFont(dialogFont(dialogFontSpec));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

}  // namespace ui
