/*
 * Checks that a measurement table, its calibration and the picture's description survive being
 * stored as text keys in JPEG and PNG pictures, and that the same data is read from a text file
 * beside the picture. The usual path is to fill a view, save its rows through an image writer into
 * memory, decode the bytes again and compare the rows read into a second view as texts. Other
 * tests set keys by hand or change the encoded bytes to reach bounds, damaged values and
 * duplicates. Two process-wide states are touched, the shared measurement instance and the logging
 * rules, and the tests using them reset them.
 */
#include "RecordingSceneHost.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "formats/ImageTextKeys.h"
#include "items/MeasurementShared.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTable.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureInfoText.h"
#include "scene/PictureSideFile.h"
#include "scene/PictureTableKeys.h"
#include "scene/SceneData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <memory>

namespace {

using Rows = QList<QStringList>;

// Takes the cells as the text the table shows and not as numbers, so the comparisons also cover
// how a value is formatted.
QStringList rowTexts(const MeasurementTableView &table, int row)
{
    QStringList cells;
    for (int c = 0; c < 4; ++c)
        cells << MeasurementTable::text(&table, row, c);
    return cells;
}

Rows tableTexts(const MeasurementTableView &table)
{
    Rows rows;
    for (int r = 0; r < table.rowCount(); ++r)
        rows << rowTexts(table, r);
    return rows;
}

// Scene rows (numbers in the value column) as the measurement scene writes them.
void fill(MeasurementTableView &table, const QList<MeasurementRow> &rows)
{
    // Emptying the table first drops rows from an earlier fill; each row then has to exist before
    // setRow() can write its cells.
    table.setRowCount(0);
    for (int r = 0; r < rows.size(); ++r) {
        table.setRowCount(r + 1);
        MeasurementTable::setRow(&table, r, rows.at(r));
    }
}

ImageTextKeys::Description description()
{
    // The screen magnification is left empty on purpose, and tests that need its key set it
    // themselves. The frame size differs from the 64x48 picture saved below, so the "Format" key
    // can only come from here.
    ImageTextKeys::Description d;
    d.device = QStringLiteral("Kamera µ-1");
    d.frameWidth = 640;
    d.frameHeight = 480;
    d.magnification = QStringLiteral("Predefined 50x");
    d.calibration = 0.000625;
    d.unit = QStringLiteral("mm");
    return d;
}

// Writes a small picture with the keys in a format and reads it back.
QImage roundTrip(const QByteArray &format, const ImageTextKeys::Description &d, MeasurementTableView *table)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(100);
    // The writer takes its text keys before write(), so the table has to be handed over first.
    PictureTableKeys::saveTable(writer, d, table->rows());
    // A failed write only warns here; the caller's checks on the keys of the returned image are
    // what fail the test.
    if (!writer.write(picture))
        qWarning() << writer.errorString();
    QImage back;
    back.loadFromData(buffer.data(), format.constData());
    return back;
}

// The three escaped bytes are the UTF-8 form of U+FFFD, the replacement character. The reader is
// expected to restore the lost sign from its place: before the m it becomes µm, after the m it
// becomes m². A letter from a to f directly after such an escape would be taken as part of it, so
// mind that when changing the text.
const char sideFile[] = "Device:\tKamera\n"
                        "Format:\t1920x1080\n"
                        "Magnification:\tPredefined 50x\n"
                        "Calibration:\t0.002\n"
                        "Magnification:\tPredefined 50x\n"
                        "Pixel size:\t0.002\t\xEF\xBF\xBDm\n"
                        "\n"
                        "Tool\tPhysicalQuantity\tValue\tUnit\n"
                        "L1\tLength\t12.5\tmm\n"
                        "A1\tArea\t3.25\tm\xEF\xBF\xBD\n"
                        "Comments:\tnone\n";

} // namespace

// Qt pairs a test with its _data slot by name and not by position: the rows of
// badKeysOpenAsAPlainPicture stand before the calibrationKeys pair, the test itself after it.
class TestPictureKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysTravelThroughPictures_data()
    {
        QTest::addColumn<QByteArray>("format");
        // JPEG holds the keys in comment segments and PNG in text chunks, so the two rows take
        // different ways through writer and reader.
        QTest::newRow("jpeg") << QByteArray("JPG");
        QTest::newRow("png") << QByteArray("PNG");
    }

    void keysTravelThroughPictures()
    {
        QFETCH(QByteArray, format);
        MeasurementTableView table;
        // Greek, Scandinavian and superscript characters are mixed in, so a loss of encoding on
        // either side shows in the comparison.
        fill(table, {MeasurementRow(QStringLiteral("α1"), QStringLiteral("Angle"), 30.5, QStringLiteral("°")),
                     MeasurementRow(QStringLiteral("Ø1"), QStringLiteral("Diameter"), 12.25, QStringLiteral("µm")),
                     MeasurementRow(QStringLiteral("A1"), QStringLiteral("Area"), 1234567.891, QStringLiteral("mm²"))});
        ImageTextKeys::Description d = description();
        d.screenMagnification = QStringLiteral("2.5x");
        const QImage back = roundTrip(format, d, &table);
        QVERIFY(!back.isNull());

        QCOMPARE(back.text("SaveFlag"), QStringLiteral("1"));
        QCOMPARE(back.text("Device"), QStringLiteral("Kamera µ-1"));
        QCOMPARE(back.text("Format"), QStringLiteral("640x480"));
        // The number is stored in plain decimal notation and must read back as exactly the same
        // double, which is checked at the end.
        QCOMPARE(back.text("Calibration"), QStringLiteral("0.000625"));
        QCOMPARE(back.text("ScreenMagnification"), QStringLiteral("2.5x"));
        QCOMPARE(back.text("rowCount"), QStringLiteral("3"));
        QCOMPARE(back.text("columnCount"), QStringLiteral("4"));

        MeasurementTableView read;
        QCOMPARE(PictureTableKeys::readTable(back, read.rows()), 3);
        // Values are saved with six significant digits, so 1234567.891 comes back as 1.23457e+06.
        // The rest of the number is gone from the picture, and that is the expected result.
        QCOMPARE(tableTexts(read), (Rows{{"α1", "Angle", "30.5", "°"},
                                         {"Ø1", "Diameter", "12.25", "µm"},
                                         {"A1", "Area", "1.23457e+06", "mm²"}}));
        ImageCalibration calibration;
        QVERIFY(ImageTextKeys::readCalibration(back, &calibration));
        QCOMPARE(calibration.calibration, 0.000625);
        QCOMPARE(calibration.unit, QStringLiteral("mm"));
    }

    void calibrationTravelsWithThePicture()
    {
        TestEnvironment env;
        // Draws the same line under whatever calibration the data holds, so two runs can differ
        // only by that calibration. The line goes 300 across and 400 down, which makes it 500
        // long.
        const auto measure = [](SceneData &data, MeasurementTableView &table) {
            auto scene = std::make_unique<BrelvantaMeasurementsHandler>(nullptr, &data);
            // The scene owns the host, while the host points to the data and table of the caller.
            // Both outlive the scene, which ends with this call, and the rows are returned by
            // value.
            scene->setHost(std::make_unique<RecordingSceneHost>(&data, &table));
            scene->setSceneRect(0, 0, 1000, 800);
            data.currentTool = SIMPLE_LINE_ACTION;
            SceneInput::drag(scene.get(), QPointF(100, 100), QPointF(400, 500));
            return scene->tableRows();
        };
        SceneData first;
        first.calibration = 0.0125;
        first.unit = QStringLiteral("mm");
        MeasurementTableView table;
        const QList<MeasurementRow> before = measure(first, table);
        // Without this check two empty lists would compare equal at the end and the test would
        // prove nothing.
        QCOMPARE(before.size(), 1);

        ImageTextKeys::Description d = description();
        d.calibration = first.calibration;
        d.unit = first.unit;
        const QImage back = roundTrip("PNG", d, &table);

        // Reopened on a program set to another calibration.
        SceneData second;
        second.calibration = 1.0;
        second.unit = QStringLiteral("pixels");
        ImageCalibration stored;
        QVERIFY(ImageTextKeys::readCalibration(back, &stored));
        // Drawn under the 1.0 pixels set above, the line would give another value and another
        // unit, so equal rows below mean that the stored pair was used.
        second.calibration = stored.calibration;
        second.unit = stored.unit;
        MeasurementTableView again;
        QCOMPARE(measure(second, again), before);
        // The shared instance outlives this test, so it is detached while the local data still
        // exists.
        MeasurementShared::instance().detach();
    }

    void countingRowsAreMergedBeforeSaving_data()
    {
        QTest::addColumn<QList<MeasurementRow>>("rows");
        QTest::addColumn<Rows>("saved");
        // Rows of counted objects with the same name become one row: 3 + 4 + 5 is saved as 12.
        QTest::newRow("counts of one tool") << QList<MeasurementRow>{{"Count", "Objects", 3, "pcs"},
                                                                     {"Count", "Objects", 4, "pcs"},
                                                                     {"Count", "Objects", 5, "pcs"}}
                                            << Rows{{"Count", "Objects", "12", "pcs"}};
        // The shared name L1 is not enough to merge; quantity and unit differ, so both rows stay.
        QTest::newRow("units differ") << QList<MeasurementRow>{{"L1", "Length", 12.25, "mm"}, {"L1", "Angle", 30, "°"}}
                                      << Rows{{"L1", "Length", "12.25", "mm"}, {"L1", "Angle", "30", "°"}};
        // Measured values are never summed, even under one name.
        QTest::newRow("measured twins") << QList<MeasurementRow>{{"L3", "Length", 1.23, "mm"}, {"L3", "Length", 4.56, "mm"}}
                                        << Rows{{"L3", "Length", "1.23", "mm"}, {"L3", "Length", "4.56", "mm"}};
        // The merged row takes the place of the first one, before L1. Its sum 2.5 + 1 = 3.5 is
        // saved as the whole number 4, and B keeps a row of its own because its name differs.
        QTest::newRow("counts between others")
            << QList<MeasurementRow>{{"A", "Objects", 2.5, "pcs"}, {"L1", "Length", 1, "mm"}, {"A", "Objects", 1, "pcs"},
                                     {"B", "Objects", 7, "pcs"}}
            << Rows{{"A", "Objects", "4", "pcs"}, {"L1", "Length", "1", "mm"}, {"B", "Objects", "7", "pcs"}};
    }

    void countingRowsAreMergedBeforeSaving()
    {
        QFETCH(QList<MeasurementRow>, rows);
        QFETCH(Rows, saved);
        MeasurementTableView table;
        fill(table, rows);
        // Taken before the save, so the last comparison can show that merging did not reach the
        // rows of the view.
        const Rows onScreen = tableTexts(table);
        const QImage back = roundTrip("PNG", description(), &table);
        // The count in the picture is the one after merging, so a reader never looks for rows that
        // were merged away.
        QCOMPARE(back.text("rowCount"), QString::number(saved.size()));
        MeasurementTableView read;
        PictureTableKeys::readTable(back, read.rows());
        QCOMPARE(tableTexts(read), saved);
        // The table on screen keeps its rows apart: merged there, the rows of
        // the counting items would be added again at the next save.
        QCOMPARE(tableTexts(table), onScreen);
    }

    void cellKeysFollowTheRowNumber()
    {
        MeasurementTableView table;
        QList<MeasurementRow> rows;
        // A cell's key is its row number followed by one digit for the column, both from zero.
        // Eleven rows are the fewest that give a row number of two digits: D11 is row 10, so its
        // name is under "100" and its value under "102".
        for (int i = 1; i <= 11; ++i)
            rows << MeasurementRow(QStringLiteral("D%1").arg(i), QStringLiteral("Length"), i, QStringLiteral("mm"));
        fill(table, rows);
        const QImage back = roundTrip("PNG", description(), &table);
        QCOMPARE(back.text("100"), QStringLiteral("D11"));
        QCOMPARE(back.text("102"), QStringLiteral("11"));
        QCOMPARE(back.text("103"), QStringLiteral("mm"));
        // Row 11 would begin at "110", one past the last row, and has to be absent.
        QVERIFY(back.text("110").isEmpty());
    }

    void pictureWithoutTableHasNoTableKeys()
    {
        MeasurementTableView table;
        const QImage back = roundTrip("PNG", description(), &table);
        QCOMPARE(back.text("SaveFlag"), QStringLiteral("1"));
        // An empty table leaves the count out altogether instead of writing 0.
        QVERIFY(!back.textKeys().contains("rowCount"));
        QVERIFY(!back.textKeys().contains("ScreenMagnification"));
        // The report's text then has no heading: line 8 is the comments line.
        const QStringList lines = PictureInfoText::fromImage(back).split(QStringLiteral("\r\n"));
        // The six head lines take indexes 0 to 5. The blank line after them is a bare line feed
        // without carriage return, so the split leaves it at the front of piece 6.
        QCOMPARE(lines.value(6), QStringLiteral("\nComments:\t"));
    }

    void badKeysOpenAsAPlainPicture_data()
    {
        QTest::addColumn<QString>("rowCount");
        QTest::addColumn<QString>("calibration");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("calibrated");
        // The count is bounded by the cells present: two rows have cells, so 2 are read and no
        // table of two billion rows is set up.
        QTest::newRow("two billion rows") << "2000000000" << "0.5" << 2 << true;
        // A count that is negative or no number gives no rows, while the calibration beside it
        // stays valid. The rows further down show the reverse, a refused calibration with the
        // table intact.
        QTest::newRow("negative rows") << "-5" << "0.5" << 0 << true;
        QTest::newRow("rows not a number") << "many" << "0.5" << 0 << true;
        QTest::newRow("calibration zero") << "2" << "0" << 2 << false;
        QTest::newRow("calibration negative") << "2" << "-1" << 2 << false;
        QTest::newRow("calibration not a number") << "2" << "nan" << 2 << false;
        QTest::newRow("calibration text") << "2" << "abc" << 2 << false;
        QTest::newRow("calibration infinite") << "2" << "inf" << 2 << false;
    }

    // Keys that are no calibration, from any picture, mean uncalibrated.
    void calibrationKeys_data()
    {
        QTest::addColumn<QString>("calibration");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("calibrated");
        QTest::newRow("mm") << "0.0025" << "mm" << true;
        QTest::newRow("µm") << "0.5" << "µm" << true;
        QTest::newRow("mil") << "2" << "mil" << true;
        // The unit pixels goes only with the value 1, the pair an uncalibrated picture is saved
        // with; 0.5 pixels in the last row is refused.
        QTest::newRow("uncalibrated as saved") << "1" << "pixels" << true;
        // Greater than zero but below the smallest normal double, about 2.2e-308, so a plain test
        // for a positive value would let it pass.
        QTest::newRow("denormal") << "1e-320" << "mm" << false;
        // Finite, yet refused: the value needs an upper bound as well as a lower one.
        QTest::newRow("absurdly large") << "1e300" << "inch" << false;
        QTest::newRow("not a unit") << "0.5" << "furlong" << false;
        QTest::newRow("no unit") << "0.5" << "" << false;
        QTest::newRow("pixels of another size") << "0.5" << "pixels" << false;
    }

    void calibrationKeys()
    {
        QFETCH(QString, calibration);
        QFETCH(QString, unit);
        QFETCH(bool, calibrated);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.setText("SaveFlag", "1");
        picture.setText("Calibration", calibration);
        picture.setText("Unit", unit);
        ImageCalibration stored;
        QCOMPARE(ImageTextKeys::readCalibration(picture, &stored), calibrated);
        if (calibrated) {
            QCOMPARE(stored.calibration, calibration.toDouble());
            QCOMPARE(stored.unit, unit);
        } else {
            // After a refusal the record holds the uncalibrated pair, so a caller that uses it
            // gets 1.0 pixels and not half of a bad pair.
            QCOMPARE(stored.calibration, 1.0);
            QCOMPARE(stored.unit, QStringLiteral("pixels"));
        }
    }

    void badKeysOpenAsAPlainPicture()
    {
        QFETCH(QString, rowCount);
        QFETCH(QString, calibration);
        QFETCH(int, rows);
        QFETCH(bool, calibrated);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.setText("SaveFlag", "1");
        picture.setText("Calibration", calibration);
        picture.setText("Unit", "mm");
        picture.setText("rowCount", rowCount);
        // The same two rows of cells are there in every case, so any other row count in the result
        // comes from the rowCount key.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                picture.setText(ImageTextKeys::cellKey(r, c), QStringLiteral("x%1%2").arg(r).arg(c));

        MeasurementTableView table;
        QCOMPARE(PictureTableKeys::readTable(picture, table.rows()), rows);
        QCOMPARE(table.rowCount(), rows);
        const QString info = PictureInfoText::fromImage(picture);
        // Seven line ends belong to the six head lines and the comments line. A table adds its
        // heading and one line per row, so two rows make 7 + 1 + 2 = 10, and no rows leave 7
        // without a heading.
        QCOMPARE(info.count(QStringLiteral("\r\n")), 7 + (rows > 0 ? 1 + rows : 0));
        ImageCalibration stored;
        QCOMPARE(ImageTextKeys::readCalibration(picture, &stored), calibrated);
        if (!calibrated) {
            QCOMPARE(stored.calibration, 1.0);
            QCOMPARE(stored.unit, QStringLiteral("pixels"));
        }
    }

    // A table read from cells kept apart as the file's keys were read is the
    // one read from the same keys left among the picture's: the same rows,
    // bounds and texts, the reader's value before the file's, the last of a
    // key given twice; and the table's followers learn of every new cell.
    void storedCellsReadAsThePictureKeys_data()
    {
        using Keys = QList<QPair<QString, QString>>;
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QByteArray>("firstComment");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("lastRow");
        // Builds the four keys of the picture and then the cells, each text naming its row and
        // column. The stored count is a separate argument so that it can disagree with the cells.
        const auto table = [](int rows, const QString &rowCount) {
            Keys keys{{"SaveFlag", "1"}, {"Calibration", "0.01"}, {"Unit", "mm"}, {"rowCount", rowCount}};
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < 4; ++c)
                    keys.append({ImageTextKeys::cellKey(r, c), QStringLiteral("c%1.%2").arg(r).arg(c)});
            return keys;
        };
        for (const QByteArray &format : {QByteArray("jpeg"), QByteArray("png")}) {
            const auto name = [&format](const char *what) { return QByteArray(format + ": " + what); };
            QTest::newRow(name("three rows").constData()) << format << table(3, "3") << QByteArray() << 3
                                              << QStringList{"c2.0", "c2.1", "c2.2", "c2.3"};
            // The count says 9 but the last cell lies in row 1, so 2 rows are read.
            QTest::newRow(name("fewer cells than rowCount").constData()) << format << table(2, "9") << QByteArray() << 2
                                                             << QStringList{"c1.0", "c1.1", "c1.2", "c1.3"};
            Keys missing = table(2, "2");
            // Takes the value cell of row 1 away; the row is still read, with that one cell empty.
            missing.removeAll({"12", "c1.2"});
            QTest::newRow(name("a cell missing").constData())
                << format << missing << QByteArray() << 2 << QStringList{"c1.0", "c1.1", "", "c1.3"};
            // "040" bounds the rows as row 4 but is no cell's key.
            QTest::newRow(name("a key with a leading zero").constData())
                << format << (table(1, "7") << qMakePair(QStringLiteral("040"), QStringLiteral("zz"))) << QByteArray()
                << 5 << QStringList{"", "", "", ""};
            // The key "123450" is column 0 of row 12345, so count and cells both allow more than
            // the limit. The table stops at maxRows and its last row is empty. The cast gives the
            // value the exact type of the int column, which test data rows require.
            QTest::newRow(name("a row past the last one read").constData())
                << format << (table(1, "20000") << qMakePair(QStringLiteral("123450"), QStringLiteral("far")))
                << QByteArray() << int(ImageTextKeys::maxRows) << QStringList{"", "", "", ""};
            QTest::newRow(name("no table").constData()) << format << table(0, "0") << QByteArray() << 0 << QStringList();
            // Cells beyond ASCII: Latin-1 and wider, each decoded as the picture's keys are.
            Keys wide = table(2, "2");
            // Bound by reference, so the texts change in the list itself. All three keys belong to
            // row 1, the last row, which is the one compared with the expected texts.
            for (auto &[key, value] : wide) {
                if (key == QLatin1String("10"))
                    value = QStringLiteral("µm");
                else if (key == QLatin1String("12"))
                    value = QStringLiteral("顯微鏡 0,5");
                else if (key == QLatin1String("13"))
                    value = QStringLiteral("ß");
            }
            QTest::newRow(name("cells beyond ASCII").constData())
                << format << wide << QByteArray() << 2 << QStringList{"µm", "c1.1", "顯微鏡 0,5", "ß"};
        }
        // The extra comment comes before the picture's own comments, so key "11" occurs twice and
        // the later text c1.1 has to win.
        QTest::newRow("jpeg: a key given twice") << QByteArray("jpeg") << table(2, "2") << QByteArray("11: first") << 2
                                                 << QStringList{"c1.0", "c1.1", "c1.2", "c1.3"};
        // The text before the colon contains a space, so it is no cell's key and must leave the
        // table as it is.
        QTest::newRow("jpeg: a comment without key") << QByteArray("jpeg") << table(2, "2")
                                                     << QByteArray("a remark: none") << 2
                                                     << QStringList{"c1.0", "c1.1", "c1.2", "c1.3"};
        // Past the reader's limit of text chunks: some cells come from the
        // reader, the others from the file.
        QTest::newRow("png: more keys than the reader keeps") << QByteArray("png") << table(400, "400") << QByteArray()
                                                              << 400 << QStringList{"c399.0", "c399.1", "c399.2", "c399.3"};
    }

    void storedCellsReadAsThePictureKeys()
    {
        using Keys = QList<QPair<QString, QString>>;
        QFETCH(QByteArray, format);
        // The alias keeps the comma of the pair type out of the macro, which would take it as the
        // end of an argument.
        QFETCH(Keys, keys);
        QFETCH(QByteArray, firstComment);
        QFETCH(int, rows);
        QFETCH(QStringList, lastRow);
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (const auto &[key, value] : keys)
            picture.setText(key, value);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, format.constData()));
        QByteArray bytes = buffer.data();
        if (!firstComment.isEmpty()) {
            // A comment segment right after the start of the picture.
            QByteArray segment("\xFF\xFE", 2);
            // The length field is two bytes, high byte first, and counts itself as well as the
            // text: the 9 characters of "11: first" give 11.
            segment.append(char((firstComment.size() + 2) >> 8)).append(char((firstComment.size() + 2) & 0xFF));
            // Offset 2 is directly behind the start marker, which puts the new comment ahead of
            // those already in the file.
            bytes.insert(2, segment + firstComment);
        }
        // Every key among the picture's: a JPEG decoded without its comments,
        // a PNG with the keys its reader keeps.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio.warning=false"));
        const QImage decoded = QImage::fromData(format == "jpeg" ? ImageTextKeys::jpegWithoutComments(bytes) : bytes,
                                                format.constData());
        // Logging rules hold for the whole process, so the silencing lasts only for this one
        // decode.
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!decoded.isNull());

        QImage amongKeys = decoded;
        ImageTextKeys::addMissingKeys(&amongKeys, bytes);
        MeasurementTableView expected;
        // The reference table is checked against the expected number first; otherwise two readings
        // wrong in the same way would pass as equal.
        QCOMPARE(PictureTableKeys::readTable(amongKeys, expected.rows()), rows);

        // As the window reads it: a JPEG decoded without its comments, a PNG
        // without its text chunks; the cells kept apart.
        QImage apart = QImage::fromData(format == "jpeg" ? ImageTextKeys::jpegWithoutComments(bytes)
                                                         : ImageTextKeys::pngWithoutTexts(bytes),
                                        format.constData());
        // The picture has to start without keys, so whatever is read from it below was put there
        // by addMissingKeys().
        QVERIFY(apart.textKeys().isEmpty());
        ImageTextKeys::StoredCells cells;
        // With a store given, the cells go into it and the remaining keys to the picture. Without
        // one, as above, everything ends up on the picture.
        ImageTextKeys::addMissingKeys(&apart, bytes, &cells);
        MeasurementTableView read;
        // Both spies are attached before the read, since a signal sent earlier would be missed.
        QSignalSpy changed(read.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(read.model(), &QAbstractItemModel::rowsInserted);
        QCOMPARE(PictureTableKeys::readTable(apart, &cells, read.rows()), rows);
        QCOMPARE(tableTexts(read), tableTexts(expected));
        // With no rows the index would be -1, so the last row is compared only if there is one.
        if (rows > 0)
            QCOMPARE(rowTexts(read, rows - 1), lastRow);
        QCOMPARE(ImageTextKeys::isSaved(apart), ImageTextKeys::isSaved(amongKeys));
        ImageCalibration a, b;
        QCOMPARE(ImageTextKeys::readCalibration(apart, &a), ImageTextKeys::readCalibration(amongKeys, &b));
        QCOMPARE(a.calibration, b.calibration);
        QCOMPARE(a.unit, b.unit);

        // Every new cell lies in rows or a change announced to the followers.
        for (int r = 0; r < rows; r += std::max(1, rows / 7))
            for (int c = 0; c < 4; ++c) {
                // One signal covering the cell is enough. For dataChanged that is the rectangle
                // between its two indexes, for rowsInserted the range from argument 1 to 2, as
                // argument 0 is the parent. About eight rows are sampled: 400 rows give a step of
                // 57, from row 0 to row 399, and the lower bound of 1 keeps the step from being 0
                // for fewer than seven rows.
                const bool announced =
                    std::any_of(changed.cbegin(), changed.cend(),
                                [&](const QList<QVariant> &args) {
                                    const auto from = args.at(0).value<QModelIndex>(),
                                               to = args.at(1).value<QModelIndex>();
                                    return from.row() <= r && r <= to.row() && from.column() <= c
                                           && c <= to.column();
                                })
                    || std::any_of(inserted.cbegin(), inserted.cend(), [&](const QList<QVariant> &args) {
                           return args.at(1).toInt() <= r && r <= args.at(2).toInt();
                       });
                QVERIFY2(announced, qPrintable(QStringLiteral("cell %1, %2").arg(r).arg(c)));
            }
    }

    // A JPEG read without its comment segments: the same picture, no key,
    // the other segments kept.
    void jpegWithoutComments()
    {
        MeasurementTableView table;
        fill(table, {MeasurementRow(QStringLiteral("D1"), QStringLiteral("Length"), 12.5, QStringLiteral("mm"))});
        // Each colour channel varies over the picture, so damage to the image data would show when
        // the two decodes are compared. The factors keep the channels within a byte, at most 235,
        // 217 and 189.
        QImage picture(48, 32, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 5, y * 7, (x ^ y) * 3));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        // Saving the table is what puts comment segments into the file; without it there would be
        // nothing to strip.
        PictureTableKeys::saveTable(writer, description(), table.rows());
        QVERIFY(writer.write(picture));
        const QByteArray bytes = buffer.data();
        QVERIFY(bytes.contains("\xFF\xFE"));
        QCOMPARE(ImageTextKeys::jpegTexts(bytes).value(QStringLiteral("00")), QStringLiteral("D1"));

        const QByteArray stripped = ImageTextKeys::jpegWithoutComments(bytes);
        QVERIFY(stripped.size() < bytes.size());
        QVERIFY(ImageTextKeys::jpegTexts(stripped).isEmpty());
        // The JFIF mark stands in an application segment, so finding it shows that only comments
        // were cut out.
        QVERIFY(stripped.contains("JFIF"));
        const QImage before = QImage::fromData(bytes, "jpeg");
        const QImage after = QImage::fromData(stripped, "jpeg");
        QVERIFY(!after.isNull());
        QVERIFY(after.textKeys().isEmpty());
        // The comparison looks at the pixels and not at the text keys, which the first picture
        // still has and the second does not.
        QVERIFY(after == before);
        // Bytes that are not a JPEG come back as they are.
        QCOMPARE(ImageTextKeys::jpegWithoutComments("not a picture"), QByteArray("not a picture"));
    }

    void infoTextOfAFixturePicture()
    {
        QTemporaryDir dir;
        MeasurementTableView table;
        fill(table, {MeasurementRow(QStringLiteral("D1"), QStringLiteral("Length"), 12.5, QStringLiteral("mm")),
                     MeasurementRow(QStringLiteral("α1"), QStringLiteral("Angle"), 45, QStringLiteral("°"))});
        ImageTextKeys::Description d = description();
        d.screenMagnification = QStringLiteral("3x");
        const QString path = dir.filePath("picture.jpg");
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QImageWriter writer(path, "JPG");
        writer.setQuality(100);
        PictureTableKeys::saveTable(writer, d, table.rows());
        QVERIFY(writer.write(picture));

        // Lines end with carriage return and line feed, but the blank line before the heading is a
        // bare line feed. Anything that splits this text has to allow for both.
        QCOMPARE(PictureInfoText::fromPath(path),
                 QStringLiteral("Device:\tKamera µ-1\r\n"
                                "Format:\t640x480\r\n"
                                "Magnification:\tPredefined 50x\r\n"
                                "Calibration:\t0.000625\r\n"
                                "Unit:\tmm\r\n"
                                "ScreenMagnification:\t3x\r\n\n"
                                "Tool\tPhysicalQuantity\tValue\tUnit\r\n"
                                "D1\tLength\t12.5\tmm\r\n"
                                "α1\tAngle\t45\t°\r\n"
                                "Comments:\t\r\n"));
        // A picture saved elsewhere has none.
        const QString plain = dir.filePath("plain.png");
        // The keys were set on the writer above and not on the picture, so saving the picture
        // itself writes a file without them.
        QVERIFY(picture.save(plain));
        // The result is null and not merely empty, which tells a picture without keys from one
        // with an empty description.
        QVERIFY(PictureInfoText::fromPath(plain).isNull());
    }

    void sideFileGivesTableAndCalibration()
    {
        QTemporaryDir dir;
        // The folder name contains the picture's extension too, so a rule that replaced every
        // ".jpg" would lead to another folder. Only the ending of the file name may change.
        QVERIFY(QDir().mkpath(dir.filePath("set.jpg.d")));
        const QString picture = dir.filePath("set.jpg.d/p.jpg");
        QCOMPARE(PictureSideFile::pathFor(picture), dir.filePath("set.jpg.d/p.txt"));
        QFile file(PictureSideFile::pathFor(picture));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sideFile);
        file.close();

        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream stream(&file);
        // Read in another encoding, the replacement character could come out as several characters
        // and the units would not be restored.
        stream.setCodec("UTF-8");
        MeasurementTableView table;
        // Two measurements and the closing row made from the "Comments:" line, which has four
        // empty cells and counts as a separator.
        QCOMPARE(PictureSideFile::readTable(stream, &table), 3);
        QCOMPARE(tableTexts(table),
                 (Rows{{"L1", "Length", "12.5", "mm"}, {"A1", "Area", "3.25", "m²"}, {"", "", "", ""}}));
        QVERIFY(MeasurementTable::isSeparatorRow(&table, 2));
        QVERIFY(!MeasurementTable::isSeparatorRow(&table, 1));

        QString magnification;
        ImageCalibration calibration;
        QVERIFY(PictureSideFile::readCalibration(picture, &magnification, &calibration));
        QCOMPARE(magnification, QStringLiteral("Predefined 50x"));
        QCOMPARE(calibration.calibration, 0.002);
        // The unit comes from the "Pixel size:" line, as the "Calibration:" line holds a number
        // alone.
        QCOMPARE(calibration.unit, QStringLiteral("µm"));

        // Saved again: the end mark is left out, though the count keeps it.
        const QImage back = roundTrip("PNG", description(), &table);
        QCOMPARE(back.text("rowCount"), QStringLiteral("3"));
        // Key "20" is the first cell of the closing row 2, so the row is counted but stores no
        // text. Key "13" below is the unit of row 1.
        QVERIFY(back.text("20").isEmpty());
        QCOMPARE(back.text("13"), QStringLiteral("m²"));

        // Without a side file the call reports failure, so a caller must not take the two results
        // as read.
        QVERIFY(!PictureSideFile::readCalibration(dir.filePath("none.jpg"), &magnification, &calibration));
    }

    void sideFileEdges_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("rows");
        QTest::newRow("comments in the head") << QByteArray("a\nComments: x\n") << -1;
        QTest::newRow("no heading") << QByteArray("1\n2\n3\n4\n5\n6\n7\n\nL1\tLength\t1\tmm\n") << 0;
        // The row without a unit is still counted but ends the table, so the complete row L2 after
        // it is left unread: 1 and not 2.
        QTest::newRow("row without unit ends")
            << QByteArray("1\n2\n3\n4\n5\n6\n7\nh\nL1\tLength\t1\t\nL2\tLength\t2\tmm\n") << 1;
        // The last line needs no line end to be read, and the end of the file adds no closing row.
        QTest::newRow("end of file") << QByteArray("1\n2\n3\n4\n5\n6\n7\nh\nL1\tLength\t1\tmm") << 1;
        // A file that stops within the head counts as a table with 0 rows, unlike the -1 above.
        QTest::newRow("short file") << QByteArray("1\n2\n") << 0;
    }

    void sideFileEdges()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, rows);
        // The stream reads from the local byte array through a pointer, so the array has to live
        // as long as the stream.
        QTextStream stream(&text, QIODevice::ReadOnly);
        MeasurementTableView table;
        QCOMPARE(PictureSideFile::readTable(stream, &table), rows);
        // The -1 for no table must leave the view with 0 rows.
        QCOMPARE(table.rowCount(), std::max(rows, 0));
    }
};

QTEST_MAIN(TestPictureKeys)
#include "tst_picturekeys.moc"
