// SPDX-License-Identifier: Apache-2.0
#include "ui/ApplicationSetup.h"

#include "DeferredIconStyle.h"
#include "JapaneseFallbackTranslator.h"
#include "ui/FontMapping.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool setUpApplication(QApplication& app, const FontSpec& dialogFontSpec) {
    QApplication::setStyle(new DeferredIconStyle());
    app.setFont(dialogFont(dialogFontSpec));
    // Numbers, dates and sizes in the toolkit's dialogs are written the
    // Japanese way whatever the system's locale is, like every text.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Asked last: only for the words the toolkit's catalogue lacks.
    QApplication::installTranslator(new JapaneseFallbackTranslator(&app));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

}  // namespace ui
