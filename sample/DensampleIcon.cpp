// SPDX-License-Identifier: Apache-2.0
#include "DensampleIcon.h"

QPixmap DensampleIconPicture() {
    return QPixmap(QStringLiteral(":/densample/icon128-32.xpm"));
}

QIcon DensampleIcon() {
    // The 32-pixel picture goes in first and the 16-pixel one is added to it, so the icon holds
    // both sizes.
    QIcon icon(DensampleIconPicture());
    icon.addPixmap(QPixmap(QStringLiteral(":/densample/icon128-16.xpm")));
    return icon;
}
