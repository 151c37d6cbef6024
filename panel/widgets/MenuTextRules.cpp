// SPDX-License-Identifier: Apache-2.0
#include "MenuTextRules.h"

#include <algorithm>

namespace iconmenu {
namespace {

QString LabelOf(const QString& text) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab >= 0 ? text.left(tab) : text;
}

}  // namespace

void AlignAccelerators(std::vector<QString>& texts, const std::function<int(const QString&)>& width) {
    int widest = 0;
    for (const QString& text : texts) {
        // Items without a tab count too, so a long label with no accelerator still pushes every
        // accelerator further right.
        widest = std::max(widest, width(LabelOf(text) + QLatin1Char(' ')));
    }
    for (QString& text : texts) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            continue;
        }
        QString label = text.left(tab);
        // Blanks are added one at a time. With widths Open 30, Save As 50 and a blank of 4, widest
        // is 54: Open gets six blanks (34, 38 ... 54) and Save As gets one.
        for (int labelWidth = width(label); labelWidth < widest;) {
            const QString lengthened = label + QLatin1Char(' ');
            const int lengthenedWidth = width(lengthened);
            if (lengthenedWidth <= labelWidth) {
                break;  // a font whose blank takes no room
            }
            label = lengthened;
            labelWidth = lengthenedWidth;
        }
        text = label + text.mid(tab);
    }
}

std::uint32_t FindMnemonicAnswer(QChar character, std::uint32_t flags, const std::vector<QString>& texts) {
    if ((flags & kMenuFlagPopup) == 0) {
        return 0;
    }
    // Both the key and each text are lowered, so typing S or s finds &Save and &save alike, and
    // the first match wins.
    const QString key = (QStringLiteral("&") + character).toLower();
    for (std::size_t position = 0; position < texts.size(); ++position) {
        if (texts[position].toLower().contains(key)) {
            return (kMenuCharExecute << 16) | static_cast<std::uint32_t>(position);
        }
    }
    return 0;
}

}  // namespace iconmenu
