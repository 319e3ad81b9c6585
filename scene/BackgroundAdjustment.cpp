/*
 * Looks single levels up, or maps whole pictures, through tables that ImageLevels supplies, and
 * keeps no state of its own.
 */
#include "scene/BackgroundAdjustment.h"

#include "imaging/ImageLevels.h"

int BackgroundAdjustment::brightnessLevel(int level, int brightness)
{
    // Clamped first, so level 300 reads entry 255 and -5 reads entry 0, never outside the table.
    return ImageLevels::brightnessTable(brightness)[size_t(qBound(0, level, 255))];
}

int BackgroundAdjustment::contrastLevel(int level, int contrast)
{
    return ImageLevels::contrastTable(contrast)[size_t(qBound(0, level, 255))];
}

QImage BackgroundAdjustment::brightnessAndContrast(const QImage &picture, int brightness, int contrast)
{
    if (picture.isNull())
        return picture;
    // One pass over the pixels with both tables chained: the preview follows the slider.
    return ImageLevels::apply(picture, ImageLevels::chain(ImageLevels::brightnessTable(brightness),
                                                          ImageLevels::contrastTable(contrast)));
}
