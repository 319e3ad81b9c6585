/*
 * Converts between the measurement table and a picture's text keys. A save lists the description
 * keys first, then those of a merged copy of the table, and hands them to the image writer; a load
 * collects the cell texts into one block with starts and lengths and appends all rows at once. The
 * format check builds its keys the same way but without merging.
 */
#include "scene/PictureTableKeys.h"

#include "scene/MeasurementTableModel.h"

#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <cmath>
#include <vector>

namespace {

const QString countingUnit = QStringLiteral("pcs");
const int columns = 4;

// A count as the merge adds it: a number rounded (halves away from zero), a
// text its value when it is a whole decimal number, else 0.
qlonglong countOf(const QVariant &data)
{
    // An empty cell counts as 0, so it leaves the total unchanged.
    if (!data.isValid())
        return 0;
    if (data.userType() == QMetaType::Double || data.userType() == QMetaType::Int) {
        const double v = data.toDouble();
        // Rounding an infinite or NaN value has no defined result, so those count as 0; 2.5 counts
        // as 3.
        return std::isfinite(v) ? qlonglong(std::llround(v)) : 0;
    }
    bool ok = false;
    // The text "3" counts as 3, but "3.0" is no whole decimal number and counts as 0.
    const qlonglong v = data.toString().toLongLong(&ok, 10);
    return ok ? v : 0;
}

// The value column is stored as a number even when the cell holds text; a text that does not parse
// is written as zero.
QString valueText(const QVariant &data)
{
    bool ok = false;
    double v = 0;
    if (data.userType() == QMetaType::Double || data.userType() == QMetaType::Int)
        v = data.toDouble(&ok);
    else
        v = QLocale::c().toDouble(data.toString().trimmed(), &ok);
    return ImageTextKeys::number(ok ? v : 0.0);
}

} // namespace

bool PictureTableKeys::fitsFormat(const Description &d, const MeasurementTableModel *table, const QByteArray &format)
{
    // Tested first, so no keys are built for a table that is too long. The rows are counted
    // unmerged; merging can only lower their number.
    if (table && table->rowCount() > ImageTextKeys::maxRows)
        return false;
    Keys keys = ImageTextKeys::descriptionKeys(d);
    if (table && table->hasCell(0, 0))
        keys += tableKeys(table);
    return ImageTextKeys::fitsFormat(keys, format);
}

void PictureTableKeys::mergeCountingRows(MeasurementTableModel *table)
{
    // Both loops ask for the row count anew, since merging removes rows as they run.
    for (int b = 0; b < table->rowCount() - 1; ++b) {
        if (table->text(b, 3) != countingUnit)
            continue;
        const QString tool = table->text(b, 0);
        // The index moves on only when nothing was removed, because a removal shifts the next row
        // into this place. Counts A 2, B 1, A 3 end as A 5, B 1, with the total in the first row
        // of the tool.
        for (int a = b + 1; a < table->rowCount();) {
            if (table->text(a, 0) != tool || table->text(a, 3) != countingUnit) {
                ++a;
                continue;
            }
            const qlonglong sum = countOf(table->cell(b, 2)) + countOf(table->cell(a, 2));
            // The total is stored as a text of digits, which countOf reads back when a further row
            // joins it.
            table->setCell(b, 2, QString::number(sum));
            table->removeRows(a, 1);
        }
    }
}

PictureTableKeys::Keys PictureTableKeys::savedKeys(const Description &description, const MeasurementTableModel *table)
{
    Keys keys = ImageTextKeys::descriptionKeys(description);
    if (!table || !table->hasCell(0, 0))
        return keys;
    // The picture gets the merged counts; the table on screen keeps the rows
    // loaded with the picture apart from the counting items' own rows, or the
    // items' counts would be added to the stored ones again at every save.
    MeasurementTableModel merged;
    merged.copyFrom(*table);
    if (merged.rowCount() > 1)
        mergeCountingRows(&merged);
    return keys + tableKeys(&merged);
}

// The writer takes texts only before it writes the picture, so this call must come first. A null
// table leaves the description alone.
void PictureTableKeys::saveTable(QImageWriter &writer, const Description &description, MeasurementTableModel *table)
{
    for (const auto &[key, value] : savedKeys(description, table))
        writer.setText(key, value);
}

PictureTableKeys::Keys PictureTableKeys::tableKeys(const MeasurementTableModel *table)
{
    Keys keys{{QStringLiteral("rowCount"), QString::number(table->rowCount())},
              {QStringLiteral("columnCount"), QString::number(table->columnCount())}};
    // Room for the most keys possible: 3 rows of 4 columns need 2 + 12 = 14, fewer when cells are
    // empty.
    keys.reserve(2 + table->rowCount() * table->columnCount());
    for (int i = 0; i < table->rowCount(); ++i) {
        // The side file's end mark is not stored, though rowCount counts it.
        if (table->isSeparator(i))
            continue;
        for (int j = 0; j < table->columnCount(); ++j) {
            if (!table->hasCell(i, j))
                continue;
            const QVariant cell = table->cell(i, j);
            // The key carries the row's index in the table, so skipped rows leave a gap in the
            // numbering and later rows keep their places.
            keys.append({ImageTextKeys::cellKey(i, j), j == 2 ? valueText(cell) : cell.toString()});
        }
    }
    return keys;
}

// Unlike saveTable this neither merges nor adds a description, and the table must not be null.
void PictureTableKeys::writeTable(QImageWriter &writer, const MeasurementTableModel *table)
{
    for (const auto &[key, value] : tableKeys(table))
        writer.setText(key, value);
}

int PictureTableKeys::readTable(const QImage &image, MeasurementTableModel *table)
{
    return readTable(image, nullptr, table);
}

int PictureTableKeys::readTable(const QImage &image, const ImageTextKeys::StoredCells *cells, MeasurementTableModel *table)
{
    const int n = ImageTextKeys::storedRowCount(image, cells);
    if (cells) {
        // The texts stay in the block they were read into.
        table->appendTextRows(cells->block(), cells->starts(), cells->lengths(), n);
        return n;
    }
    QString block;
    std::vector<int> starts;
    std::vector<int> lengths;
    starts.reserve(size_t(n) * columns);
    lengths.reserve(size_t(n) * columns);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < columns; ++j) {
            const QString text = image.text(ImageTextKeys::cellKey(i, j));
            // Cells are listed row by row, so row 2, column 1 is entry 2 * 4 + 1 = 9. A missing
            // key still takes an entry, of length 0, or later cells would slip into the wrong
            // columns.
            starts.push_back(block.size());
            lengths.push_back(text.size());
            block += text;
        }
    }
    table->appendTextRows(block, starts, lengths, n);
    return n;
}
