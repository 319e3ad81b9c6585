#pragma once

#include <QColor>

// The AutoCAD Color Index: the 256 colour numbers of a DXF drawing, as
// dxflib's colour table gives them (each component times 255, truncated).
namespace DxfPalette {

// Colour of an index; an index outside 0..255 (256 is "by layer") counts as 255.
QColor color(int index);
// The entry 0..254 nearest to the colour (squared RGB distance, first minimum).
int nearestIndex(const QColor &color);

} // namespace DxfPalette
