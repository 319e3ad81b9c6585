#include "scene/ImageTextKeys.h"

#include "scene/MeasurementTable.h"

#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QRegularExpression>
#include <QTableWidget>
#include <cmath>

namespace {

const QString countingUnit = QStringLiteral("pcs");
const int columns = 4;

// A count as the merge adds it: a number rounded (halves away from zero), a
// text its value when it is a whole decimal number, else 0.
qlonglong countOf(const QTableWidgetItem *item)
{
    if (!item)
        return 0;
    const QVariant data = item->data(Qt::DisplayRole);
    if (data.userType() == QMetaType::Double || data.userType() == QMetaType::Int) {
        const double v = data.toDouble();
        return std::isfinite(v) ? qlonglong(std::llround(v)) : 0;
    }
    bool ok = false;
    const qlonglong v = data.toString().toLongLong(&ok, 10);
    return ok ? v : 0;
}

QString valueText(const QTableWidgetItem *item)
{
    if (!item)
        return QString();
    const QVariant data = item->data(Qt::DisplayRole);
    bool ok = false;
    double v = 0;
    if (data.userType() == QMetaType::Double || data.userType() == QMetaType::Int)
        v = data.toDouble(&ok);
    else
        v = QLocale::c().toDouble(data.toString().trimmed(), &ok);
    return ImageTextKeys::number(ok ? v : 0.0);
}

} // namespace

QString ImageTextKeys::cellKey(int row, int column)
{
    return QString::number(row) + QString::number(column);
}

QString ImageTextKeys::number(double value)
{
    return QString::number(value, 'g', 6);
}

void ImageTextKeys::writeDescription(QImageWriter &writer, const Description &d)
{
    writer.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
    writer.setText(QStringLiteral("Device"), d.device);
    writer.setText(QStringLiteral("Format"), QString::number(d.frameWidth) + QLatin1Char('x') + QString::number(d.frameHeight));
    writer.setText(QStringLiteral("Magnification"), d.magnification);
    writer.setText(QStringLiteral("Calibration"), number(d.calibration));
    writer.setText(QStringLiteral("Unit"), d.unit);
    writer.setText(QStringLiteral("Comments"), QString());
    if (!d.screenMagnification.isNull())
        writer.setText(QStringLiteral("ScreenMagnification"), d.screenMagnification);
}

void ImageTextKeys::mergeCountingRows(QTableWidget *table)
{
    for (int b = 0; b < table->rowCount() - 1; ++b) {
        if (MeasurementTable::text(table, b, 3) != countingUnit)
            continue;
        const QString tool = MeasurementTable::text(table, b, 0);
        for (int a = b + 1; a < table->rowCount();) {
            if (MeasurementTable::text(table, a, 0) != tool || MeasurementTable::text(table, a, 3) != countingUnit) {
                ++a;
                continue;
            }
            const qlonglong sum = countOf(table->item(b, 2)) + countOf(table->item(a, 2));
            table->setItem(b, 2, MeasurementTable::cell(QString::number(sum)));
            table->removeRow(a);
        }
    }
}

void ImageTextKeys::saveTable(QImageWriter &writer, const Description &description, QTableWidget *table)
{
    writeDescription(writer, description);
    if (!table || !table->item(0, 0))
        return;
    if (table->rowCount() > 1)
        mergeCountingRows(table);
    writer.setText(QStringLiteral("rowCount"), QString::number(table->rowCount()));
    writer.setText(QStringLiteral("columnCount"), QString::number(table->columnCount()));
    for (int i = 0; i < table->rowCount(); ++i) {
        // The side file's end mark is not stored, though rowCount counts it.
        if (MeasurementTable::isSeparatorRow(table, i))
            continue;
        for (int j = 0; j < table->columnCount(); ++j) {
            const QTableWidgetItem *item = table->item(i, j);
            if (!item)
                continue;
            writer.setText(cellKey(i, j), j == 2 ? valueText(item) : item->text());
        }
    }
}

bool ImageTextKeys::isSaved(const QImage &image)
{
    return !image.text(QStringLiteral("SaveFlag")).isEmpty();
}

int ImageTextKeys::storedRowCount(const QImage &image)
{
    bool ok = false;
    const qlonglong stated = image.text(QStringLiteral("rowCount")).trimmed().toLongLong(&ok);
    if (!ok || stated <= 0)
        return 0;
    // Rows past the last stored cell would be empty: a count from a picture
    // made elsewhere must not make the table (or a report) grow without end.
    static const QRegularExpression cell(QStringLiteral("^([0-9]+)([0-3])$"));
    int lastRow = -1;
    const QStringList keys = image.textKeys();
    for (const QString &key : keys) {
        const QRegularExpressionMatch m = cell.match(key);
        if (m.hasMatch() && m.capturedLength(1) <= 5)
            lastRow = std::max(lastRow, m.captured(1).toInt());
    }
    return int(std::min<qlonglong>({stated, qlonglong(lastRow) + 1, qlonglong(maxRows)}));
}

int ImageTextKeys::readTable(const QImage &image, QTableWidget *table)
{
    const int n = storedRowCount(image);
    for (int i = 0; i < n; ++i) {
        QStringList texts;
        for (int j = 0; j < columns; ++j)
            texts << image.text(cellKey(i, j));
        MeasurementTable::appendTextRow(table, texts);
    }
    return n;
}

bool ImageTextKeys::readCalibration(const QImage &image, ImageCalibration *calibration)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(image.text(QStringLiteral("Calibration")).trimmed(), &ok);
    const QString unit = image.text(QStringLiteral("Unit"));
    if (!ok || !std::isfinite(value) || value <= 0 || unit.isEmpty()) {
        *calibration = ImageCalibration();
        return false;
    }
    calibration->calibration = value;
    calibration->unit = unit;
    return true;
}
