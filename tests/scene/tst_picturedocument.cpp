/*
 * Checks how a picture document keeps the calibration in the shared SceneData, fills the
 * measurement table of an opened picture and writes both into a saved one. On the opening path the
 * keys and stored rows reach the document through opened(), and only the later loadTable() puts
 * rows into the view and reports their number by signal. Rows may come from the picture's keys,
 * from cells kept apart, from rows prepared earlier or from a text file beside the picture. Tests
 * build their own SceneData and document, so no calibration or row passes from one to the next.
 */
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "formats/PictureLoading.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureDocument.h"
#include "scene/PictureSideFile.h"
#include "scene/SceneData.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Lets the type travel inside a QVariant, which is how QSignalSpy records it and how
// value<ImageCalibration>() gets it back.
Q_DECLARE_METATYPE(ImageCalibration)

namespace {

// A picture with its table in its keys: a distance and an area.
QImage pictureWithKeys()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.setText("SaveFlag", "1");
    picture.setText("Calibration", "0.002");
    picture.setText("Unit", "mm");
    picture.setText("rowCount", "2");
    // The area unit is not ASCII, so the loop converts the cells with fromUtf8 instead of leaving
    // the conversion to chance.
    const char *const cells[2][4] = {{"D1", "Length", "12.5", "mm"}, {"A1", "Area", "3.25", "mm²"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            picture.setText(ImageTextKeys::cellKey(r, c), QString::fromUtf8(cells[r][c]));
    return picture;
}

const char sideFile[] = "Device:\tKamera\n"
                        "Format:\t1920x1080\n"
                        "Magnification:\tA\n"
                        "Calibration:\t0.002\n"
                        "Magnification:\tA\n"
                        "Pixel size:\t0.002\tmm\n"
                        "\n"
                        "Tool\tPhysicalQuantity\tValue\tUnit\n"
                        "L1\tLength\t12.5\tmm\n"
                        "Comments:\tnone\n";

// Keys as a load reads them beside the decode: the picture's own keys and
// its stored rows apart, one row per value, as many as rowCount says.
std::shared_ptr<const PictureFile::ReadKeys> readKeys(const QStringList &values, int rowCount)
{
    auto keys = std::make_shared<PictureFile::ReadKeys>();
    // Text keys live on a QImage, and a null image keeps none, so a one-pixel picture carries
    // them.
    keys->holder = QImage(1, 1, QImage::Format_Mono);
    keys->holder.setText("SaveFlag", "1");
    keys->holder.setText("rowCount", QString::number(rowCount));
    for (int r = 0; r < values.size(); ++r) {
        // Columns are name, quantity, value and unit: the values {"1", "2"} become the rows L1
        // Length 1 mm and L2 Length 2 mm.
        const QString cells[4] = {QStringLiteral("L%1").arg(r + 1), "Length", values.at(r), "mm"};
        for (int c = 0; c < 4; ++c)
            keys->cells.take(ImageTextKeys::cellKey(r, c), cells[c]);
    }
    return keys;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name, which then runs once for each row.
class TestPictureDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The signal spy looks the argument type up at run time, so it has to be registered before
        // the first spy is made.
        qRegisterMetaType<ImageCalibration>();
    }

    void calibrationAnnouncedOncePerChange_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("changed");
        // The test starts from 0.01 mm, so a row is a change when either half of that pair
        // differs, the unit alone included.
        QTest::newRow("same value") << 0.01 << "mm" << false;
        QTest::newRow("new value") << 0.02 << "mm" << true;
        QTest::newRow("new unit") << 0.01 << "µm" << true;
        QTest::newRow("uncalibrated") << 1.0 << "pixels" << true;
    }

    // "Changed" compares against the calibration the user had; the scenes
    // read the new one from their record.
    void calibrationAnnouncedOncePerChange()
    {
        QFETCH(double, value);
        QFETCH(QString, unit);
        QFETCH(bool, changed);
        SceneData data;
        PictureDocument document(data);
        // Set before the spy is attached, so this first change is not counted below.
        document.setCalibration({0.01, QStringLiteral("mm")});
        QSignalSpy spy(&document, &PictureDocument::calibrationChanged);

        QCOMPARE(document.setCalibration({value, unit}), changed);
        QCOMPARE(spy.count(), changed ? 1 : 0);
        // The shared data must hold the pair asked for in both cases, whether or not a change was
        // announced.
        QCOMPARE(data.calibration, value);
        QCOMPARE(data.unit, unit);
        if (changed)
            QCOMPARE(spy.first().first().value<ImageCalibration>().unit, unit);

        // The same value again is no change.
        QVERIFY(!document.setCalibration({value, unit}));
        QCOMPARE(spy.count(), changed ? 1 : 0);
    }

    void tableLoadedOncePerPicture_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("firstValue");
        QTest::newRow("in the picture's keys") << "keys" << 2 << "12.5";
        QTest::newRow("in a side file") << "side file" << 2 << "12.5";
        // A picture without a table is reported as -1, which keeps it apart from a table that was
        // found but has 0 rows.
        QTest::newRow("none") << "none" << -1 << QString();
    }

    // The table holds the opened picture's rows alone, read from the file
    // as the window reads it (off its thread) and through the document
    // straight into the table.
    void tableLoadedOncePerPicture()
    {
        QFETCH(QString, stored);
        QFETCH(int, rows);
        QFETCH(QString, firstValue);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        QImage picture(8, 8, QImage::Format_RGB32);
        if (stored == "keys") {
            picture = pictureWithKeys();
        } else if (stored == "side file") {
            // The QFile closes at the end of this branch, which puts its bytes on disk before the
            // loading below looks for them.
            QFile side(PictureSideFile::pathFor(path));
            QVERIFY(side.open(QIODevice::WriteOnly));
            side.write(sideFile);
        }
        QVERIFY(picture.save(path));
        SceneData data;
        PictureDocument document(data);
        MeasurementTableView table;
        table.setRowCount(3); // the previous picture's rows
        QSignalSpy spy(&document, &PictureDocument::tableLoaded);

        PictureLoading reading(path);
        // wait() runs the event loop until the signal arrives or 30 seconds have passed, so
        // picture and keys are asked for only after the load has ended.
        QSignalSpy read(&reading, &PictureLoading::finished);
        QVERIFY(read.wait(30000));
        const QImage opened = reading.picture();
        QVERIFY2(!opened.isNull(), qPrintable(reading.error()));
        // loadTable() is given only the picture and the view, so the path that leads to the side
        // file and the keys read beside the decode have to reach the document here first.
        document.opened(path, opened, reading.pictureKeys());
        QCOMPARE(spy.count(), 0); // opening alone leaves the table
        document.loadTable(opened, table);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), rows);
        QCOMPARE(table.rowCount() > 0 ? table.text(0, 2) : QString(), firstValue);
        QCOMPARE(data.calibration, 1.0); // reading the table leaves the calibration alone
    }

    // The rows made ready while a picture's pixels decode fill the table only
    // when the picture opened carries the very keys they were made from.
    void preparedTableTakenForItsKeysAlone_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("the keys prepared") << "prepared" << QStringList{"1", "2"};
        // The rows prepared from "1" and "2" must give way here, because the picture is opened
        // with other keys whose only value is "7".
        QTest::newRow("keys merged with the decoder's") << "other" << QStringList{"7"};
        QTest::newRow("prepared, then dropped: read again") << "dropped" << QStringList{"1", "2"};
    }

    void preparedTableTakenForItsKeysAlone()
    {
        QFETCH(QString, opened);
        QFETCH(QStringList, shown);
        SceneData data;
        PictureDocument document(data);
        MeasurementTableView table;
        table.setRowCount(5); // the previous picture's rows
        QSignalSpy loaded(&document, &PictureDocument::tableLoaded);

        const auto prepared = readKeys({"1", "2"}, 2);
        document.prepareTable(prepared);
        QCOMPARE(table.rowCount(), 5); // nothing shown changes before the pixels
        if (opened == "dropped")
            document.dropPreparedTable();
        // The picture carries the keys it was opened with, its cells apart.
        const auto keys = opened == "other" ? readKeys({"7"}, 1) : prepared;
        // Only the holder's keys are copied to the picture. The cells stay in the store that
        // readKeys filled, so the table can get them through the keys object alone.
        QImage picture(8, 8, QImage::Format_RGB32);
        for (const QString &key : keys->holder.textKeys())
            picture.setText(key, keys->holder.text(key));
        document.opened(QStringLiteral("picture.png"), picture, keys);
        document.loadTable(picture, table);

        QStringList values;
        for (int r = 0; r < table.rowCount(); ++r)
            values << table.text(r, 2);
        // Comparing the whole list also shows that the five earlier rows are gone: one left behind
        // would make it longer.
        QCOMPARE(values, shown);
        QCOMPARE(table.text(0, 0), QStringLiteral("L1"));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loaded.first().first().toInt(), shown.size());
        // Nothing prepared is held after a load, even when the rows were made from other keys and
        // not used.
        QVERIFY(!document.preparedTable());
    }

    // A picture with more rows than the table takes says how many were not read.
    void rowsLeftOutAreTold_data()
    {
        QTest::addColumn<QString>("rowCount");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<bool>("keptApart");
        QTest::addColumn<int>("leftOut");
        // The rows to read are the smaller of rowCount and the highest row with a cell plus one,
        // and what exceeds the limit of 10000 is left out. With cells up to row 10002 that is
        // 10003 - 10000 = 3, whatever the 50000 says; with a count of 10001 it is 1, although
        // cells reach row 20000.
        QTest::newRow("50,000 rows") << "50000" << 49999 << false << 40000;
        QTest::newRow("50,000 rows, cells kept apart") << "50000" << 49999 << true << 40000;
        QTest::newRow("count above the cells") << "50000" << 10002 << false << 3;
        QTest::newRow("cells above the count") << "10001" << 20000 << false << 1;
        QTest::newRow("exactly the limit") << "10000" << 9999 << false << 0;
    }

    void rowsLeftOutAreTold()
    {
        QFETCH(QString, rowCount);
        QFETCH(int, lastRow);
        QFETCH(bool, keptApart);
        QFETCH(int, leftOut);
        QImage picture = pictureWithKeys();
        picture.setText("rowCount", rowCount);
        ImageTextKeys::StoredCells cells;
        // Three rows are enough for any size, since the bound follows from the highest row number
        // and not from how many cells there are.
        for (const int row : {0, 1, lastRow}) {
            for (int c = 0; c < 4; ++c) {
                const QString key = ImageTextKeys::cellKey(row, c);
                const QString value = c == 2 ? QStringLiteral("1") : QStringLiteral("x");
                if (keptApart)
                    QVERIFY(cells.take(key, value));
                else
                    picture.setText(key, value);
            }
        }
        SceneData data;
        PictureDocument document(data);
        MeasurementTableView table;
        QSignalSpy spy(&document, &PictureDocument::rowsLeftOut);
        // With a null store the cells are read from the picture's own keys, so both ways have to
        // give the same numbers.
        document.readTable(picture, QString(), keptApart ? &cells : nullptr, table);
        QCOMPARE(spy.count(), leftOut > 0 ? 1 : 0);
        if (leftOut > 0) {
            // The signal carries the limit first and the number of rows beyond it second.
            QCOMPARE(spy.first().at(0).toInt(), ImageTextKeys::maxRows);
            QCOMPARE(spy.first().at(1).toInt(), leftOut);
        }
    }

    // A saved picture carries the calibration in force, whatever the
    // description was filled with.
    void savedTableCarriesTheCalibration()
    {
        SceneData data;
        PictureDocument document(data);
        document.setCalibration({0.004, QStringLiteral("mm")});
        MeasurementTableView table;
        ImageTextKeys::Description description;
        description.magnification = QStringLiteral("A");
        // Deliberately at odds with the 0.004 mm set on the document, which has to win over these
        // values.
        description.calibration = 5.0;
        description.unit = QStringLiteral("inch");

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        // The keys are put on the writer, so this has to come before write(): text added
        // afterwards would not be in the file.
        document.writeTable(writer, description, table.rows());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QVERIFY(writer.write(picture));
        QImage back;
        QVERIFY(back.loadFromData(buffer.data(), "png"));
        ImageCalibration read;
        QVERIFY(ImageTextKeys::readCalibration(back, &read));
        QCOMPARE(read.calibration, 0.004);
        QCOMPARE(read.unit, QStringLiteral("mm"));
    }
};

// The class with Q_OBJECT stands in a .cpp, so its moc code is included below, after the class it
// refers to.
QTEST_MAIN(TestPictureDocument)
#include "tst_picturedocument.moc"
