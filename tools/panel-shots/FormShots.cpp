// SPDX-License-Identifier: Apache-2.0
#include "FormShots.h"

#include "BuildFactoryImage.h"
#include "DipSwitchBitmaps.h"
#include "FormResource.h"
#include "PanelForms.h"
#include "tglink.h"
#include "ui/WidgetRenderer.h"

#include <QDialog>

#include <cstdio>

namespace {

SettingsImage FactoryImage() {
    SettingsImage image;
    BuildFactoryImage(image);
    return image;
}

// Buttons off the first choice, adjustments of both signs, an address, and
// DIP switches ON, OFF and unknown.
SettingsImage SampleImage() {
    // The sample starts from the factory image, so every slot not written below keeps its factory
    // value.
    SettingsImage image = FactoryImage();
    // Parameter slots 0 to 9 receive the DIP switch values listed in this array.
    const std::int32_t dipSwitches[10] = {1, 0, 1, 1, 0, 3, 1, 0, 1, -1};
    for (int i = 0; i < 10; ++i) {
        image.SetParam(i, dipSwitches[i]);
    }
    // These 19 values go into consecutive parameter slots, starting at TG_wireBreakErrorAtPowerOn.
    const std::int32_t params[19] = {1, 0, 1, 1, 0, 2, 1, 0, 1, 1, 0, 1, 1, 0, 2, 1, 1, 2, 1};
    for (int i = 0; i < 19; ++i) {
        image.SetParam(TG_wireBreakErrorAtPowerOn + i, params[i]);
    }
    // Adjustment slots 0 to 7 get negative, zero and positive values.
    const std::int32_t adjust[8] = {-3, 10, -35, 57, 0, 99, -1, 1057};
    for (int i = 0; i < 8; ++i) {
        image.SetAdjust(i, adjust[i]);
    }
    image.SetAddressOctets(TG_ipAddress, {192, 168, 1, 200});
    image.SetAddressOctets(TG_subnetMask, {255, 255, 255, 0});
    image.SetAddressOctets(TG_gateway, {192, 168, 1, 1});
    image.SetAddressValue(TG_dhcpBootp, 1);
    image.SetAddressValue(TG_rarp, 0);
    image.SetAddressValue(TG_port, 9100);
    return image;
}

// Pairs the name part of the file name with the form page that is drawn.
struct Shot {
    const char* name;
    ui::Dialog* page;
};

}  // namespace

void ShootForms(const QDir& folder, const std::function<void(const std::string&)>& report) {
    // On success the path is printed; otherwise a failure message goes to report and the remaining
    // pictures are still drawn.
    auto write = [&](QWidget& widget, const QString& path) {
        if (ui::renderToPng(widget, path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            report("cannot write " + path.toStdString());
        }
    };
    PanelForms forms;
    QWidget parent;
    // The forms are created before any image is shown or page rendered.
    forms.Create(&parent);
    const Shot shots[] = {{"param", &forms.m_formParam},
                          {"param2", &forms.m_formParam2},
                          {"adjust", &forms.m_formSet},
                          {"ip", &forms.m_formIp},
                          {"dipsw", &forms.m_formDipsw}};
    const std::pair<const char*, SettingsImage> images[] = {{"factory", FactoryImage()},
                                                            {"sample", SampleImage()}};
    // Each image is shown once through forms.Set(), and then all five pages are drawn with it. A
    // page with template id N named "param" therefore gives N-param-factory.png and then
    // N-param-sample.png.
    for (const auto& [imageName, image] : images) {
        forms.Set().ShowImage(image);
        for (const Shot& shot : shots) {
            const QString file = QStringLiteral("%1-%2-%3.png")
                                     .arg(shot.page->templateId())
                                     .arg(QLatin1String(shot.name), QLatin1String(imageName));
            write(*shot.page->window(), folder.filePath(file));
        }
    }
    // The DIP switch bitmaps are saved directly as images named bitmap-<resource id>.png. They are
    // not drawn through a widget.
    for (const int id : {IDB_DIPSW_BACKGROUND, IDB_DIPSW_ON, IDB_DIPSW_OFF}) {
        const QString path = folder.filePath(QStringLiteral("bitmap-%1.png").arg(id));
        if (LoadDipSwitchBitmap(id).save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            report("cannot write " + path.toStdString());
        }
    }
}
