#include "scene/ImageTextKeys.h"

#include "items/CalibrationRange.h"
#include "scene/MeasurementTable.h"

#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString countingUnit = QStringLiteral("pcs");
const int columns = 4;
const int jpegCommentBytes = 65533;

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

bool ImageTextKeys::fitsFormat(const Description &d, const QTableWidget *table, const QByteArray &format)
{
    if (table && table->rowCount() > maxRows)
        return false;
    if (format.toLower() != "jpeg" && format.toLower() != "jpg")
        return true;
    // Each key is one comment segment "key: value" of at most 65,533 bytes.
    const auto fits = [](const QString &key, const QString &value) {
        return key.toUtf8().size() + 2 + value.toUtf8().size() <= jpegCommentBytes;
    };
    for (const auto &[key, value] : {std::pair<QString, QString>{QStringLiteral("Device"), d.device},
                                     {QStringLiteral("Magnification"), d.magnification},
                                     {QStringLiteral("Unit"), d.unit},
                                     {QStringLiteral("ScreenMagnification"), d.screenMagnification}})
        if (!fits(key, value))
            return false;
    if (!table)
        return true;
    for (int i = 0; i < table->rowCount(); ++i)
        for (int j = 0; j < table->columnCount(); ++j)
            if (const QTableWidgetItem *item = table->item(i, j); item && !fits(cellKey(i, j), item->text()))
                return false;
    return true;
}

QMap<QString, QString> ImageTextKeys::pngTexts(const QByteArray &png)
{
    QMap<QString, QString> texts;
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(signature))
        return texts;
    const auto be32 = [&png](qsizetype at) {
        const auto *b = reinterpret_cast<const uchar *>(png.constData() + at);
        return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
    };
    // zlib data of a chunk; qUncompress wants the length in front, and grows
    // its buffer when the guess is short.
    const auto inflate = [](const QByteArray &deflated) {
        QByteArray framed(4, '\0');
        const quint32 guess = quint32(std::min<qsizetype>(deflated.size() * 4 + 64, 1 << 24));
        for (int k = 0; k < 4; ++k)
            framed[k] = char(guess >> (24 - 8 * k));
        return qUncompress(framed + deflated);
    };
    qsizetype at = signature.size();
    while (at + 12 <= png.size()) {
        const quint32 length = be32(at);
        if (length > quint32(png.size() - at - 12))
            break;
        const QByteArray type = png.mid(at + 4, 4);
        const QByteArray data = png.mid(at + 8, qsizetype(length));
        at += 12 + qsizetype(length);
        if (type == "IEND")
            break;
        const int nul = data.indexOf('\0');
        if (nul <= 0)
            continue;
        const QString key = QString::fromLatin1(data.left(nul));
        if (type == "tEXt") {
            texts.insert(key, QString::fromLatin1(data.mid(nul + 1)));
        } else if (type == "zTXt" && data.size() > nul + 2) {
            texts.insert(key, QString::fromLatin1(inflate(data.mid(nul + 2))));
        } else if (type == "iTXt" && data.size() > nul + 3) {
            // keyword, compression flag and method, language tag, translated keyword, text
            const bool compressed = data.at(nul + 1) != 0;
            const int language = data.indexOf('\0', nul + 3);
            const int translated = language < 0 ? -1 : data.indexOf('\0', language + 1);
            if (translated < 0)
                continue;
            const QByteArray text = data.mid(translated + 1);
            texts.insert(key, QString::fromUtf8(compressed ? inflate(text) : text));
        }
    }
    return texts;
}

void ImageTextKeys::addMissingKeys(QImage *image, const QByteArray &fileData)
{
    if (!image || image->isNull())
        return;
    const QMap<QString, QString> texts = pngTexts(fileData);
    const QStringList keys = image->textKeys();
    const QSet<QString> present(keys.cbegin(), keys.cend());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        if (!present.contains(it.key()))
            image->setText(it.key(), it.value());
}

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
    // The picture gets the merged counts; the table on screen keeps the rows
    // loaded with the picture apart from the counting items' own rows, or the
    // items' counts would be added to the stored ones again at every save.
    QTableWidget merged(table->rowCount(), table->columnCount());
    for (int i = 0; i < table->rowCount(); ++i)
        for (int j = 0; j < table->columnCount(); ++j)
            if (const QTableWidgetItem *item = table->item(i, j))
                merged.setItem(i, j, item->clone());
    if (merged.rowCount() > 1)
        mergeCountingRows(&merged);
    writeTable(writer, &merged);
}

void ImageTextKeys::writeTable(QImageWriter &writer, const QTableWidget *table)
{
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
    if (!ok || !CalibrationRange::usable(value, unit)) {
        *calibration = ImageCalibration();
        return false;
    }
    calibration->calibration = value;
    calibration->unit = unit;
    return true;
}
