/*
 * Reads the text file beside a picture: magnification and calibration from its top lines,
 * measurement rows from below them. The calibration entry finds and opens the file itself, while
 * the table entry takes a stream from its caller, which must stand at the start because lines are
 * counted from there. Both pass units through the same repair.
 */
#include "scene/PictureSideFile.h"

#include "formats/CalibrationRange.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableView.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <cmath>

namespace {

const QString commentsMark = QStringLiteral("Comments:");
// U+FFFD is what a UTF-8 decoder puts in place of bytes it cannot decode.
const QChar replacement(0xFFFD);

QString field(const QString &line, int index)
{
    return line.split(QLatin1Char('\t')).value(index);
}

} // namespace

// "a.b/shot.v2.jpg" gives "a.b/shot.v2.txt"; a name without a dot simply gains the suffix.
QString PictureSideFile::pathFor(const QString &picturePath)
{
    // Only the name's own suffix changes, never a folder's.
    const QFileInfo info(picturePath);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? name.left(dot) : name;
    return info.path() + QLatin1Char('/') + base + QStringLiteral(".txt");
}

QString PictureSideFile::repairUnit(QString unit)
{
    // The place of the lost character tells which it was: before the m a micro sign, after it a
    // square. With both lost, the first replacement gives the micro sign and the second completes
    // "µm²".
    unit.replace(QString(replacement) + QLatin1Char('m'), QStringLiteral("µm"));
    unit.replace(QStringLiteral("m") + replacement, QStringLiteral("m²"));
    return unit;
}

int PictureSideFile::readTable(QTextStream &stream, MeasurementTableView *table)
{
    QString heading;
    for (int line = 1; line <= 8; ++line) {
        const QString text = stream.readLine();
        // The mark within the first eight lines means there is no table, hence -1. An empty or
        // missing eighth line gives 0 instead.
        if (text.contains(commentsMark))
            return -1;
        if (line == 8)
            heading = text;
    }
    if (heading.isEmpty())
        return 0;
    // All rows first, then the table once: a row at a time would lay out
    // the whole table again after every row.
    QList<QStringList> texts;
    bool separator = false;
    for (;;) {
        const QString line = stream.readLine();
        if (line.contains(commentsMark)) {
            separator = true;
            break;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The row is added before the end is tested, so a last row without a unit is still kept.
        texts << QStringList{fields.value(0), fields.value(1), fields.value(2), repairUnit(fields.value(3))};
        // A row without a unit, or an empty line, is the last.
        if (fields.value(3).isEmpty() || stream.atEnd())
            break;
    }
    QString block;
    std::vector<int> starts;
    std::vector<int> lengths;
    for (const QStringList &row : qAsConst(texts)) {
        for (const QString &text : row) {
            // Cells lie end to end in one block, each start taken before its text is added.
            // "Line", "Length", "2.5", "µm" give starts 0, 4, 10, 13 and lengths 4, 6, 3, 2.
            starts.push_back(block.size());
            lengths.push_back(text.size());
            block += text;
        }
    }
    table->rows()->appendTextRows(block, starts, lengths, int(texts.size()));
    if (!texts.isEmpty())
        MeasurementTable::resizeRowsToContents(table);
    if (separator)
        MeasurementTable::appendSeparatorRow(table);
    return int(texts.size()) + (separator ? 1 : 0);
}

bool PictureSideFile::readCalibration(const QString &path, QString *magnification, ImageCalibration *calibration)
{
    QFile file(pathFor(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QStringList lines;
    for (int i = 0; i < 6 && !stream.atEnd(); ++i)
        lines << stream.readLine();
    *magnification = field(lines.value(4), 1);
    bool ok = false;
    // The C locale keeps the point as decimal sign whatever the system's language; a missing line
    // gives an empty text, which fails here and reads as uncalibrated.
    const double value = QLocale::c().toDouble(field(lines.value(5), 1).trimmed(), &ok);
    const QString unit = repairUnit(field(lines.value(5), 2));
    if (ok && CalibrationRange::usable(value, unit)) {
        calibration->calibration = value;
        calibration->unit = unit;
    } else {
        *calibration = ImageCalibration();
    }
    // True says only that the file was opened, not that a calibration was found.
    return true;
}
