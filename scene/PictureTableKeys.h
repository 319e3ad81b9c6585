#pragma once

#include "formats/ImageTextKeys.h"

class QByteArray;
class QImage;
class QImageWriter;
class MeasurementTableModel;

// The measurement table among a picture's text keys: "rowCount",
// "columnCount" and one key per cell (see ImageTextKeys::cellKey), after the
// picture's own keys.
class PictureTableKeys
{
public:
    using Description = ImageTextKeys::Description;
    using Keys = ImageTextKeys::Keys;

    static Keys tableKeys(const MeasurementTableModel *table);
    // What saveTable writes: the description, then the merged table's keys.
    static Keys savedKeys(const Description &description, const MeasurementTableModel *table);

    // The picture's own keys, then the measurement table's when it has rows.
    // Counting rows of one tool are merged into one first (in the picture's
    // copy of the table).
    static void saveTable(QImageWriter &writer, const Description &description, MeasurementTableModel *table);
    // "rowCount", "columnCount" and the cell keys of the table as it stands.
    static void writeTable(QImageWriter &writer, const MeasurementTableModel *table);
    // Rows with the unit "pcs" and the same tool become one row with their total.
    static void mergeCountingRows(MeasurementTableModel *table);

    // Appends the stored rows (every cell a text); returns how many.
    static int readTable(const QImage &image, MeasurementTableModel *table);
    // The same for a picture whose cell keys were kept apart (null: among its keys).
    static int readTable(const QImage &image, const ImageTextKeys::StoredCells *cells, MeasurementTableModel *table);

    // Whether the keys of this table fit a picture format: no more rows than
    // a reader lists, and keys the format can hold (ImageTextKeys::fitsFormat).
    static bool fitsFormat(const Description &description, const MeasurementTableModel *table, const QByteArray &format);
};
