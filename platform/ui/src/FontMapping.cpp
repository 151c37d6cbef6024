// SPDX-License-Identifier: Apache-2.0
#include "ui/FontMapping.h"

#include <QFontMetrics>
#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace ui {
namespace {

// Faces the templates name, and the installed families that stand in for them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFaceMap{{
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS Gothic", "IPAGothic"},
}};

// Screen resolution the dialog manager sizes fonts for.
constexpr int kDialogDpi = 96;
constexpr int kPointsPerInch = 72;

}  // namespace

std::string_view mapFontFace(std::string_view face) {
    for (const auto& [named, installed] : kFaceMap) {
        if (named == face) {
            return installed;
        }
    }
    return face;
}

QFont dialogFont(const FontSpec& templateFont) {
    const std::string_view family = mapFontFace(templateFont.face);
    QFont font(QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())));
    font.setPixelSize(mulDiv(templateFont.pointSize, kDialogDpi, kPointsPerInch));
    return font;
}

// Measuring the alphabet shapes its text each time; every dialog of a program
// asks for the same few fonts, so each font is measured once per process
// (user-interface thread only, as all widgets).
DialogBaseUnits baseUnitsOf(const QFont& font) {
    static std::vector<std::pair<QString, DialogBaseUnits>> measured;
    const QString key = font.key();
    for (const auto& [measuredKey, units] : measured) {
        if (measuredKey == key) {
            return units;
        }
    }
    const QFontMetrics metrics(font);
    const int width =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const DialogBaseUnits units{horizontalBaseUnit(width), metrics.height()};
    measured.emplace_back(key, units);
    return units;
}

}  // namespace ui
