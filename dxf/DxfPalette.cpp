/*
 * Turns colour numbers into colours and back through one table, filled on first use; the way back
 * searches it and remembers its answers per thread, so needs no lock.
 */
#include "dxf/DxfPalette.h"

#include <dxflib/dl_codes.h>

#include <QHash>

#include <array>

namespace DxfPalette {

namespace {

const std::array<QRgb, 256> &table()
{
    static const std::array<QRgb, 256> colours = [] {
        std::array<QRgb, 256> t{};
        t[0] = qRgb(0, 0, 0);
        for (int i = 1; i < 256; ++i)
            t[size_t(i)] = qRgb(int(dxfColors[i][0] * 255), int(dxfColors[i][1] * 255), int(dxfColors[i][2] * 255));
        return t;
    }();
    return colours;
}

} // namespace

QColor color(int index)
{
    if (index < 0 || index > 255)
        index = 255;
    return QColor(table()[size_t(index)]);
}

int nearestIndex(const QColor &wanted)
{
    // A drawing has few colours and many entities: each colour is looked up once.
    static thread_local QHash<QRgb, int> known;
    // The alpha is dropped here: colours that differ only in transparency share one answer.
    const QRgb key = wanted.rgb();
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return found.value();
    int best = 0;
    long bestDistance = -1;
    // Black stops at 0 with distance 0, as a later equal entry does not replace it.
    for (int i = 0; i < 255; ++i) {
        const QRgb c = table()[size_t(i)];
        const long dr = qRed(c) - qRed(key);
        const long dg = qGreen(c) - qGreen(key);
        const long db = qBlue(c) - qBlue(key);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    // Once 4096 colours are kept, further ones are searched for on every call, which bounds the
    // memory.
    if (known.size() < 4096)
        known.insert(key, best);
    return best;
}

} // namespace DxfPalette
