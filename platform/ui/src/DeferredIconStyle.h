// SPDX-License-Identifier: Apache-2.0
// DeferredIconStyle: the application's style. It passes everything to the
// platform's own style, except that the pictures of the extension buttons of
// menu bars and toolbars (the buttons they show only when they are too
// narrow for their menus or buttons) are read from their image files when
// first drawn instead of when each menu bar or toolbar is made. Reading those
// files loads the toolkit's image format plug-ins, which would cost every
// window with a menu bar or toolbar milliseconds before it is shown.
#pragma once

#include <QProxyStyle>

namespace ui {

class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace ui
