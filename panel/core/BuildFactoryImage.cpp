// SPDX-License-Identifier: Apache-2.0
#include "BuildFactoryImage.h"

// The header and tags are written first, then each group is overwritten element by element.
void BuildFactoryImage(SettingsImage& image) {
    image.WriteHeaderAndTags();
    // The range includes both ends; PrinterParam elements before TG_wireBreakErrorAtPowerOn keep
    // what the image held.
    for (int element = TG_wireBreakErrorAtPowerOn; element <= TG_mirrorPrint; ++element) {
        image.SetParam(element, 0);
    }
    for (int element = 0; element < TG_ADJUST_COUNT; ++element) {
        image.SetAdjust(element, 0);
    }
    for (int element : {TG_ipAddress, TG_subnetMask, TG_gateway}) {
        image.SetAddressOctets(element, {0, 0, 0, 0});
    }
    image.SetAddressValue(TG_dhcpBootp, 0);
    image.SetAddressValue(TG_rarp, 0);
    // The port is stored as a single value, while address, mask and gateway are set octet by
    // octet.
    image.SetAddressValue(TG_port, kFactoryPrinterPort);
}
