// SPDX-License-Identifier: Apache-2.0
#pragma once
// An image list: a strip of equally wide images side by side in one bitmap,
// cut into its images, with one colour of the strip made transparent (the
// light grey that button images are drawn on, for instance). Used for the
// pictures of toolbar buttons and tabs.

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <optional>
#include <vector>

namespace ui {

// Cuts strip into images of imageWidth pixels (as high as the strip), from
// the left; a last piece narrower than imageWidth is dropped. Pixels of the
// colour transparent become fully transparent. No images for a null strip or
// a width below 1.
std::vector<QImage> cutImageStrip(const QImage& strip, int imageWidth, std::optional<QColor> transparent);

// The same as pixmaps, ready for icons.
std::vector<QPixmap> imageListFromStrip(const QPixmap& strip, int imageWidth,
                                        std::optional<QColor> transparent);

}  // namespace ui
