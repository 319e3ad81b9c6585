/*
 * Drives the main window from outside: opening, showing, copying and printing pictures, along with
 * the measurement table stored in them. A typical test makes a TestEnvironment, a FakePrompt and a
 * window from startedWindow(), writes a picture or damaged bytes, and then starts changeImage() or
 * a menu action. Reading and saving go on after that call returns, so results are checked after
 * waiting for pictureLoading to drop or runningSaves() to empty. Dialog answers are queued in the
 * FakePrompt before the action that asks, and the messages it recorded are compared afterwards.
 * The helpers in the unnamed namespace build the fixtures and read results back from the table,
 * the disk and finished PDFs.
 */
#include "CalibratedPicture.h"
#include "DeepPicture.h"
#include "FakePrompt.h"
#include "FullDisk.h"
#include "JpegFixture.h"
#include "PrintDialogDriver.h"
#include "TestEnvironment.h"
#include "TiffFixture.h"
#include "WorkerRead.h"

#include "capture/BrelvantaViewScrollArea.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "formats/PictureLoading.h"
#include "library/ReportAttributes.h"
#include "library/ReportView.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureTableKeys.h"
#include "scene/ShownPictureItem.h"
#include "widgets/VereviduZiveziv.h"
#include "window/FullVersionMenu.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QGraphicsItem>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLoggingCategory>
#include <QPdfWriter>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <memory>

// Lets addColumn() and QFETCH carry a button through QVariant, as
// saveCopyAsAsksAboutTheFileItWouldReplace() does. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Gives a window ready for changeImage(), owned by the caller and not shown; tests that paint or
// click call show() themselves. Callers declare their TestEnvironment and FakePrompt first, so
// these outlive the window, since locals are destroyed in reverse order.
std::unique_ptr<MainWindowCameraControls> startedWindow()
{
    // Settings are read before the initialisation. The scroll area gets a fixed 800 x 600, so that
    // a fitted zoom does not depend on the screen or on the platform's layout.
    auto w = std::make_unique<MainWindowCameraControls>();
    w->readSettings();
    w->initializeBrelvantaSoftware();
    w->imageScrollArea->setFixedSize(800, 600);
    return w;
}

// Writes a picture without passing any keys, so the window opens it as uncalibrated and says so
// once. Use writeSavedPicture() where a test expects no message.
QString writePicture(const QString &path, QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    // One white pixel in every seventh column; the remainder keeps y inside the picture. In a 320
    // x 200 picture x = 203 lands on y = 3. The height must not be zero.
    for (int x = 0; x < size.width(); x += 7)
        image.setPixelColor(x, x % size.height(), Qt::white); // something for the coder to keep
    Q_UNUSED(format)
    QString error;
    // qFatal() ends the whole test run: a fixture that cannot be written says nothing about the
    // window, and every later check would mislead.
    if (!PictureFile::save(image, path, &error))
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(error));
    return path;
}

// A picture as the program saves it: its keys carry a calibration, so it
// opens without a word about being uncalibrated.
QString writeSavedPicture(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // This blue is also what printedPageKeepsInsideThePrintableArea() searches for on the printed
    // page (blue above 150, red and green below 100). Another colour here needs another condition
    // there.
    image.fill(QColor(40, 40, 200));
    if (!CalibratedPicture::write(path, image, QStringLiteral("Bench")))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Records what would be handed to the desktop instead of starting anything.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    // Qt looks the slot up by the name given as text, so renaming open() without changing this
    // string still compiles but records nothing.
    DesktopRecorder() { QDesktopServices::setUrlHandler("file", this, "open"); }
    // The handler is registered for the whole process; removing it keeps later tests from having
    // their files recorded here.
    ~DesktopRecorder() override { QDesktopServices::unsetUrlHandler("file"); }
    // Local paths in the order they were handed over; an empty list means nothing went to the
    // desktop.
    QStringList opened;
public slots:
    // The scheme is dropped, so that a test can compare with the plain path it wrote.
    void open(const QUrl &url) { opened << url.toLocalFile(); }
};

// Stops the run instead of returning an empty array, which a caller could not tell from a file
// that is really empty.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Truncate matters where a test cuts a file it wrote before: without it the old tail could
    // stay behind the shorter bytes. A short write counts as a failure too.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The PNG chunk checksum, so that an edited header stays valid.
quint32 crc32(const QByteArray &bytes)
{
    // Works bit by bit without a table, lowest bit first. The register starts as all ones, as the
    // PNG checksum requires.
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        // The cast is needed because char may be signed: 0xFF would otherwise be widened to
        // 0xFFFFFFFF and disturb the upper 24 bits.
        crc ^= uchar(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch. For a first byte of 0x01 the register is
        // 0xFFFFFFFE; the first step only shifts it to 0x7FFFFFFF, the second shifts and applies
        // the polynomial, giving 0xD2477CDF.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The final inversion belongs to the checksum as well. No bytes at all give 0.
    return ~crc;
}

// A calibrated picture whose stored table holds these rows, one "Length"
// value each, written in the format of its suffix.
QString writeMeasuredPicture(const QString &path, QSize size, const QStringList &values)
{
    QImage image(size, QImage::Format_RGB32);
    // Noise from a fixed seed: the same pixels in every run, and hard to compress, so the file
    // stays large and a cut falls among its pixels. The count is in 32-bit words: 300 x 150 pixels
    // are 180000 bytes, so 45000 words.
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(image.bits()), int(image.sizeInBytes() / 4));
    // The description makes the picture a calibrated one, so it opens without a message; its frame
    // size has to agree with the picture written.
    ImageTextKeys::Description description;
    description.device = QStringLiteral("Bench");
    description.frameWidth = size.width();
    description.frameHeight = size.height();
    description.calibration = 0.01;
    description.unit = QStringLiteral("mm");
    ImageTextKeys::Keys keys = ImageTextKeys::descriptionKeys(description);
    // The table is stored as plain keys: its two counts first, then one key for each cell. The row
    // count has to match the cells appended below.
    keys.append({QStringLiteral("rowCount"), QString::number(values.size())});
    keys.append({QStringLiteral("columnCount"), QStringLiteral("4")});
    for (int r = 0; r < values.size(); ++r) {
        // For the values 7, 8, 9 the row r = 1 becomes "L2", "Length", "8", "mm". The value stands
        // in column 2, which is where tableValues() reads it.
        const QStringList cells{QStringLiteral("L%1").arg(r + 1), QStringLiteral("Length"), values.at(r),
                                QStringLiteral("mm")};
        for (int c = 0; c < 4; ++c)
            keys.append({ImageTextKeys::cellKey(r, c), cells.at(c)});
    }
    QString error;
    if (!PictureFile::save(image, path, &error, keys))
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(error));
    return path;
}

// A calibrated 240x160 picture holding these saved rows, written as the
// window writes it (a TIFF with its keys in the description); why not, or
// empty.
QString writeSavedTable(const QString &path, MeasurementTableModel *rows)
{
    // The size is repeated in frameWidth and frameHeight below; change all three together.
    QImage image(QSize(240, 160), QImage::Format_RGB32);
    image.fill(QColor(40, 40, 200));
    ImageTextKeys::Description description;
    description.device = QStringLiteral("Bench");
    description.frameWidth = 240;
    description.frameHeight = 160;
    description.magnification = QStringLiteral("No Magnification");
    description.calibration = 0.01;
    description.unit = QStringLiteral("mm");
    QString error;
    // A name ending in ".tif" in lower case takes its keys through PictureFile::save(); any other
    // name, ".tiff" included, goes through QImageWriter. Both ways get the same description and
    // rows.
    if (path.endsWith(QLatin1String(".tif"))) {
        // The outcome is passed on through the error text alone, so callers test it with
        // isEmpty().
        PictureFile::save(image, path, &error, PictureTableKeys::savedKeys(description, rows));
        return error;
    }
    // The table has to be put into the writer before write(), because QImageWriter stores the
    // texts it holds at that moment.
    QImageWriter writer(path);
    PictureTableKeys::saveTable(writer, description, rows);
    return writer.write(image) ? QString() : writer.errorString();
}

// Reads column 2, the value column of the rows written here, from top to bottom. A table without
// rows gives an empty list, so it can be compared directly with the list the picture was written
// from.
QStringList tableValues(const MeasurementTableView *table)
{
    QStringList values;
    for (int r = 0; r < table->rowCount(); ++r)
        values << table->text(r, 2);
    return values;
}

// Every row's height as the table's own sizing gives it where it stands.
void compareWithOwnSizing(MeasurementTableView *table)
{
    // The heights are copied first, because the next step overwrites them in the table itself.
    // Callers use this as their last step: the table is changed afterwards, and a failing QCOMPARE
    // leaves this helper but not the test that called it.
    QVector<int> heights;
    for (int r = 0; r < table->rowCount(); ++r)
        heights << table->rowHeight(r);
    // The reference is made in place, with the columns as wide as they are now, so the table must
    // already stand as the user sees it.
    table->resizeRowsToContents();
    for (int r = 0; r < table->rowCount(); ++r)
        QCOMPARE(heights.at(r), table->rowHeight(r));
}


// A sound one-page PDF of a few hundred bytes, as an earlier print left it.
QByteArray earlierPdf()
{
    // Declared before the buffer and the writer, which work on it, so that it outlives both.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // No page size is set, so Qt's A4 portrait applies; printToAFile() expects 595 x 842 points
    // for this file when it was left untouched.
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("An earlier print"));
    // Ending the painter finishes the document; before that, bytes does not hold a complete PDF.
    painter.end();
    return bytes;
}

// What pdfinfo reads in a file: its page count and page size in points; empty when it cannot.
QString pdfInfo(const QString &path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    // waitForFinished() also fails when the program could not be started or takes longer than 30
    // seconds. Each of these cases gives an empty text, like a file pdfinfo rejects.
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return QString();
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // Only the two wanted lines are picked out of the report, so further lines in it do not
    // matter.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(text);
    if (!pages.hasMatch() || !size.hasMatch())
        return QString();
    // The size is rounded because page sizes in points are rarely whole: one page of 594.96 x
    // 841.92 is told as "1 pages, 595 x 842".
    return QStringLiteral("%1 pages, %2 x %3")
        .arg(pages.captured(1))
        .arg(qRound(size.captured(1).toDouble()))
        .arg(qRound(size.captured(2).toDouble()));
}

} // namespace

// Qt Test runs the private slots as tests; a slot with the suffix _data fills the table for the
// slot of the same name, which then runs once for each row. The class has no data members, so each
// run builds its own environment, prompt and window, and nothing carries over from one row to the
// next through the class.
class TestPictureDisplay : public QObject
{
    Q_OBJECT

private slots:
    // With a report shown, an opened picture needs its stored keys or its side file to go there.
    void aShownReportTakesOnlySavedPictures_data()
    {
        // keys writes the calibration into the picture, sideFile puts a text file beside it.
        // Either is enough for the report, so refused is true just for the row that has neither.
        QTest::addColumn<bool>("keys");
        QTest::addColumn<bool>("sideFile");
        QTest::addColumn<bool>("refused");
        QTest::newRow("saved by the program") << true << false << false;
        QTest::newRow("side file") << false << true << false;
        QTest::newRow("neither") << false << false << true;
    }

    void aShownReportTakesOnlySavedPictures()
    {
        QFETCH(bool, keys);
        QFETCH(bool, sideFile);
        QFETCH(bool, refused);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        // The report has to be open before the picture is: what is tested is how an open behaves
        // while a report is waiting for pictures.
        w->simpleReport();
        QVERIFY(w->reportWindow && w->reportWindow->isVisible());
        const QString path = env.home() + "/p.png";
        if (keys)
            writeSavedPicture(path, QSize(200, 100));
        else
            writePicture(path, QSize(200, 100), "png");
        // The side file has the picture's base name with .txt, here p.txt beside p.png, and holds
        // a key and its value separated by a tab.
        if (sideFile) {
            QFile side(env.home() + "/p.txt");
            QVERIFY(side.open(QIODevice::WriteOnly));
            side.write("Device\tBench\r\n");
        }
        // Returns while the picture is still being read; the wait on pictureLoading below is what
        // makes the following checks meaningful.
        w->changeImage(path);
        QTRY_VERIFY(!w->pictureLoading);
        const QString refusal = QStringLiteral("Image cannot be added to a report because it was not saved in "
                                               "Brelvanta\nSave the image using the BRELVANTA Software and then put "
                                               "it into report");
        // The texts are collected so that one exact message can be searched for. Other messages,
        // such as the one about a missing calibration, do not decide this test.
        QStringList texts;
        for (const FakePrompt::Message &message : qAsConst(prompt.messages))
            texts << message.text;
        QCOMPARE(texts.contains(refusal), refused);
        // A refused picture is shown, but its table and calibration are not taken.
        QCOMPARE(w->currentPicturePath.isEmpty(), refused);
        // The report's first slot holds the picture with its description.
        ReportView *first = w->reportWindow->pictureSlots().first();
        // The three outcomes are checked with the same lines: a refused picture leaves the slot
        // without an image and with an empty title.
        QCOMPARE(first->isImage(), !refused);
        QCOMPARE(first->getTitle(), refused ? QString() : QStringLiteral("p.png"));
        if (sideFile)
            QVERIFY(first->getTextFile().contains("Bench"));
        // Closed while the main window still exists, so no report stays on the screen for the next
        // row.
        w->reportWindow->close();
    }

    void picturesAreShown_data()
    {
        // The names cover both spellings of the JPEG suffix and one in capitals, so a comparison
        // of suffixes that minds the case would fail here.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpg") << "a.jpg" << QByteArray("jpeg");
        QTest::newRow("JPG in capitals") << "b.JPG" << QByteArray("jpeg");
        QTest::newRow("jpeg") << "c.jpeg" << QByteArray("jpeg");
        QTest::newRow("tiff") << "d.tiff" << QByteArray("tiff");
        QTest::newRow("png") << "e.png" << QByteArray("png");
        QTest::newRow("bmp") << "f.bmp" << QByteArray("bmp");
    }

    void picturesAreShown()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        TestEnvironment env;
        FakePrompt prompt;
        // Stands in for the desktop, so that a picture passed on to another program instead of
        // being shown is noticed.
        DesktopRecorder desktop;
        auto w = startedWindow();
        const QString path = writePicture(env.home() + "/" + name, QSize(320, 200), format);
        w->changeImage(path);
        QTRY_VERIFY(!w->pictureLoading);
        QVERIFY(desktop.opened.isEmpty());
        // A picture without keys or side file is shown uncalibrated.
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().text, QStringLiteral("The image is not calibrated."));
        // One unit per pixel: without a calibration, lengths are told in pixels, so nothing from
        // an earlier picture or the settings may remain here.
        QCOMPARE(w->sceneData.unit, QStringLiteral("pixels"));
        QCOMPARE(w->sceneData.calibration, 1.0);
        // An opened picture sets the mode to 2; otherFiles() checks that it stays 0 when no
        // picture was opened.
        QCOMPARE(w->imageMode, 2);
        // QCOMPARE needs both sides to have the same type, so the measurement scene is cast to its
        // base class first.
        QCOMPARE(w->currentScene, static_cast<BrelvantaSceneHandler *>(w->measurementScene));
        QCOMPARE(QSize(w->frameWidth, w->frameHeight), QSize(320, 200));
        QCOMPARE(w->sceneData.title, name);
        QCOMPARE(w->currentPicturePath, path);
        QCOMPARE(w->resolutionLabel->text(), QStringLiteral("Format: 320x200"));
        // isHidden() asks for the widget's own state. isVisible() would be false for both areas
        // here, because the window itself is not shown in this test.
        QVERIFY(!w->imageScrollArea->isHidden());
        QVERIFY(w->liveScrollArea->isHidden());
        QVERIFY(w->storedPictureShown);
    }

    // A JPEG opens with the pixels, density and text keys the general reader
    // gives, comment segments of every shape included; pictures with an
    // orientation or a colour profile go through the general reader.
    void jpegOpensAsTheGeneralReaderReadsIt_data()
    {
        // The format travels as a plain int and is cast back to QImage::Format in the test.
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("segment");
        QTest::newRow("colour") << int(QImage::Format_RGB32) << QByteArray();
        QTest::newRow("grey") << int(QImage::Format_Grayscale8) << QByteArray();
        // APP1 "Exif", big-endian, one entry: orientation 6.
        QTest::newRow("colour with an orientation")
            << int(QImage::Format_RGB32)
            << QByteArray("\xFF\xE1\x00\x22"
                          "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0",
                          36);
    }

    void jpegOpensAsTheGeneralReaderReadsIt()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, segment);
        TestEnvironment env;
        // Neither side is a multiple of 8 (203 = 25 x 8 + 3, 117 = 14 x 8 + 5), so the last blocks
        // of every row and column are only partly filled, where a decoder's handling of edges
        // shows.
        QImage image(203, 117, QImage::Format(format));
        // Each channel runs differently, so swapped channels or shifted rows are noticed: at x =
        // 100, y = 50 the colour pixel is (100, 100, 86).
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, format == QImage::Format_Grayscale8 ? uint((x * 3 + y) & 255)
                                                                         : qRgb(x & 255, (y * 2) & 255, (x ^ y) & 255));
        // The two densities differ on purpose (about 100 and 200 dots per inch), so exchanged axes
        // cannot pass.
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(7874);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        // Three awkward texts: characters outside ASCII, a value with both a line break and a
        // colon, and an empty value. The colon matters because Qt's JPEG writer puts key and value
        // into one comment, with a colon between them.
        writer.setText(QStringLiteral("Unit"), QStringLiteral("µm²"));
        writer.setText(QStringLiteral("Comments"), QStringLiteral("line one\nline two: with a colon"));
        writer.setText(QStringLiteral("Empty"), QString());
        QVERIFY(writer.write(image));
        // The insertion below is at offset 2, behind the two bytes FF D8 which start a JPEG. The
        // added comment's length 0x0D = 13 counts its own two bytes and the 11 characters of "no
        // key here"; with the marker that makes the 15 bytes given.
        QByteArray bytes = buffer.data();
        // A comment of no key, and the extra segment, right after the start marker.
        bytes.insert(2, QByteArray("\xFF\xFE\x00\x0Dno key here", 15) + segment);
        const QString path = env.home() + QStringLiteral("/shapes.jpg");
        writeBytes(path, bytes);

        QString error;
        // The error text is filled by reference inside the call and read only after run() has
        // returned.
        const QImage opened = WorkerRead::run([&] { return PictureFile::load(path, &error); });
        QVERIFY2(!opened.isNull(), qPrintable(error));
        // The reference is what QImageReader makes of the same file, not the image drawn above:
        // JPEG loses detail, so the decoded pixels differ from the drawn ones in any reader.
        const QImage expected = QImageReader(path).read();
        // Compared ahead of the pixels, so that a difference in format is told as such and not
        // just as unequal pictures.
        QCOMPARE(opened.format(), expected.format());
        QVERIFY(opened == expected);
        QCOMPARE(opened.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(opened.dotsPerMeterY(), expected.dotsPerMeterY());
        QCOMPARE(opened.textKeys(), expected.textKeys());
        for (const QString &key : expected.textKeys())
            QCOMPARE(opened.text(key), expected.text(key));
        // Checked against fixed values as well; otherwise two readers that both lost the texts
        // would agree and pass. A comment without a key is expected under "Description".
        QCOMPARE(opened.text(QStringLiteral("Unit")), QStringLiteral("µm²"));
        QCOMPARE(opened.text(QStringLiteral("Description")), QStringLiteral("no key here"));
    }

    // A PNG or TIFF opens with the pixels and the keys it was written with:
    // the PNG's texts read apart from its pixels, the TIFF converted once.
    void losslessPicturesOpenAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "colours.png";
        QTest::newRow("TIFF") << "colours.tif";
    }

    void losslessPicturesOpenAsWritten()
    {
        QFETCH(QString, name);
        TestEnvironment env;
        // Unlike in the JPEG test, the drawn image itself is the reference, since neither PNG nor
        // TIFF may change a pixel here.
        QImage image(203, 117, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x & 255, (y * 2) & 255, (x ^ y) & 255));
        // The key "00" is the cell in row 0, column 0 of the stored table, and rowCount announces
        // that one row. The other values again carry a colon and characters outside ASCII.
        const ImageTextKeys::Keys keys{{QStringLiteral("Unit"), QStringLiteral("µm²")},
                                       {QStringLiteral("Device"), QStringLiteral("Kamera 顯微鏡")},
                                       {QStringLiteral("Comments"), QStringLiteral("with a colon: here")},
                                       {QStringLiteral("rowCount"), QStringLiteral("1")},
                                       {QStringLiteral("00"), QStringLiteral("Länge")}};
        const QString path = env.home() + QLatin1Char('/') + name;
        QString error;
        // The TIFF is written by the program's own save, the PNG by a plain QImageWriter with one
        // text for each key; the reading below is the same for both.
        if (name.endsWith(QLatin1String(".tif"))) {
            QVERIFY2(PictureFile::save(image, path, &error, keys), qPrintable(error));
        } else {
            QImageWriter writer(path);
            for (const auto &[key, value] : keys)
                writer.setText(key, value);
            QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
        }
        // Receives the table's cells during the load, apart from the texts of the picture.
        ImageTextKeys::StoredCells cells;
        const QImage opened = WorkerRead::run([&] { return PictureFile::load(path, &error, &cells); });
        QVERIFY2(!opened.isNull(), qPrintable(error));
        // Converted first, because a reader may return another format than RGB32 while the pixels
        // are the same.
        QCOMPARE(opened.convertToFormat(QImage::Format_RGB32), image);
        // The cell is looked up in the table the load filled, the remaining keys among the
        // picture's texts. For the cell that means cells.value(0, 0) has to be "Länge".
        for (const auto &[key, value] : keys)
            QCOMPARE(key == QLatin1String("00") ? cells.value(0, 0) : opened.text(key), value);
    }

    void damagedPicturesAreRefused_data()
    {
        // Each reason is a part of the message and not the whole of it, so the wording around it
        // may change. The name also selects how the test prepares the file.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("truncated JPEG") << "cut.jpg" << "incomplete or damaged";
        QTest::newRow("cut JPEG that still ends in its end marker")
            << "cutmarked.jpg" << "is damaged and was not opened: Corrupt JPEG data: premature end of data segment";
        QTest::newRow("cut TIFF") << "cut.tiff" << "is damaged and was not opened";
        QTest::newRow("zero bytes") << "empty.jpg" << "is damaged and was not opened: the file is empty";
        QTest::newRow("not a picture inside") << "text.png" << "cannot be read";
        QTest::newRow("missing") << "missing.jpg" << "cannot be opened";
        // Headers that promise more than can be shown: refused before decoding.
        QTest::newRow("JPEG of 65000 x 65000") << "huge.jpg" << "larger than the 500 megapixels";
        // 40000 x 30000 are 1200 megapixels, more than twice the bound, while the file itself is
        // that of a 16 x 16 picture.
        QTest::newRow("PNG of 40000 x 30000") << "huge.png" << "larger than the 500 megapixels";
        QTest::newRow("TIFF of 100000 x 100000") << "huge.tiff" << "larger than the 500 megapixels";
        // Under the bound, but the file cannot hold what its header declares:
        // refused from the header, never decoded into grey.
        QTest::newRow("JPEG declaring 22000 x 22000")
            << "hollow.jpg" << "is damaged and was not opened: its header declares 22000 × 22000 pixels, which";
        // 22000 x 22000 are 484 megapixels, just below the bound of 500: the size check lets them
        // through, so the comparison with the bytes in the file has to refuse them.
        QTest::newRow("BMP declaring 22000 x 22000")
            << "hollow.bmp" << "is damaged and was not opened: its header declares 22000 × 22000 pixels, which";
    }

    void damagedPicturesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        // A sound picture is opened first, so that there is a known view to compare with once the
        // damaged one has been refused.
        const QString first = writeSavedPicture(env.home() + "/first.png", QSize(300, 150));
        w->changeImage(first);
        QTRY_VERIFY(!w->pictureLoading);
        // No message so far, which lets the check below count exactly one for the damaged file.
        QVERIFY(prompt.messages.isEmpty());

        // There is no branch for missing.jpg below: nothing is written at that path, and that is
        // the case tested.
        const QString path = env.home() + "/" + name;
        if (name == "cut.jpg") {
            const QByteArray whole = [&] {
                writePicture(path, QSize(400, 300), "jpeg");
                QFile f(path);
                f.open(QIODevice::ReadOnly);
                return f.readAll();
            }();
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Two thirds of the bytes leave the header whole and end among the pixels, without an
            // end marker. The file is closed at the end of this block, before the window reads it.
            f.write(whole.left(whole.size() * 2 / 3));
        } else if (name == "cutmarked.jpg" || name == "cut.tiff") {
            const QByteArray whole = fileBytes(writePicture(path, QSize(400, 300), nullptr));
            QByteArray cut = whole.left(name == "cut.tiff" ? whole.size() / 2 : whole.size() * 2 / 3);
            // With the end marker FF D9 put back, a look at the last two bytes finds nothing
            // wrong; the damage shows only when the data is decoded.
            if (name == "cutmarked.jpg")
                cut += QByteArray("\xFF\xD9", 2);
            writeBytes(path, cut);
        } else if (name == "empty.jpg") {
            writeBytes(path, QByteArray());
        } else if (name == "text.png") {
            writeBytes(path, "this is no picture");
        } else if (name == "huge.jpg") {
            // A small picture whose frame header is made to say 65000 x 65000.
            QByteArray bytes = fileBytes(writePicture(path, QSize(16, 16), nullptr));
            // FF C0 starts the frame header of a baseline JPEG. After the marker come two bytes of
            // length and one of precision, so the height stands at offset 5 and the width at
            // offset 7.
            const int frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
            // indexOf() gives -1 when the marker is not found, and the writes below would then
            // land in unrelated bytes.
            QVERIFY(frame > 0);
            // Height and width are two bytes each, high byte first: 65000 is FD E8.
            for (int i : {5, 7}) {
                bytes[frame + i] = char(65000 >> 8);
                bytes[frame + i + 1] = char(65000 & 0xFF);
            }
            writeBytes(path, bytes);
        } else if (name == "hollow.jpg") {
            QByteArray bytes = fileBytes(writePicture(path, QSize(16, 16), nullptr));
            const int frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
            QVERIFY(frame > 0);
            // The same two fields as for huge.jpg; 22000 is 55 F0.
            for (int i : {5, 7}) {
                bytes[frame + i] = char(22000 >> 8);
                bytes[frame + i + 1] = char(22000 & 0xFF);
            }
            writeBytes(path, bytes);
        } else if (name == "hollow.bmp") {
            QByteArray bytes = fileBytes(writePicture(path, QSize(16, 16), nullptr));
            QCOMPARE(bytes.left(2), QByteArray("BM"));
            // A BMP keeps its width at offset 18 and its height at 22, four bytes each with the
            // low byte first, so 22000 is written as F0 55 00 00.
            for (int at : {18, 22})
                for (int i = 0; i < 4; ++i)
                    bytes[at + i] = char(22000 >> (8 * i));
            writeBytes(path, bytes);
        } else if (name == "huge.png") {
            QByteArray bytes = fileBytes(writePicture(path, QSize(16, 16), nullptr));
            // A PNG has 8 bytes of signature and 4 of length before the name of its first chunk;
            // checking the name guards the fixed offsets used below.
            QCOMPARE(bytes.mid(12, 4), QByteArray("IHDR"));
            // PNG numbers have the high byte first: 40000 becomes 00 00 9C 40.
            auto put32 = [&](int at, quint32 v) {
                for (int i = 0; i < 4; ++i)
                    bytes[at + i] = char(v >> (24 - 8 * i));
            };
            put32(16, 40000);
            put32(20, 30000);
            // The checksum covers the chunk's name and its 13 bytes of data, so 17 bytes from
            // offset 12, and is stored right after them at 29. It must come after both size fields
            // are set, or the header would be refused for its checksum and not for its size.
            put32(29, crc32(bytes.mid(12, 17)));
            writeBytes(path, bytes);
        } else if (name == "huge.tiff") {
            writeBytes(path, TiffFixture::grey(100000, 100000, TiffFixture::Long, 16, 16));
        }
        w->changeImage(path);
        QTRY_VERIFY(!w->pictureLoading);

        // Exactly one message, which gives the reason and names the file: a refusal is neither
        // silent nor told twice.
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY2(prompt.messages.first().text.contains(reason), qPrintable(prompt.messages.first().text));
        QVERIFY(prompt.messages.first().text.contains(name));
        // The view is unchanged.
        QCOMPARE(QSize(w->frameWidth, w->frameHeight), QSize(300, 150));
        QCOMPARE(w->sceneData.title, QStringLiteral("first.png"));
        QCOMPARE(w->currentPicturePath, first);
        QCOMPARE(w->resolutionLabel->text(), QStringLiteral("Format: 300x150"));
    }

    // A picture the screen does not show as it is (grey, 16-bit, a palette)
    // is put in the form its pixmap takes beside the window: the view, and
    // the report with it, show the very pixels made there, no
    // pass over them on the window's thread, and the same picture.
    void pictureIsMadeShowableBesideTheWindow_data()
    {
        // The last row, colour in RGB32, is already in the form expected for showing and goes
        // through the same checks as the others.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("format");
        QTest::newRow("grey png") << "grey.png" << int(QImage::Format_Grayscale8);
        QTest::newRow("grey tiff") << "grey.tif" << int(QImage::Format_Grayscale8);
        QTest::newRow("16-bit png") << "deep.png" << int(QImage::Format_RGBX64);
        QTest::newRow("indexed png") << "indexed.png" << int(QImage::Format_Indexed8);
        QTest::newRow("colour png") << "colour.png" << int(QImage::Format_RGB32);
    }

    void pictureIsMadeShowableBesideTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->simpleReport();
        const QString path = env.home() + "/" + name;
        const QImage written = DeepPicture::make(QImage::Format(format), QSize(97, 61));
        // Written by a plain QImageWriter, so the picture carries no calibration keys; the side
        // file below is what lets the report accept it.
        QVERIFY(QImageWriter(path).write(written));
        // Keys the report asks for, so that it takes the picture.
        QFile side(env.home() + "/" + QFileInfo(name).completeBaseName() + ".txt");
        QVERIFY(side.open(QIODevice::WriteOnly));
        side.write("Device\tBench\r\n");
        // Closed here so that its text is on the disk before the window looks for it.
        side.close();
        w->changeImage(path);
        // The object doing the reading exists as soon as changeImage() returns; the connection
        // below depends on that.
        QVERIFY(w->pictureOpening);
        // Told after the window took the picture.
        QImage madeAside;
        PictureLoading *reading = w->pictureOpening;
        // Slots run in the order they were connected, so this one comes after the window's own. It
        // keeps the image that was made beside the window, for the comparison of keys below.
        connect(reading, &PictureLoading::finished, w.get(), [reading, &madeAside] { madeAside = reading->shown(); });
        QTRY_VERIFY(!w->pictureLoading);
        QVERIFY(!madeAside.isNull());
        QCOMPARE(madeAside.format(), QImage::Format_RGB32);
        // Found by its type among all the scene's items, since measurements and other items may be
        // there as well.
        ShownPictureItem *item = nullptr;
        for (QGraphicsItem *each : w->measurementScene->items())
            if (auto *found = dynamic_cast<ShownPictureItem *>(each))
                item = found;
        QVERIFY(item);
        const QImage shown = item->pixmap().toImage();
        // Equal cache keys mean that both share the same pixel data. A conversion or a deep copy
        // on the way to the pixmap would give a new key, even with equal pixels.
        QCOMPARE(shown.cacheKey(), madeAside.cacheKey());
        // Sharing alone would not show that the pixels are right, so they are also compared with
        // the written image, converted in one step.
        QCOMPARE(shown, written.convertToFormat(shown.format()));
        ReportView *first = w->reportWindow->pictureSlots().first();
        QVERIFY(first->isImage());
        // The report has a scene of its own; its pixmap is searched for there and must share the
        // same data too.
        const QList<QGraphicsItem *> reportItems = first->scene()->items();
        const auto reportPixmap = std::find_if(reportItems.begin(), reportItems.end(), [](QGraphicsItem *each) {
            return qgraphicsitem_cast<QGraphicsPixmapItem *>(each) != nullptr;
        });
        QVERIFY(reportPixmap != reportItems.end());
        QCOMPARE(qgraphicsitem_cast<QGraphicsPixmapItem *>(*reportPixmap)->pixmap().toImage().cacheKey(),
                 madeAside.cacheKey());
        w->reportWindow->close();
    }

    // The window's own events go on while a picture is decoded.
    void pictureIsDecodedBesideTheWindow()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        const QString path = env.home() + "/large.jpg";
        // Twelve million pixels of noise take long enough to decode for other events to come in
        // between.
        QImage image(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(image.bits()), int(image.sizeInBytes() / 4));
        QVERIFY(QImageWriter(path, "jpeg").write(image));
        bool loadingSeen = false;
        // Queued before the open but run only when events are processed, so first during the wait
        // below. If changeImage() decoded the picture before returning, pictureLoading would
        // already be false by then and loadingSeen would stay so.
        QTimer::singleShot(0, w.get(), [&] { loadingSeen = w->pictureLoading; });
        w->changeImage(path);
        QTRY_VERIFY(!w->pictureLoading);
        QVERIFY(loadingSeen);
        QCOMPARE(QSize(w->frameWidth, w->frameHeight), QSize(4000, 3000));
        QCOMPARE(w->currentPicturePath, path);
    }

    // The table of a picture being opened is made from its keys while its
    // pixels decode, but the shown table changes only once the picture is
    // in: pixels that turn out damaged leave the table, the view and the
    // totals as they were. A file refused at its header gives no keys at
    // all, though a JPEG's is checked as its decode reads it.
    void tableFollowsThePixels_data()
    {
        // The rows fall into three groups: pictures that open, one whose header is sound but whose
        // pixels are cut, and two refused for their header. The groups differ in whether keys
        // arrive and in whether the table changes.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cutTo"); // percent of the file kept; 100: whole
        QTest::addColumn<QString>("header"); // "large": made to declare 20000 x 20000; "stray": a stray byte
        QTest::newRow("JPEG") << "second.jpg" << 100 << QString();
        QTest::newRow("PNG") << "second.png" << 100 << QString();
        QTest::newRow("TIFF") << "second.tif" << 100 << QString();
        QTest::newRow("JPEG cut in its pixels") << "second.jpg" << 60 << QString();
        QTest::newRow("JPEG declaring more than its bytes hold") << "second.jpg" << 100 << "large";
        QTest::newRow("JPEG with a stray byte in its header") << "second.jpg" << 100 << "stray";
    }

    void tableFollowsThePixels()
    {
        QFETCH(QString, name);
        QFETCH(int, cutTo);
        QFETCH(QString, header);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        // Different values and a different number of rows, so that a table changed only in part is
        // noticed as well.
        const QStringList firstRows{"1.5", "2.5"};
        const QStringList secondRows{"7", "8", "9"};
        w->changeImage(writeMeasuredPicture(env.home() + "/first.png", QSize(300, 150), firstRows));
        QTRY_VERIFY(!w->pictureLoading);
        QCOMPARE(tableValues(w->measurementTable), firstRows);

        const QString path = writeMeasuredPicture(env.home() + "/" + name, QSize(640, 480), secondRows);
        // Keeps the first bytes: at 60 percent the keys at the start survive, while the noise that
        // makes up most of the file ends early.
        if (cutTo < 100) {
            const QByteArray whole = fileBytes(path);
            writeBytes(path, whole.left(whole.size() * cutTo / 100));
        }
        if (header == "large")
            writeBytes(path, JpegFixture::declaring(fileBytes(path), 20000, 20000));
        else if (header == "stray")
            writeBytes(path, JpegFixture::beforeFrame(fileBytes(path), "x"));
        // Means refused at the header, which is why no keys are expected. The cut JPEG does not
        // count here, although it too ends in a message.
        const bool refused = !header.isEmpty();
        w->changeImage(path);
        QVERIFY(w->pictureOpening);
        // Told after the window took the keys: it shows the picture before.
        QStringList shownAtKeys;
        QSize frameAtKeys;
        // Connected after the window's own slot, so the values are taken once the window has had
        // its chance to react to the keys. They still have to be those of the first picture.
        connect(w->pictureOpening, &PictureLoading::keysRead, w.get(), [&] {
            shownAtKeys = tableValues(w->measurementTable);
            frameAtKeys = QSize(w->frameWidth, w->frameHeight);
        });
        // Created after changeImage() and before any events are processed, so an announcement made
        // while the wait runs is counted.
        QSignalSpy keysRead(w->pictureOpening, &PictureLoading::keysRead);
        QTRY_VERIFY(!w->pictureLoading);
        // The keys come once for a picture that opens and once for the cut one, whose header is
        // sound; a file refused at its header gives none.
        QCOMPARE(keysRead.count(), refused ? 0 : 1);
        if (!refused) {
            QCOMPARE(shownAtKeys, firstRows);
            QCOMPARE(frameAtKeys, QSize(300, 150));
        }
        // The busy cursor has to go in the refused cases as well as in the good ones.
        QVERIFY(!QApplication::overrideCursor());
        // A failed open leaves one message naming the file, and the rows, size and title of
        // first.png; otherwise everything belongs to the second picture and there is no message.
        if (cutTo < 100 || refused) {
            QCOMPARE(prompt.messages.size(), 1);
            QVERIFY2(prompt.messages.first().text.contains(name), qPrintable(prompt.messages.first().text));
            QCOMPARE(tableValues(w->measurementTable), firstRows);
            QCOMPARE(QSize(w->frameWidth, w->frameHeight), QSize(300, 150));
            QCOMPARE(w->sceneData.title, QStringLiteral("first.png"));
        } else {
            QVERIFY2(prompt.messages.isEmpty(), qPrintable(prompt.messages.value(0).text));
            QCOMPARE(tableValues(w->measurementTable), secondRows);
            QCOMPARE(QSize(w->frameWidth, w->frameHeight), QSize(640, 480));
            QCOMPARE(w->currentPicturePath, path);
        }
    }

    // While a picture is read the window goes on: a second open replaces
    // it, declining to drop the measurements keeps everything, and a window
    // closed meanwhile cancels the read and leaves no busy cursor.
    void openWhileReading_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("second open") << "second open";
        QTest::newRow("measurements kept") << "measurements kept";
        QTest::newRow("window closed") << "window closed";
    }

    void openWhileReading()
    {
        QFETCH(QString, meanwhile);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        // The three pictures hold different values (1, then 5 and 6, then 9), so the table tells
        // at the end which of them won.
        const QString first = writeMeasuredPicture(env.home() + "/first.png", QSize(300, 150), {"1"});
        w->changeImage(first);
        QTRY_VERIFY(!w->pictureLoading);
        const QString large = writeMeasuredPicture(env.home() + "/large.jpg", QSize(3000, 2000), {"5", "6"});
        const QString other = writeMeasuredPicture(env.home() + "/other.png", QSize(200, 100), {"9"});
        // Unsaved measurements make the window ask before it drops them. The answer is queued
        // ahead of the open, as the question comes while the wait runs.
        if (meanwhile == "measurements kept") {
            w->sceneData.saved = false;
            prompt.buttons.enqueue(QMessageBox::Cancel);
        }
        w->changeImage(large);
        QVERIFY(w->pictureLoading);
        // overrideCursor() is null when no cursor is set; the arrow then stands in, so the
        // comparison fails properly instead of following a null pointer.
        QCOMPARE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                 Qt::BusyCursor);
        if (meanwhile == "window closed") {
            // Destroys the window in the middle of the read. Everything after this branch uses the
            // window, hence the return.
            w.reset();
            QVERIFY(!QApplication::overrideCursor());
            // Events of the cancelled read that arrive late get 50 ms to do so, so that one which
            // still reached for the destroyed window would show here.
            QTest::qWait(50);
            return;
        }
        // The second open starts while the large picture is still being decoded; nothing has run
        // the event loop in between.
        if (meanwhile == "second open")
            w->changeImage(other);
        QTRY_VERIFY(!w->pictureLoading);
        QVERIFY(!QApplication::overrideCursor());
        if (meanwhile == "second open") {
            // The newer open replaced the one still being read.
            QVERIFY(prompt.messages.isEmpty());
            QCOMPARE(w->currentPicturePath, other);
            QCOMPARE(tableValues(w->measurementTable), QStringList({"9"}));
        } else {
            QCOMPARE(prompt.messages.size(), 1); // unsaved measurements: the user kept them
            QCOMPARE(w->currentPicturePath, first);
            QCOMPARE(tableValues(w->measurementTable), QStringList({"1"}));
        }
    }

    // An opened picture shows at its fitted zoom from the form scaled while
    // the table filled, and looks as the view's own scaling of it.
    void openedPictureShowsAsTheViewScalesIt_data()
    {
        // screen is the format painted into. The cases with alpha matter because an image scaled
        // beforehand and one scaled while painting may be blended in different ways.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("opens");
        QTest::addColumn<QImage::Format>("screen");
        QTest::newRow("png") << "noise.png" << 1 << QImage::Format_RGB32;
        QTest::newRow("jpeg reopened") << "noise.jpg" << 2 << QImage::Format_RGB32;
        QTest::newRow("tiff, screen with alpha") << "noise.tif" << 1 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("png cut by the view") << "cut.png" << 1 << QImage::Format_RGB32;
        QTest::newRow("cut, screen with alpha") << "cut.jpg" << 1 << QImage::Format_ARGB32_Premultiplied;
    }

    void openedPictureShowsAsTheViewScalesIt()
    {
        QFETCH(QString, name);
        QFETCH(int, opens);
        QFETCH(QImage::Format, screen);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        // The window is shown so that the view has its real size and the zoom is fitted to it.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Fitted, this picture is a pixel taller than the view, the other not.
        QImage picture(1011, name.startsWith("cut") ? 707 : 705, QImage::Format_RGB32);
        // Noise makes the comparison strict: a shift of a fraction of a pixel or another way of
        // smoothing changes nearly every pixel, which a plain colour would hide.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(picture.bits()), int(picture.sizeInBytes() / 4));
        const QString path = env.home() + "/" + name;
        QVERIFY(CalibratedPicture::write(path, picture));
        // In the second round of a reopened picture, the view still has the zoom and size left by
        // the first.
        for (int i = 0; i < opens; ++i) {
            w->changeImage(path);
            QTRY_VERIFY(!w->pictureLoading);
        }
        QCOMPARE(QSize(w->frameWidth, w->frameHeight), picture.size());
        // At full size nothing would be scaled, and the two ways of painting could not differ.
        QVERIFY(w->imageZoomCoefficient < 1.0);
        ShownPictureItem *shown = nullptr;
        for (QGraphicsItem *item : w->measurementScene->items())
            if (auto *found = dynamic_cast<ShownPictureItem *>(item))
                shown = found;
        QVERIFY(shown);
        // The window painted whole into a picture of a screen's format (an X
        // window's has alpha); the view's part of it.
        QWidget *viewport = w->imageView->viewport();
        // The view's rectangle in the window's coordinates, since the whole window is painted and
        // this part cut out afterwards.
        const QRect view(viewport->mapTo(w.get(), QPoint(0, 0)), viewport->size());
        // The scene tells in its debug category which way it painted; the category has to be on
        // before the first painting.
        QLoggingCategory::setFilterRules(QStringLiteral("brelvanta.scene.debug=true"));
        // Not just silence: Qt Test fails a test whose ignored message does not come. So this
        // proves that the scaled form prepared during the open was really used.
        QTest::ignoreMessage(QtDebugMsg, "picture painted, prepared");
        const auto windowPainted = [&w, &view, screen] {
            // This local image hides the scene item of the same name inside the lambda.
            QImage shown(w->size(), screen);
            shown.fill(Qt::black);
            w->render(&shown);
            return shown.copy(view);
        };
        // Painted while the pixmap still has the key that its prepared form belongs to; the copy
        // made next ends that match.
        const QImage fromPrepared = windowPainted();
        // The same pixels under a new key: scaled by the view as it paints.
        shown->setPixmap(shown->pixmap().copy());
        // The counterpart of the first expected message: after the copy the view has to scale for
        // itself, otherwise the picture would be compared with its own prepared form.
        QTest::ignoreMessage(QtDebugMsg, "picture painted, scaled");
        const QImage scaledByView = windowPainted();
        // The rules hold for the whole process, so they are dropped before the checks, which may
        // leave the test early.
        QLoggingCategory::setFilterRules(QString());
        QCOMPARE(fromPrepared.size(), view.size());
        QVERIFY(fromPrepared == scaledByView);
    }

    // An opened picture is shown as a fit of the view leaves it, however the
    // view was left by the picture before: at the same zoom, size and scroll,
    // with the zoom the status bar tells, and the new picture's pixels.
    void reopenedPictureIsShownAsAFitLeavesIt_data()
    {
        // between names what happens to the view after the first picture; size is that of the
        // second. The last row changes only the size, so its fit has to be worked out anew.
        QTest::addColumn<QString>("between");
        QTest::addColumn<QSize>("size");
        QTest::newRow("same size, view untouched") << "" << QSize(1011, 705);
        QTest::newRow("zoomed in since") << "zoom in" << QSize(1011, 705);
        QTest::newRow("zoomed in and out again") << "zoom in and out" << QSize(1011, 705);
        QTest::newRow("view area resized") << "area" << QSize(1011, 705);
        QTest::newRow("picture of another size") << "" << QSize(1011, 707);
    }

    void reopenedPictureIsShownAsAFitLeavesIt()
    {
        QFETCH(QString, between);
        QFETCH(QSize, size);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The two pictures have one plain colour each, blue and yellow, so pixels left over from
        // the first are easy to find.
        QImage first(1011, 705, QImage::Format_RGB32);
        first.fill(QColor(40, 40, 200));
        QImage second(size, QImage::Format_RGB32);
        second.fill(QColor(200, 200, 40));
        const QString firstPath = env.home() + "/first.png";
        const QString secondPath = env.home() + "/second.png";
        QVERIFY(CalibratedPicture::write(firstPath, first));
        QVERIFY(CalibratedPicture::write(secondPath, second));
        w->changeImage(firstPath);
        QTRY_VERIFY(!w->pictureLoading);
        // The prefix fits both "zoom in" and "zoom in and out"; the second of these then zooms out
        // again below.
        if (between.startsWith("zoom in"))
            w->ui->actionZoom_In->trigger();
        if (between == "zoom in and out")
            w->ui->actionZoom_Out->trigger();
        // Narrower than the 800 set in startedWindow(), so a fit kept from the first picture would
        // be wrong for the second.
        if (between == "area")
            w->imageScrollArea->setFixedSize(700, 600);
        w->changeImage(secondPath);
        QTRY_VERIFY(!w->pictureLoading);
        // Lets pending layout and resize events through before the view is read.
        QCoreApplication::processEvents();

        BrelvantaViewHandler *view = w->imageView;
        // Packs everything a fit settles into one list, so that a single comparison covers zoom,
        // size, scroll position and the text in the status bar.
        const auto shownView = [&w, view] {
            return QVariantList{view->transform(), view->size(), view->horizontalScrollBar()->value(),
                                view->verticalScrollBar()->value(), w->imageZoomCoefficient,
                                w->digitalZoomLabel->text()};
        };
        const QVariantList opened = shownView();
        // Taken before zoomFit(), which could itself repair a picture painted wrongly by the open.
        const QImage painted = view->grab().toImage();
        // A fit asked for explicitly must change nothing: the open has to leave the view exactly
        // where a fit would put it.
        w->zoomFit();
        QCoreApplication::processEvents();
        QCOMPARE(shownView(), opened);
        QVERIFY(w->imageZoomCoefficient < 1.0);
        // The view's size is cut down to whole pixels, not rounded: at a zoom of 0.75, a picture
        // of 1011 x 705 would give 758 x 528 from 758.25 x 528.75.
        QCOMPARE(view->size(), QSize(int(size.width() * w->imageZoomCoefficient), int(size.height() * w->imageZoomCoefficient)));
        // The new picture fills the view.
        const QImage centre = painted.copy(QRect(QPoint(0, 0), painted.size()).adjusted(4, 4, -4, -4));
        // The centre leaves out four pixels on each side, where a frame or a smoothed edge may
        // differ. All the rest must be the second picture's colour.
        QImage filled(centre.size(), QImage::Format_RGB32);
        filled.fill(QColor(200, 200, 40));
        QCOMPARE(centre.convertToFormat(QImage::Format_RGB32), filled);
    }

    void pictureSizeBounds_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<QString>("refusal");
        // A 64-bit value from the start: multiplied by 8 or 64 below, an int would overflow.
        const qint64 gigabyte = qint64(1) << 30;
        QTest::newRow("ordinary, memory unknown") << QSize(4000, 3000) << qint64(0) << QString();
        QTest::newRow("ordinary, plenty free") << QSize(4000, 3000) << 8 * gigabyte << QString();
        // 25000 x 20000 are exactly 500 million pixels and still allowed. One row more, in the
        // next case, makes 500,025,000 and is refused.
        QTest::newRow("just under the bound") << QSize(25000, 20000) << 64 * gigabyte << QString();
        QTest::newRow("just over the bound") << QSize(25000, 20001) << 64 * gigabyte << "500 megapixels";
        // 200 million pixels are well within the bound. At four bytes each they take 800,000,000
        // bytes, less than the free gigabyte, so this row passes only if more than one such copy
        // is reckoned with.
        QTest::newRow("fits the bound, not the memory") << QSize(20000, 10000) << gigabyte << "1024 MB are free";
    }

    void pictureSizeBounds()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, freeBytes);
        QFETCH(QString, refusal);
        // Asks the rule directly, without a window or a file, so sizes can be tried that no test
        // could afford to decode.
        const QString answer = PictureFile::sizeRefusal(size, freeBytes);
        if (refusal.isEmpty())
            QVERIFY2(answer.isEmpty(), qPrintable(answer));
        else
            QVERIFY2(answer.contains(refusal), qPrintable(answer));
    }

    void otherFiles_data()
    {
        // Documents and videos go to the desktop's own programs. A script or a desktop entry might
        // be run by being opened, so those two are refused with a message.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("handedToDesktop");
        QTest::newRow("document") << "report.pdf" << true;
        QTest::newRow("video") << "clip.avi" << true;
        QTest::newRow("script") << "run.sh" << false;
        QTest::newRow("desktop entry") << "app.desktop" << false;
    }

    void otherFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, handedToDesktop);
        TestEnvironment env;
        FakePrompt prompt;
        DesktopRecorder desktop;
        auto w = startedWindow();
        const QString path = env.home() + "/" + name;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Every row writes the same single byte, so the different outcomes can come only from the
        // name.
        f.write("x");
        f.close();
        w->changeImage(path);
        QTRY_VERIFY(!w->pictureLoading);
        QCOMPARE(desktop.opened, handedToDesktop ? QStringList{path} : QStringList());
        // Each file has exactly one outcome: handed over without a word, or refused with one
        // message.
        QCOMPARE(prompt.messages.size(), handedToDesktop ? 0 : 1);
        QCOMPARE(w->imageMode, 0);
    }

    void declinedDropOfMeasurementsKeepsThePicture()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->changeImage(writeSavedPicture(env.home() + "/first.png", QSize(300, 150)));
        QTRY_VERIFY(!w->pictureLoading);
        // Marks the measurements as unsaved, which is what makes the next open ask.
        w->sceneData.saved = false;
        prompt.buttons.enqueue(QMessageBox::Cancel);
        w->changeImage(writeSavedPicture(env.home() + "/second.png", QSize(500, 250)));
        QTRY_VERIFY(!w->pictureLoading);
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(w->sceneData.title, QStringLiteral("first.png"));
        // The widths 300 and 500 tell the two pictures apart, so this also shows that the new
        // frame size was not taken over early.
        QCOMPARE(w->frameWidth, 300);
        // Declining saves nothing, so the measurements must still count as unsaved.
        QVERIFY(!w->sceneData.saved);
    }

    void saveCopyAs_data()
    {
        // configured decides the suffix and format of the copy, whatever was typed; written is the
        // name that results.
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bmp typed, jpg configured") << ".jpg" << "copy.bmp" << "copy.jpg" << QByteArray("jpeg");
        QTest::newRow("jpg typed, png configured") << ".png" << "copy.jpg" << "copy.png" << QByteArray("png");
        QTest::newRow("no suffix typed") << ".tif" << "copy" << "copy.tif" << QByteArray("tiff");
        // Only the last suffix is exchanged: "slide.2.bmp" becomes "slide.2.jpg", and the ".2"
        // stays part of the name.
        QTest::newRow("dotted name") << ".jpg" << "slide.2.bmp" << "slide.2.jpg" << QByteArray("jpeg");
    }

    void saveCopyAs()
    {
        QFETCH(QString, configured);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->snapImageFormat = configured;
        w->changeImage(writeSavedPicture(env.home() + "/source.png", QSize(240, 160)));
        QTRY_VERIFY(!w->pictureLoading);
        // Set by hand, so that the check for saved at the end can pass only if the copy itself has
        // set it again.
        w->sceneData.saved = false;
        const QString folder = env.home() + "/Pictures";
        // The answer for the file dialog has to be in the queue before saveAsImageClicked() opens
        // it.
        prompt.files.enqueue(folder + "/" + typed);
        w->saveAsImageClicked();
        // Written beside the window's thread.
        QTRY_VERIFY(w->runningSaves().isEmpty());

        // The description may be evaluated even when the check holds, and first() must not be
        // called on an empty list; hence the condition.
        QVERIFY2(prompt.messages.isEmpty(), prompt.messages.isEmpty() ? "" : qPrintable(prompt.messages.first().text));
        // The typed name must not appear as a second file beside the copy, unless it is the very
        // name written.
        QVERIFY(!QFileInfo::exists(folder + "/" + typed) || typed == written);
        QFile copy(folder + "/" + written);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // Four bytes are enough for the signatures below, which are compared as prefixes. They
        // show that the content, not just the suffix, has the configured format.
        const QByteArray head = copy.read(4);
        const QMap<QByteArray, QByteArray> signatures{{"jpeg", "\xFF\xD8\xFF"}, {"png", "\x89PNG"},
                                                      {"tiff", "II*"}, {"bmp", "BM"}};
        QVERIFY2(head.startsWith(signatures.value(format)), head.toHex().constData());
        QString error;
        // A correct signature could still stand before broken data, so the copy is also loaded
        // whole.
        QCOMPARE(WorkerRead::run([&] { return PictureFile::load(copy.fileName(), &error); }).size(), QSize(240, 160));
        QVERIFY(w->sceneData.saved);
        // The title comes from the typed name without its last suffix: "slide.2.bmp" gives
        // "slide.2".
        QCOMPARE(w->sceneData.title, QFileInfo(typed).completeBaseName());
        // No temporary file left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
    }

    // The magnification caption belongs to the live view: an opened picture
    // shows none, and its copy has none burnt in.
    void openedPictureHasNoLiveCaption()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        // 1100 pixels wide, so that a caption of a fifty-fifth of the width would be 20 pixels
        // high, well inside the 400 x 40 corner searched below.
        QImage grey(1100, 600, QImage::Format_RGB32);
        grey.fill(QColor(128, 128, 128));
        const QString source = env.home() + "/grey.png";
        // Saved by Qt without any keys, so opening it brings the message about the missing
        // calibration.
        QVERIFY(grey.save(source));
        w->changeImage(source);
        QTRY_VERIFY(!w->pictureLoading);
        QVERIFY(!w->measurementScene->magnificationTextShown);

        w->sceneData.saved = false;
        const QString copyPath = env.home() + "/copy.png";
        prompt.files.enqueue(copyPath);
        w->saveAsImageClicked();
        // Written beside the window's thread.
        QTRY_VERIFY(w->runningSaves().isEmpty());
        QVERIFY2(prompt.messages.size() <= 1, qPrintable(prompt.messages.last().text));
        // Written in the configured picture format, whatever the suffix typed.
        const QStringList copies = QDir(env.home()).entryList({"copy.*"}, QDir::Files);
        // The search goes by "copy.*" because the suffix comes from the settings; exactly one
        // match also means that no second file was left.
        QCOMPARE(copies.size(), 1);
        QString error;
        const QImage copy =
            WorkerRead::run([&] { return PictureFile::load(env.home() + "/" + copies.first(), &error); });
        QCOMPARE(copy.size(), grey.size());
        // Where the caption would stand (top left, a fifty-fifth of the width
        // high): grey, within what the coder may change, never white or black.
        for (int y = 0; y < 40; ++y) {
            // Every pixel of the corner is looked at: the strokes of a small caption are thin, and
            // samples could miss them.
            for (int x = 0; x < 400; ++x) {
                const QColor c = copy.pixelColor(x, y);
                // Values from 105 to 151 pass, which leaves room for a lossy coder. White would be
                // 127 away from the grey and black 128.
                QVERIFY2(std::abs(c.red() - 128) < 24 && std::abs(c.green() - 128) < 24 && std::abs(c.blue() - 128) < 24,
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(c.name())));
            }
        }
    }

    // Asked once, about the file the copy would replace: typed under
    // another suffix or under its own name, the dialog asks nothing itself.
    void saveCopyAsAsksAboutTheFileItWouldReplace_data()
    {
        // Two typed names, each with both answers. What is asked and what happens must be the same
        // for both names, since both lead to copy.jpg.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("another suffix, Cancel keeps the file") << "copy.bmp" << QMessageBox::Cancel;
        QTest::newRow("another suffix, Ok replaces it") << "copy.bmp" << QMessageBox::Ok;
        QTest::newRow("its own name, Cancel keeps the file") << "copy.jpg" << QMessageBox::Cancel;
        QTest::newRow("its own name, Ok replaces it") << "copy.jpg" << QMessageBox::Ok;
    }

    void saveCopyAsAsksAboutTheFileItWouldReplace()
    {
        QFETCH(QString, typed);
        QFETCH(QMessageBox::StandardButton, answer);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->changeImage(writeSavedPicture(env.home() + "/source.png", QSize(240, 160)));
        QTRY_VERIFY(!w->pictureLoading);
        w->sceneData.saved = false;
        // 10 x 10 pixels against the source's 240 x 160: the size alone tells later which picture
        // the file holds. snapImageFormat is not set in this test, so it relies on the started
        // window saving as .jpg.
        const QString existing = writePicture(env.home() + "/copy.jpg", QSize(10, 10), "jpeg");
        prompt.files.enqueue(env.home() + "/" + typed); // copy.jpg is written either way
        prompt.buttons.enqueue(answer);
        // The menu's Save a Copy.
        w->ui->actionSaveAs->trigger();
        // Written beside the window's thread.
        QTRY_VERIFY(w->runningSaves().isEmpty());

        // Here the FakePrompt records the questions a file dialog would ask by itself; one of
        // those besides the window's own would ask the user twice.
        QVERIFY2(prompt.replacementsAskedByDialogs.isEmpty(), qPrintable(prompt.replacementsAskedByDialogs.join(", ")));
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(prompt.messages.first().title, QStringLiteral("Save File"));
        QVERIFY(prompt.messages.first().text.startsWith("'copy.jpg'"));
        QString error;
        // Cancel must leave the old file readable as it was, and Ok must have replaced it whole.
        QCOMPARE(WorkerRead::run([&] { return PictureFile::load(existing, &error); }).size(),
                 answer == QMessageBox::Ok ? QSize(240, 160) : QSize(10, 10));
        // A declined copy was not written, so the measurements remain unsaved.
        QCOMPARE(w->sceneData.saved, answer == QMessageBox::Ok);
    }

    // A reopened picture's table reads as it was saved, and once shown its
    // rows have the heights the table's own sizing gives them in the dock as
    // the user sees it.
    void reopenedTableIsSizedAsTheTableSizesIt_data()
    {
        // Twelve rows can be sized at once; 1500 are far more than fit in sight.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::newRow("small JPEG") << "small.jpg" << 12;
        QTest::newRow("large JPEG") << "large.jpg" << 1500;
        QTest::newRow("large PNG") << "large.png" << 1500;
        QTest::newRow("large TIFF") << "large.tif" << 1500;
    }

    void reopenedTableIsSizedAsTheTableSizesIt()
    {
        QFETCH(QString, name);
        QFETCH(int, rows);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // A table that belongs to no window, used just to hold the rows that are written.
        MeasurementTableView saved;
        saved.setRowCount(rows);
        // A name long enough to wrap, Chinese and accented letters, and an empty cell: they differ
        // in height, in font or in having no text at all.
        const QStringList tools = {QStringLiteral("a tool name with spaces that wraps"), QStringLiteral("长度"),
                                   QStringLiteral("Ångström"), QString()};
        for (int r = 0; r < rows; ++r) {
            // Every seventh row gets a special name, except where r % 5 is 4. Row 3 gets the empty
            // name, row 10 "Ångström" and row 17 the Chinese one, while row 24 falls under the
            // exception and stays "L25". The name that wraps comes first in row 52, so the small
            // table does not have it.
            const QStringList texts = {r % 5 < 4 && r % 7 == 3 ? tools.at(r % 4) : QStringLiteral("L%1").arg(r + 1),
                                       r % 2 ? QStringLiteral("Length") : QStringLiteral("Area"),
                                       QString::number(0.5 + r * 0.37), r % 3 ? QStringLiteral("mm") : QStringLiteral("µm²")};
            for (int c = 0; c < 4; ++c)
                saved.setCell(r, c, (texts.at(c)));
        }
        const QString path = env.home() + "/" + name;
        const QString error = writeSavedTable(path, saved.rows());
        QVERIFY2(error.isEmpty(), qPrintable(error));

        w->changeImage(path);
        QTRY_VERIFY(!w->pictureLoading);
        MeasurementTableView *table = w->measurementTable;
        // The table is still hidden while the picture opens; its final column widths come about
        // only when it is shown.
        QVERIFY(!table->isVisible());
        QCOMPARE(table->rowCount(), rows);
        // Every cell is compared, including the empty names and the units outside ASCII.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(table->text(r, c), saved.text(r, c));
        QCOMPARE(w->sceneData.calibration, 0.01);
        QCOMPARE(w->sceneData.unit, QStringLiteral("mm"));
        // Shown by its command, the rows have the heights the table's own
        // sizing gives in the dock as the user sees it.
        w->ui->actionTable->setChecked(true);
        QVERIFY(table->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Lets the layout that follows the showing finish before the heights are compared.
        QCoreApplication::processEvents();
        compareWithOwnSizing(table);
    }

    // A table never shown since the start, shown after Ctrl+O opened a
    // picture with rows, has the rows it has when shown at the open: a
    // short value on one line like a long one, at the widths it is shown in.
    void tableShownAfterAnOpenHasTheRowsOfOneShownAtIt()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        MeasurementTableView saved;
        // With r % 9 == 4 the rows 4, 13, 22 and so on get the long name, each among neighbours of
        // one line.
        const int rows = 60;
        saved.setRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            const QStringList texts = {r % 9 == 4 ? QStringLiteral("a tool name with spaces that wraps")
                                                  : QStringLiteral("L%1").arg(r + 1),
                                       QStringLiteral("Length"), r % 2 ? QStringLiteral("0.5") : QStringLiteral("0.87"),
                                       QStringLiteral("mm")};
            for (int c = 0; c < 4; ++c)
                saved.setCell(r, c, texts.at(c));
        }
        const QString path = env.home() + "/rows.png";
        const QString error = writeSavedTable(path, saved.rows());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString empty = writeSavedPicture(env.home() + "/empty.png", QSize(240, 160));
        MeasurementTableView *table = w->measurementTable;
        // Goes the user's way: Ctrl+O, with the file dialog answered from the queue. A failing
        // check leaves the lambda only, and the test goes on marked as failed.
        const auto open = [&](const QString &file, int count) {
            prompt.files.enqueue(file);
            QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
            QTRY_COMPARE(w->currentPicturePath, file);
            QTRY_COMPARE(table->rowCount(), count);
        };
        const auto heights = [&] {
            QVector<int> all;
            for (int r = 0; r < table->rowCount(); ++r)
                all << table->rowHeight(r);
            return all;
        };

        open(path, rows);
        QVERIFY(!table->isVisible());
        // Shown by its button after the open, so the rows have to be fitted to widths they did not
        // have while the picture was read.
        QTest::mouseClick(w->toolPanel->tableButton, Qt::LeftButton);
        QVERIFY(table->isVisible());
        QTest::qWait(50);
        // Kept for the comparison with the second open, where the table is visible from the
        // beginning.
        const QVector<int> shownAfter = heights();

        // The same picture opened with the table shown.
        open(empty, 0);
        // The empty picture in between is needed: open() waits for the path to change, and opening
        // the same file twice in a row would satisfy that wait at once. It also clears the rows
        // sized before.
        open(path, rows);
        QTest::qWait(50);
        const QVector<int> shownAtOpen = heights();
        QCOMPARE(shownAfter, shownAtOpen);
        // As the table's own sizing gives them where the user sees it, the
        // long tool name two lines high.
        table->resizeRowsToContents();
        QCOMPARE(shownAtOpen, heights());
        // Row 4 has the long name, row 3 the short "L4". Without this check, equal heights
        // everywhere would pass although nothing had wrapped.
        QVERIFY(shownAtOpen.at(4) > shownAtOpen.at(3));
    }

    // A picture opened by Ctrl+O with the table shown is painted in one
    // pass with its table: the pass that shows the new picture paints the
    // new rows in sight too, at the heights they keep, and no pass after it
    // paints them again. Left to the view's own timers, the rows were laid
    // out and painted only in a second pass, the picture shown meanwhile
    // beside the rows of the table before.
    void shownTableIsPaintedWithTheOpenedPicture_data()
    {
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<int>("rowsAfter");
        // Equal counts stand for "the same file twice"; the test uses this comparison to write one
        // picture only.
        QTest::newRow("the same picture again") << 1200 << 1200;
        QTest::newRow("more rows, other heights") << 9 << 1200;
        QTest::newRow("fewer rows") << 1200 << 9;
    }

    void shownTableIsPaintedWithTheOpenedPicture()
    {
        QFETCH(int, rowsBefore);
        QFETCH(int, rowsAfter);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The table is shown before the first open, because this test is about a table that stays
        // in sight while its content is exchanged.
        QTest::mouseClick(w->toolPanel->tableButton, Qt::LeftButton);
        MeasurementTableView *table = w->measurementTable;
        QVERIFY(table->isVisible());
        // The first picture's rows in sight wrap onto two lines, the
        // second's do not (unless it is the same picture).
        const auto write = [&](const QString &name, int rows, bool wrapping) {
            MeasurementTableView saved;
            saved.setRowCount(rows);
            // With wrapping on, the odd rows get the long name. Row 0 is "N1" either way, which
            // the check of the top row counts on.
            for (int r = 0; r < rows; ++r) {
                const QString tool = wrapping && r % 2 ? QStringLiteral("a tool name with spaces that wraps")
                                                       : QStringLiteral("N%1").arg(r + 1);
                const QStringList texts = {tool, QStringLiteral("Length"), QString::number(0.5 + r * 0.37),
                                           QStringLiteral("mm")};
                for (int c = 0; c < 4; ++c)
                    saved.setCell(r, c, texts.at(c));
            }
            const QString path = env.home() + "/" + name;
            // An empty path stands for a failed write; it is checked once both pictures are
            // written.
            return writeSavedTable(path, saved.rows()).isEmpty() ? path : QString();
        };
        const bool same = rowsBefore == rowsAfter;
        const QString before = write(QStringLiteral("before.png"), rowsBefore, true);
        const QString after = same ? before : write(QStringLiteral("after.png"), rowsAfter, false);
        QVERIFY(!before.isEmpty() && !after.isEmpty());
        const auto open = [&](const QString &path) {
            prompt.files.enqueue(path);
            QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
            // Waiting for the path alone would end too early when the same file is opened again,
            // as it matches already. The end of pictureLoading is what tells the open is done.
            QTRY_VERIFY(!w->pictureLoading && w->currentPicturePath == path);
        };
        open(before);
        // Sizing and painting that belong to the first picture get time to finish, so that they
        // are not counted as part of the second open.
        QTest::qWait(50);

        // Each pass of the window's painting after the picture is in, and
        // what the picture and the table paint in it.
        struct TablePaint
        {
            // The number of the window's painting pass during which the table was painted; a
            // picture painted in the same pass has the same number.
            int pass;
            int top;
            QString topText;
            // The heights of the rows in sight, from top downwards, as they were at the moment of
            // painting.
            QVector<int> heights;
        };
        struct Passes : QObject
        {
            // Must be set before the filter is installed, since eventFilter() follows it without a
            // check.
            BrelvantaMainWindow *window = nullptr;
            bool loading = false;
            bool painting = false;
            int count = 0;
            // One entry for each painting of the picture's view, holding the number of its pass.
            QVector<int> picturePasses;
            QVector<TablePaint> tablePaints;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                // Once a read has been seen, loading stays true. Events are let through uncounted
                // until then and while the read runs, so the record starts at the first event
                // after it has ended.
                loading = loading || window->pictureLoading;
                if (!loading || window->pictureLoading)
                    return false;
                // The window painted as soon as the open's work is done,
                // before any timer, as a window may be: the table's rows
                // are in that paint or they are late.
                if (!painting) {
                    // Done once only. The repaint is queued and not called here, since this code
                    // runs while another event is being delivered.
                    painting = true;
                    QMetaObject::invokeMethod(window, [this] { window->repaint(); }, Qt::QueuedConnection);
                }
                // An update request to the window opens a new pass. The paintings of the view and
                // the table that follow belong to it until the next request raises the count.
                if (event->type() == QEvent::UpdateRequest && watched == window) {
                    ++count;
                } else if (event->type() == QEvent::Paint && window->imageView
                           && watched == window->imageView->viewport()) {
                    picturePasses << count;
                } else if (event->type() == QEvent::Paint && watched == window->measurementTable->viewport()) {
                    const MeasurementTableView *table = window->measurementTable;
                    // rowAt() gives -1 when there is no row at that height; row 0 is used in its
                    // place.
                    const int top = std::max(0, table->rowAt(0));
                    TablePaint paint{count, top, table->text(top, 0), {}};
                    // Ends at the first row that begins below the visible part, so just the rows
                    // in sight are noted, the last one perhaps cut.
                    for (int r = top;
                         r < table->rowCount() && table->rowViewportPosition(r) < table->viewport()->height(); ++r)
                        paint.heights << table->rowHeight(r);
                    tablePaints << paint;
                }
                // The filter only watches; returning true would swallow the event, and nothing
                // would be painted.
                return false;
            }
        } passes;
        passes.window = w.get();
        // Installed on the application, because the events wanted go to three different widgets.
        qApp->installEventFilter(&passes);
        open(after);
        QTest::qWait(300);
        // Removed before the checks below resize the table, whose painting is of no interest.
        qApp->removeEventFilter(&passes);

        QVERIFY(!passes.picturePasses.isEmpty());
        // The table may be painted before the picture or together with it, but not in a later
        // pass.
        QVERIFY2(!passes.tablePaints.isEmpty()
                     && passes.tablePaints.first().pass <= passes.picturePasses.first(),
                 "the new picture is shown beside the table before it");
        QVERIFY2(passes.tablePaints.size() == 1, "the table is painted again after the picture is in");
        const TablePaint &painted = passes.tablePaints.first();
        QCOMPARE(table->rowCount(), rowsAfter);
        QCOMPARE(painted.top, 0);
        QCOMPARE(painted.topText, QStringLiteral("N1"));
        // The heights now, for as many rows as were painted. If they differ, the rows were painted
        // at one height and moved afterwards.
        QVector<int> kept;
        for (int r = 0; r < painted.heights.size(); ++r)
            kept << table->rowHeight(r);
        QCOMPARE(painted.heights, kept);
        compareWithOwnSizing(table);
    }

    // A picture whose rows need a wider row header than the shown table
    // had, opened by Ctrl+O: its rows are sized at the columns the wider
    // header leaves, the long tool names in sight on as many lines as the
    // table's own sizing gives them, none cut short.
    void shownTableSizedAtTheColumnsItsRowsLeave()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(w->toolPanel->tableButton, Qt::LeftButton);
        MeasurementTableView *table = w->measurementTable;
        QVERIFY(table->isVisible());
        const auto write = [&](const QString &name, int rows) {
            MeasurementTableView saved;
            saved.setRowCount(rows);
            // The odd rows get "t" and up to 22 short words, by r % 23: row 21 has 21 of them, row
            // 23 none and row 25 two. So many lengths make it likely that some name just fits its
            // line and wraps at the slightest loss of width.
            for (int r = 0; r < rows; ++r) {
                // Names of many short words: any narrower column wraps some
                // of them onto one line more.
                const QString tool = r % 2 ? QStringLiteral("t") + QStringLiteral(" x").repeated(r % 23)
                                           : QStringLiteral("L%1").arg(r + 1);
                const QStringList texts = {tool, QStringLiteral("Length"), QString::number(0.5 + r * 0.37),
                                           QStringLiteral("mm")};
                for (int c = 0; c < 4; ++c)
                    saved.setCell(r, c, texts.at(c));
            }
            const QString path = env.home() + "/" + name;
            const QString error = writeSavedTable(path, saved.rows());
            return error.isEmpty() ? path : QString();
        };
        // Nine rows need one digit in the row header, 1200 need four; the difference in width is
        // taken from the columns.
        const QString few = write(QStringLiteral("few.png"), 9);
        const QString many = write(QStringLiteral("many.png"), 1200);
        QVERIFY(!few.isEmpty() && !many.isEmpty());
        // The order matters: the small table sets the narrow header first, and the large one then
        // has to be sized for the wider.
        for (const QString &path : {few, many}) {
            prompt.files.enqueue(path);
            QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
            QTRY_COMPARE(w->currentPicturePath, path);
        }
        QCOMPARE(table->rowCount(), 1200);
        // The rest sized while the window is idle.
        QTest::qWait(300);
        compareWithOwnSizing(table);
    }

    // A shown table whose rows out of sight are still being sized while the
    // window is idle waits while Ctrl+O reads the next picture (its table
    // most likely replaces this one), and goes on when the picture is
    // refused or the user keeps his measurements, to every row.
    void shownTableSizingWaitsForThePictureRead_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::newRow("picture refused") << "refused";
        QTest::newRow("measurements kept") << "kept";
    }

    void shownTableSizingWaitsForThePictureRead()
    {
        QFETCH(QString, outcome);
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(w->toolPanel->tableButton, Qt::LeftButton);
        MeasurementTableView *table = w->measurementTable;
        QVERIFY(table->isVisible());
        // One row in the last idle chunks wraps, far out of sight.
        const int rows = 6000;
        // Row 5000 of 6000 is long out of reach when the next picture is opened, so its height
        // tells whether the sizing is still waiting or has gone on.
        const int wrapped = 5000;
        MeasurementTableView saved;
        saved.setRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            const QStringList texts = {r == wrapped ? QStringLiteral("a tool name with spaces that wraps")
                                                    : QStringLiteral("L%1").arg(r + 1),
                                       QStringLiteral("Length"), QString::number(0.5 + r * 0.37), QStringLiteral("mm")};
            for (int c = 0; c < 4; ++c)
                saved.setCell(r, c, texts.at(c));
        }
        const QString first = env.home() + "/rows.png";
        const QString error = writeSavedTable(first, saved.rows());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Long enough to read for the idle sizing to have gone on meanwhile.
        const QString second = writeMeasuredPicture(env.home() + "/large.jpg", QSize(4000, 3000), {"5"});
        // Cut in its pixels, the file still takes most of a read before it is refused, which is
        // the time in which the sizing must wait.
        if (outcome == "refused") {
            const QByteArray whole = fileBytes(second);
            writeBytes(second, whole.left(whole.size() * 6 / 10));
        }
        // pictureLoading has to be true right after the key, so the loops below cannot pass by a
        // read that has not started.
        const auto open = [&](const QString &file) {
            prompt.files.enqueue(file);
            QTest::keyClick(w.get(), Qt::Key_O, Qt::ControlModifier);
            QVERIFY(w->pictureLoading);
        };

        open(first);
        // Leaves as soon as the read ends. A longer wait would let the idle sizing run on, and row
        // 5000 might be done before the second open begins.
        while (w->pictureLoading)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCOMPARE(table->rowCount(), rows);
        // The height the row has before its turn comes; any change of it means that the sizing got
        // there.
        const int waiting = table->rowHeight(wrapped);
        // Answered with Cancel, the window keeps the first picture; in the refused case no
        // question is queued, as the damaged file ends the open.
        if (outcome == "kept") {
            w->sceneData.saved = false;
            prompt.buttons.enqueue(QMessageBox::Cancel);
        }
        open(second);
        while (w->pictureLoading) {
            // Looked at again and again during the read, with events running in between: an idle
            // sizing that did not wait would get its chance here and change the height.
            QCOMPARE(table->rowHeight(wrapped), waiting);
            QTest::qWait(5);
        }
        // One message in both cases, the refusal or the question about the measurements.
        QCOMPARE(prompt.messages.size(), 1);
        QCOMPARE(w->currentPicturePath, first);
        QCOMPARE(table->rowCount(), rows);
        // The sizing has to start again by itself and reach the row, which is then higher than its
        // neighbour of one line.
        QTRY_VERIFY(table->rowHeight(wrapped) > table->rowHeight(wrapped + 1));
        QVERIFY(table->rowHeight(wrapped) != waiting);
        // The wrapped row came with the last chunk: every row as the
        // table's own sizing gives it.
        compareWithOwnSizing(table);
    }

    void failedCopyIsReportedAndNotMarkedSaved()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->changeImage(writeSavedPicture(env.home() + "/source.png", QSize(240, 160)));
        QTRY_VERIFY(!w->pictureLoading);
        w->sceneData.saved = false;
        // The folder does not exist, so writing must fail. The dialog's answer is accepted all the
        // same, and the failure shows up in the save itself.
        prompt.files.enqueue(env.home() + "/no such folder/copy.jpg");
        w->saveAsImageClicked();
        // Written beside the window's thread.
        QTRY_VERIFY(w->runningSaves().isEmpty());
        QCOMPARE(prompt.messages.size(), 1);
        QVERIFY(prompt.messages.first().text.contains("could not be saved"));
        // The point of the test: measurements marked as saved after a failed copy could be dropped
        // later without a question.
        QVERIFY(!w->sceneData.saved);
    }

    void printsOneA4Page()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->changeImage(writeSavedPicture(env.home() + "/source.png", QSize(640, 480)));
        QTRY_VERIFY(!w->pictureLoading);
        const QString pdf = env.root() + "/print.pdf";
        // Set up fully before print(), with a file as the target, so no dialog and no real printer
        // are involved.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        w->print(&printer);
        // Written beside the window's thread.
        QTRY_VERIFY(w->runningSaves().isEmpty());

        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Latin-1 maps each byte to one character, so the binary parts of the PDF neither fail to
        // convert nor shift the text around them. The length is given because the data may contain
        // zero bytes.
        const QString content = QString::fromLatin1(bytes.constData(), bytes.size());
        // The last part of the pattern excludes "/Pages", the node that lists the pages, so that
        // pages alone are counted.
        QCOMPARE(content.count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
        // A4 in points: 595 x 842.
        const QRegularExpressionMatch box =
            QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)").match(content);
        QVERIFY(box.hasMatch());
        // 210 mm are 210 x 72 / 25.4 = 595.28 points and 297 mm are 841.89, hence the rounding.
        QCOMPARE(qRound(box.captured(1).toDouble()), 595);
        QCOMPARE(qRound(box.captured(2).toDouble()), 842);
        // The picture went on the page.
        QVERIFY(content.contains("/Subtype /Image"));
    }

    // Read back as a reader of the PDF sees it: every word inside the
    // printable area, and the picture (blue) ending above the footer.
    void printedPageKeepsInsideThePrintableArea_data()
    {
        // The margin is in millimetres and is the same on all four sides.
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("no margins, landscape (preview)") << 0 << true;
        QTest::newRow("no margins, portrait") << 0 << false;
        QTest::newRow("15 mm margins, landscape") << 15 << true;
    }

    void printedPageKeepsInsideThePrintableArea()
    {
        QFETCH(int, margin);
        QFETCH(bool, landscape);
        // Both tools are needed, one for the places of the words and one for the picture, so the
        // test is skipped unless both are there.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftotext/pdftoppm (poppler-utils) are not installed");
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->changeImage(writeSavedPicture(env.home() + "/source.png", QSize(640, 480)));
        QTRY_VERIFY(!w->pictureLoading);
        const QString pdf = env.root() + "/print.pdf";
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
        w->print(&printer);
        // Written beside the window's thread.
        QTRY_VERIFY(w->runningSaves().isEmpty());

        QProcess text;
        // With -bbox the tool gives each word with its rectangle in points, measured from the top
        // left corner, and "-" sends the result to its output instead of a file.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString html = QString::fromUtf8(text.readAllStandardOutput());
        const QRegularExpressionMatch pageSize =
            QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"")).match(html);
        QVERIFY(pageSize.hasMatch());
        // 15 mm become 15 x 72 / 25.4 = 42.5 points, so about 757 of the 842 points of a landscape
        // page's width remain printable.
        const double marginPt = margin * 72.0 / 25.4;
        const QRectF printable(marginPt, marginPt, pageSize.captured(1).toDouble() - 2 * marginPt,
                               pageSize.captured(2).toDouble() - 2 * marginPt);
        // Starts at the lower edge and moves up to the word "Device:", which begins the footer. If
        // the word is never met, the value stays put and the check after the loop fails.
        double footerTop = printable.bottom();
        int words = 0;
        QRegularExpressionMatchIterator it = QRegularExpression(
            QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"))
                                                 .globalMatch(html);
        while (it.hasNext()) {
            const QRegularExpressionMatch word = it.next();
            const QRectF box(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                             QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()));
            // Touching the edge is not inside: the last line needs room.
            QVERIFY2(printable.adjusted(0.5, 0.5, -0.5, -0.5).contains(box),
                     qPrintable(QStringLiteral("'%1' at %2,%3 to %4,%5")
                                    .arg(word.captured(5))
                                    .arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom())));
            if (word.captured(5) == QLatin1String("Device:"))
                footerTop = box.top();
            ++words;
        }
        // Without any words the loop would have checked nothing and passed.
        QVERIFY(words > 3);
        QVERIFY(footerTop < printable.bottom());

        QProcess raster;
        const QString png = env.root() + "/print";
        // At 72 dots per inch one pixel is one point, so a row of this image can be compared
        // directly with footerTop. With -singlefile the name gets no page number, just ".png".
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, png});
        QVERIFY(raster.waitForFinished(30000));
        const QImage page(png + ".png");
        QVERIFY(!page.isNull());
        // Rows are walked from top to bottom, so the last one that matches is the lowest; -1 means
        // that no blue was found.
        int lowestBlue = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Wide limits around the (40, 40, 200) of writeSavedPicture(), since scaling and
                // coding may shift the colour a little.
                if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                    lowestBlue = y;
            }
        QVERIFY2(lowestBlue > 0, "the picture is not on the page");
        QVERIFY2(lowestBlue < footerTop, qPrintable(QStringLiteral("picture to %1, footer from %2").arg(lowestBlue).arg(footerTop)));
    }

    // File > Print Image, and the print button of Print Preview, to a PDF
    // file through Qt's print dialog: the file is written whole, as a PDF
    // reader opens it; on a full disk the file as it was stays, nothing is
    // left beside it and the reason is told.
    void printToAFile_data()
    {
        // room is the number of bytes the disk still takes. 1024 are meant to be too few for a
        // page with a picture, while the other value never runs out.
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<qint64>("room");
        const qint64 enough = qint64(1) << 30;
        QTest::newRow("print, new file") << false << false << enough;
        QTest::newRow("print, over an earlier PDF") << false << true << enough;
        QTest::newRow("print, over an earlier PDF, disk full") << false << true << qint64(1024);
        QTest::newRow("print, new file, disk full") << false << false << qint64(1024);
        QTest::newRow("preview, over an earlier PDF") << true << true << enough;
        QTest::newRow("preview, over an earlier PDF, disk full") << true << true << qint64(1024);
    }

    void printToAFile()
    {
        QFETCH(bool, preview);
        QFETCH(bool, existing);
        QFETCH(qint64, room);
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->changeImage(writeSavedPicture(env.home() + "/source.png", QSize(640, 480)));
        QTRY_VERIFY(!w->pictureLoading);
        const QString folder = env.root() + "/prints";
        QVERIFY(QDir().mkpath(folder));
        const QString pdf = folder + "/print.pdf";
        // Made in every row, used as the content found before printing and as the reference
        // afterwards.
        const QByteArray earlier = earlierPdf();
        if (existing) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }

        // Declared outside the block below and before the handlers that refer to it, so that it is
        // still alive when a dialog calls them.
        PrintDialogDriver driver(pdf);
        if (preview)
            prompt.dialogs.enqueue([&driver](QDialog &dialog) { return driver.printFromPreview(dialog); });
        else
            prompt.dialogs.enqueue([&driver](QDialog &dialog) { return driver.print(dialog); });
        {
            // The limit holds until the end of this block: the wait for the save has to be inside
            // it, and pdfinfo and the reading back have to come after it.
            FullDisk disk(room);
            (preview ? w->ui->actionPreview : w->ui->actionPrint)->trigger();
            // Makes sure that the dialog really was used; without it, a missing file could be
            // taken for a failed print.
            QCOMPARE(driver.printed(), 1);
            QTRY_VERIFY(w->runningSaves().isEmpty());
        }

        // The same expression as enough in the data slot; the two have to agree, or the good rows
        // would be checked as failures.
        if (room == qint64(1) << 30) {
            QVERIFY2(prompt.messages.isEmpty(), qPrintable(prompt.messages.value(0).text));
            // The preview prints landscape and the plain print portrait, so the two sizes also
            // show which way the page came.
            QCOMPARE(pdfInfo(pdf), preview ? QStringLiteral("1 pages, 842 x 595") : QStringLiteral("1 pages, 595 x 842"));
        } else {
            QCOMPARE(prompt.messages.size(), 1);
            const QString text = prompt.messages.first().text;
            QCOMPARE(prompt.messages.first().title, QStringLiteral("Print"));
            QVERIFY2(text.startsWith(QStringLiteral("The PDF could not be written to %1:\nthe disk is full")
                                         .arg(QDir::toNativeSeparators(pdf))),
                     qPrintable(text));
            // What the message promises has to match what was there before: an earlier file
            // unchanged, or no trace of a new one.
            QVERIFY2(text.endsWith(existing ? QStringLiteral("The file as it was is unchanged.")
                                            : QStringLiteral("No part of it was left on the disk.")),
                     qPrintable(text));
            QFile file(pdf);
            QCOMPARE(file.exists(), existing);
            if (existing) {
                QVERIFY(file.open(QIODevice::ReadOnly));
                // Compared byte by byte: writing straight over the old file would have changed it
                // before the disk ran full.
                QCOMPARE(file.readAll(), earlier);
                QCOMPARE(pdfInfo(pdf), QStringLiteral("1 pages, 595 x 842"));
            }
        }
        // Hidden files are listed too, since temporary files often have names beginning with a
        // dot.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QFile::exists(pdf) ? QStringList{QStringLiteral("print.pdf")} : QStringList());
    }

    void printingNeedsAStillPicture()
    {
        TestEnvironment env;
        FakePrompt prompt;
        auto w = startedWindow();
        w->imageMode = 0; // live, and no camera to freeze
        w->printFunc();
        w->previewFunc();
        // One message from each of the two calls; neither may go on to a dialog, as the check of
        // dialogTitles below confirms.
        QCOMPARE(prompt.messages.size(), 2);
        QCOMPARE(prompt.messages.first().text,
                 QStringLiteral("There is no freezed image.\nThis function requires live image to be freezed first"));
        QVERIFY(prompt.dialogTitles.isEmpty());
    }
};

// Creates the QApplication the widgets need and runs the slots of the class. The generated file is
// included after it because the classes with Q_OBJECT are defined here in a .cpp file and not in a
// header.
QTEST_MAIN(TestPictureDisplay)
#include "tst_picturedisplay.moc"
