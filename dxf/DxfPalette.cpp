#include "dxf/DxfPalette.h"

#include <dxflib/dl_codes.h>

namespace DxfPalette {

QColor color(int index)
{
    if (index < 0 || index > 255)
        index = 255;
    if (index == 0)
        return QColor(0, 0, 0);
    return QColor(int(dxfColors[index][0] * 255), int(dxfColors[index][1] * 255), int(dxfColors[index][2] * 255));
}

int nearestIndex(const QColor &wanted)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 255; ++i) {
        const QColor c = color(i);
        const long dr = c.red() - wanted.red();
        const long dg = c.green() - wanted.green();
        const long db = c.blue() - wanted.blue();
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace DxfPalette
