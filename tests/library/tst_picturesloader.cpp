/*
 * Exercises a loader that turns a folder's files into thumbnails on its own thread. The tests fill
 * temporary folders, start a loader, ask for a folder and compare the results once the done signal
 * has come. That signal is the point from which names, thumbnails, reasons and counts may be
 * compared, so the spies are connected before the request that sets it off. Some tests act in the
 * middle of a pass instead: through direct connections, which run in the loader's thread, or
 * through a reader of their own that holds a decode.
 */
#include "TestEnvironment.h"
#include "ThreadSignalSpy.h"
#include "WorkerRead.h"

#include "app/BrelvantaResources.h"
#include "formats/JpegReader.h"
#include "formats/PictureFile.h"
#include "library/BrelvantaPicturesLoader.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

// The two filter lists createThumbnails gets. A name matching neither, such as notes.txt, does not
// appear in the result at all, while UPPER.JPG does although the patterns are in small letters.
const QStringList imageFilters{"*.jpg", "*.bmp", "*.tif", "*.tiff", "*.png"};
const QStringList otherFilters{"*.pdf", "*.doc", "*.docx", "*.xls", "*.xlsx", "*.avi", "*.wav"};

// The yellow block covers the top left third in both directions, so two pixels tell whether
// colours and orientation came through. For 64 x 48 it is 21 x 16 pixels.
QImage picture(int width, int height, QColor colour = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 3, height / 3, Qt::yellow);
    return image;
}

// A QVERIFY that fails here leaves this helper only: the test is marked as failed but runs on in
// its caller.
void writePicture(const QString &path, int width = 64, int height = 48, QColor colour = Qt::darkCyan)
{
    QVERIFY(picture(width, height, colour).save(path));
}

// Writes the bytes unchanged, so that a file can bear a picture's or a document's name without
// holding one.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Signals of the loader's thread may come before a wait could begin.
bool arrived(const ThreadSignalSpy &spy)
{
    // Looks at the spy every 5 ms, for ten seconds at most, and lets the event loop run in
    // between. A signal that came before the call counts at once, and the last look catches one
    // that came during the final step.
    QElapsedTimer waited;
    waited.start();
    while (spy.isEmpty() && waited.elapsed() < 10000)
        QTest::qWait(5);
    return !spy.isEmpty();
}

} // namespace

// The tests that need a loader make one of their own, so no cache and no decode count carries over
// from one test to the next.
class TestPicturesLoader : public QObject
{
    Q_OBJECT

private:
    // Built with the test object, after the application object and before initTestCase, and shared
    // by the tests of this class.
    TestEnvironment m_environment;

    // The tests name a folder with its closing slash, which QTemporaryDir::path() leaves out.
    static QString folderOf(const QTemporaryDir &dir) { return dir.path() + QLatin1Char('/'); }

    // Asks for a folder and waits until its pass is complete.
    static bool load(BrelvantaPicturesLoader &loader, const QString &folder)
    {
        // Connected before the request, since the pass may end before the next line runs here. A
        // new spy for each call keeps the done of an earlier pass from being taken for this one.
        ThreadSignalSpy done(&loader, &BrelvantaPicturesLoader::done);
        loader.createThumbnails(folder, imageFilters, otherFilters, false);
        return arrived(done);
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void thumbnailKeepsTheShapeOfThePicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("keys");
        // The longer side becomes 170 and the other follows, rounded down: 3000 * 170 / 4000 is
        // 127.5 and gives 127.
        QTest::newRow("landscape") << QSize(4000, 3000) << QSize(170, 127) << QByteArray("JPG") << 0;
        QTest::newRow("portrait") << QSize(3000, 4000) << QSize(127, 170) << QByteArray("JPG") << 0;
        QTest::newRow("square") << QSize(900, 900) << QSize(170, 170) << QByteArray("JPG") << 0;
        // Here 10 * 170 / 2000 is 0.85, which rounds down to 0; a side keeps at least one pixel,
        // as an image without height would be null.
        QTest::newRow("very wide") << QSize(2000, 10) << QSize(170, 1) << QByteArray("JPG") << 0;
        // Not enlarged: ten thousand small pictures took more than a gigabyte.
        QTest::newRow("smaller than a thumbnail") << QSize(40, 30) << QSize(40, 30) << QByteArray("JPG") << 0;
        QTest::newRow("small PNG") << QSize(12, 9) << QSize(12, 9) << QByteArray("PNG") << 0;
        // One side within 170 is not enough to keep the size: the height of 200 is scaled, and 16
        // * 170 / 200 = 13.6 gives 13.
        QTest::newRow("narrow PNG") << QSize(16, 200) << QSize(13, 170) << QByteArray("PNG") << 0;
        // Measured pictures: a key per table cell, read past by the decoder.
        QTest::newRow("measured JPEG") << QSize(400, 300) << QSize(170, 127) << QByteArray("JPG") << 2000;
        QTest::newRow("measured PNG") << QSize(300, 400) << QSize(127, 170) << QByteArray("PNG") << 2000;
    }

    void thumbnailKeepsTheShapeOfThePicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        QFETCH(QByteArray, format);
        QFETCH(int, keys);
        QTemporaryDir dir;
        const QString path = dir.filePath("p." + format.toLower());
        // One byte a pixel keeps the largest picture at 12 MB in memory; the test compares sizes,
        // not colours.
        QImage image(picture, QImage::Format_Grayscale8);
        image.fill(128);
        // A key is the row followed by the column: k = 7 gives "13" with the text "L7". 2000 keys
        // fill rows 0 to 499 with four columns each.
        for (int k = 0; k < keys; ++k)
            image.setText(QString::number(k / 4) + QString::number(k % 4), QStringLiteral("L%1").arg(k));
        QVERIFY(image.save(path, format.constData(), 10));
        // The static reader is called without a loader, so neither the cache nor the folder
        // listing has a part in the result.
        QCOMPARE(WorkerRead::run([&] { return BrelvantaPicturesLoader::readScaledImage(path, 170); }).size(),
                 thumbnail);
    }

    // The browser reads a TIFF through Qt's TIFF plugin (Debian
    // qt5-image-formats-plugins); without it every TIFF had a blank
    // thumbnail. The pictures are TIFFs as the program saves them.
    void tiffPicturesGetThumbnails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        // Both sides shrink by four, 680 to 170 and 340 to 85; the next row has both sides below
        // 170 and keeps its size.
        QTest::newRow("large .tif") << "p.tif" << QSize(680, 340) << QSize(170, 85);
        QTest::newRow("small .tiff") << "q.tiff" << QSize(60, 90) << QSize(60, 90);
    }

    void tiffPicturesGetThumbnails()
    {
        QFETCH(QString, name);
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        // Asked first, so that a missing plugin is named as the cause instead of showing up as a
        // wrong size further down.
        if (!QImageReader::supportedImageFormats().contains("tiff"))
            QFAIL("Qt reads no TIFF here: its TIFF plugin (Debian qt5-image-formats-plugins, "
                  "installed by scripts/install-deps.sh) is missing.");
        QTemporaryDir dir;
        QString error;
        // The fetched QSize hides the function of the same name, hence the leading colons.
        QVERIFY2(PictureFile::save(::picture(picture.width(), picture.height()), dir.filePath(name), &error,
                                   {{QStringLiteral("SaveFlag"), QStringLiteral("1")},
                                    {QStringLiteral("Comments"), QStringLiteral("measured")}}),
                 qPrintable(error));

        BrelvantaPicturesLoader loader;
        loader.start();
        QVERIFY(load(loader, folderOf(dir)));
        // Comes before the comparison of sizes, so that a failure prints the loader's own reason.
        QVERIFY2(!loader.unreadableFiles().contains(name), qPrintable(loader.unreadableReason(name)));
        const QImage read = loader.getThumbnails().value(name);
        QCOMPARE(read.size(), thumbnail);
        // The yellow corner of the picture and its cyan rest.
        QCOMPARE(QColor(read.pixel(2, 2)), QColor(Qt::yellow));
        // Three pixels in from the far corner lies well outside the yellow third, which ends near
        // 56 x 28 in a thumbnail of 170 x 85.
        QCOMPARE(QColor(read.pixel(read.width() - 3, read.height() - 3)), QColor(Qt::darkCyan));
    }

    // Pictures, documents and what cannot be read, in one folder.
    void listsAFolderAndSaysWhatItCouldNotRead()
    {
        QTemporaryDir dir;
        writePicture(dir.filePath("a.jpg"));
        writePicture(dir.filePath("b.png"));
        writePicture(dir.filePath("UPPER.JPG"));
        // Begins as a JPEG does and goes on as plain text. The space also ends the last hex
        // escape, which would otherwise take in a following hex digit.
        writeBytes(dir.filePath("damaged.jpg"), QByteArray("\xff\xd8\xff\xe0 not a picture"));
        writeBytes(dir.filePath("report.pdf"), "%PDF-1.4");
        writeBytes(dir.filePath("clip.avi"), "RIFF");
        writeBytes(dir.filePath("notes.txt"), "side file");
        // The oldest picture is read last; it goes away while the first ones are read.
        writePicture(dir.filePath("vanished.jpg"));
        {
            QFile file(dir.filePath("vanished.jpg"));
            // ReadWrite does not truncate, so the picture stays whole and only its time changes. A
            // day back puts it behind the others in a pass that reads the newest first.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        }

        BrelvantaPicturesLoader loader;
        // The direct connection runs this in the loader's thread, before the loader goes on, so
        // the file is gone when its turn comes. A queued call would race with the reading. Later
        // signals find nothing to remove, which does no harm.
        connect(&loader, &BrelvantaPicturesLoader::thumbnailsReady, &loader,
                [&dir] { QFile::remove(dir.filePath("vanished.jpg")); }, Qt::DirectConnection);
        loader.start();
        ThreadSignalSpy progress(&loader, &BrelvantaPicturesLoader::setLoading);
        QVERIFY(load(loader, folderOf(dir)));

        const QMap<QString, QImage> thumbnails = loader.getThumbnails();
        // The map sorts by character code, so capitals come before small letters. The two
        // unreadable pictures keep their names here with a null image; only notes.txt is left out.
        QCOMPARE(thumbnails.keys(), (QStringList{"UPPER.JPG", "a.jpg", "b.png", "clip.avi", "damaged.jpg",
                                                 "report.pdf", "vanished.jpg"}));
        // Smaller than a thumbnail: kept at their size.
        QCOMPARE(thumbnails.value("a.jpg").size(), QSize(64, 48));
        QCOMPARE(thumbnails.value("UPPER.JPG").size(), QSize(64, 48));
        // Both documents hold a few bytes only, so these sizes do not come from their content.
        QCOMPARE(thumbnails.value("report.pdf").size(), QSize(80, 80));
        QCOMPARE(thumbnails.value("clip.avi").size(), QSize(60, 60));
        QVERIFY(thumbnails.value("damaged.jpg").isNull());
        QVERIFY(thumbnails.value("vanished.jpg").isNull());
        QCOMPARE(loader.unreadableFiles(), (QSet<QString>{"damaged.jpg", "vanished.jpg"}));
        // The browser shows why.
        QVERIFY(!loader.unreadableReason("damaged.jpg").isEmpty());
        QVERIFY(!loader.unreadableReason("vanished.jpg").isEmpty());
        QVERIFY(loader.folderReadable());
        QVERIFY(!progress.isEmpty());
        // The last progress value is 99, not 100; the end of the pass is told by done.
        QCOMPARE(progress.last().at(0).toInt(), 99);
    }

    void aFolderThatCannotBeOpenedListsNothing()
    {
        QTemporaryDir dir;
        BrelvantaPicturesLoader loader;
        loader.start();
        // The folder was never made. Its pass must still end with done, or load() would use up its
        // ten seconds and fail. What tells it from an empty folder is folderReadable().
        QVERIFY(load(loader, dir.filePath("missing/")));
        QVERIFY(loader.getThumbnails().isEmpty());
        QVERIFY(!loader.folderReadable());
        QCOMPARE(loader.listedFolder(), dir.filePath("missing/"));
    }

    void theNewestRequestWins()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        // Forty large pictures keep the first pass busy while the second request comes in.
        for (int i = 0; i < 40; ++i)
            writePicture(first.filePath(QStringLiteral("first%1.jpg").arg(i)), 1600, 1200);
        writePicture(second.filePath("second.png"));

        BrelvantaPicturesLoader loader;
        loader.start();
        ThreadSignalSpy done(&loader, &BrelvantaPicturesLoader::done);
        ThreadSignalSpy listed(&loader, &BrelvantaPicturesLoader::listed);
        loader.createThumbnails(folderOf(first), imageFilters, otherFilters, false);
        // Once the list has been announced, the first pass is surely under way, so the next
        // request interrupts work instead of replacing a request still waiting.
        QVERIFY(arrived(listed));
        loader.createThumbnails(folderOf(second), imageFilters, otherFilters, false);
        QVERIFY(arrived(done));
        // Gives a late done of the dropped pass time to arrive, which would raise the count to
        // two.
        QTest::qWait(50);
        QCOMPARE(done.count(), 1);
        QCOMPARE(loader.getThumbnails().keys(), QStringList{"second.png"});
        // Reading both folders to the end would take 40 + 1 = 41 decodes; fewer shows that the
        // first pass was cut short.
        QVERIFY(loader.decodeCount() < 41);
    }

    // Listing order false reads the newest files first.
    void readsTheNewestFirst()
    {
        QTemporaryDir dir;
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        const QStringList names{"old.jpg", "new.jpg", "middle.jpg"};
        // Seconds before the base time, in the order of the names. They are set by hand because
        // files written so quickly could end up with the same time.
        const int ages[] = {30, 10, 20};
        for (int i = 0; i < names.size(); ++i) {
            writePicture(dir.filePath(names.at(i)));
            QFile file(dir.filePath(names.at(i)));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(base.addSecs(-ages[i]), QFileDevice::FileModificationTime));
        }
        BrelvantaPicturesLoader loader;
        QStringList order;
        // The list is filled in the loader's thread and read here only after done. Since keys()
        // sorts by name, two thumbnails taken together would come as "middle.jpg", "new.jpg", so
        // the order expected below also needs them announced one by one.
        connect(&loader, &BrelvantaPicturesLoader::thumbnailsReady, &loader, [&] {
            // Each announcement is taken at once, in the thread, so that the order shows.
            order << loader.takeReadyThumbnails().keys();
        }, Qt::DirectConnection);
        loader.start();
        QVERIFY(load(loader, folderOf(dir)));
        QCOMPARE(order, (QStringList{"new.jpg", "middle.jpg", "old.jpg"}));
    }

    // A name that is no valid UTF-8 cannot be listed (Qt drops it): the
    // pictures among them are counted instead of vanishing without a word.
    void namesThatAreNoTextAreCounted()
    {
        QTemporaryDir dir;
        writePicture(dir.filePath("a.jpg"));
        const QByteArray folder = QFile::encodeName(dir.path()) + '/';
        // In UTF-8 the byte e9 must be followed by continuation bytes, and ff and fe do not occur
        // at all. Two of the names end as pictures do, one in capitals, and the third does not,
        // hence a count of 2.
        const QList<QByteArray> names{"caf\xe9.jpg", "\xff\xfe.PNG", "\xe9.txt"};
        for (const QByteArray &name : names) {
            // Written by its bytes: a QString could not name it.
            FILE *file = std::fopen((folder + name).constData(), "w");
            QVERIFY(file);
            std::fclose(file);
        }
        BrelvantaPicturesLoader loader;
        loader.start();
        // The results are only stored here and checked after the files are removed, because a
        // failing check returns at once and would leave the files behind.
        const bool loaded = load(loader, folderOf(dir));
        const QStringList listed = loader.getThumbnails().keys();
        const int unlisted = loader.unlistedNames();
        // Nor can the temporary folder remove them.
        for (const QByteArray &name : names)
            std::remove((folder + name).constData());
        QVERIFY(loaded);
        QCOMPARE(listed, QStringList{"a.jpg"});
        QCOMPARE(unlisted, 2);
    }

    // A file written again under its name is read again; an unchanged one never.
    void theCacheKnowsAFileByItsTimeAndSize()
    {
        QTemporaryDir dir;
        writePicture(dir.filePath("a.jpg"));
        writePicture(dir.filePath("b.jpg"));
        BrelvantaPicturesLoader loader;
        loader.start();
        QVERIFY(load(loader, folderOf(dir)));
        QCOMPARE(loader.decodeCount(), 2);

        // Nothing has changed since the first pass, so the count stays at 2.
        QVERIFY(load(loader, folderOf(dir)));
        QCOMPARE(loader.decodeCount(), 2);

        // The new picture differs in size and is read again, which makes three decodes; b.jpg
        // still comes from the cache.
        writePicture(dir.filePath("a.jpg"), 40, 40, Qt::red);
        QVERIFY(load(loader, folderOf(dir)));
        QCOMPARE(loader.decodeCount(), 3);
        QCOMPARE(loader.getThumbnails().value("a.jpg").size(), QSize(40, 40));

        // The file stays as it is and only its cached thumbnail goes, so the next pass decodes it
        // a fourth time and the cache is back at two entries.
        loader.removeThumbnail(dir.filePath("b.jpg"));
        QVERIFY(load(loader, folderOf(dir)));
        QCOMPARE(loader.decodeCount(), 4);
        QCOMPARE(loader.cachedCount(), 2);
    }

    void theCacheIsBounded()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 30; ++i)
            writePicture(dir.filePath(QStringLiteral("p%1.png").arg(i)), 20, 10);
        BrelvantaPicturesLoader loader;
        // Set before the thread starts. The limit holds for the cache alone: the folder's result
        // still has all 30 thumbnails.
        loader.setCacheLimit(10);
        loader.start();
        QVERIFY(load(loader, folderOf(dir)));
        QVERIFY(loader.cachedCount() <= 10);
        QCOMPARE(loader.getThumbnails().size(), 30);
    }

    void destroyingItWhileItReadsReturns()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 60; ++i)
            writePicture(dir.filePath(QStringLiteral("p%1.jpg").arg(i)), 1600, 1200);
        // On the heap, so that the test picks the moment of destruction. The first progress signal
        // shows that a pass is running, and the test passes if delete comes back.
        auto *loader = new BrelvantaPicturesLoader;
        ThreadSignalSpy progress(loader, &BrelvantaPicturesLoader::setLoading);
        loader->start();
        loader->createThumbnails(folderOf(dir), imageFilters, otherFilters, false);
        QVERIFY(arrived(progress));
        delete loader;
    }

    // The decode in hand is told to stop when the loader ends or a newer
    // folder is asked for, so that a slow picture holds neither the
    // program's end nor the next folder. The reader here stands for a slow
    // decode: it holds until told, as the JPEG decoder stops at its next row.
    void theDecodeInHandIsStopped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("loader destroyed") << QStringLiteral("destroyed");
        QTest::newRow("loader stopped") << QStringLiteral("stopped");
        QTest::newRow("another folder asked for") << QStringLiteral("another folder");
    }

    void theDecodeInHandIsStopped()
    {
        QFETCH(QString, how);
        QTemporaryDir slow;
        QTemporaryDir next;
        writePicture(slow.filePath("held.jpg"));
        writePicture(next.filePath("next.png"));
        // The reader below uses these two by reference in the loader's thread, so they are
        // declared before the loader and outlive it.
        QSemaphore entered;
        std::atomic<bool> stopSeen{false};
        auto *loader = new BrelvantaPicturesLoader;
        loader->setReader([&](const QString &path, int side, QString *reason) {
            if (!path.endsWith(QLatin1String("held.jpg")))
                return BrelvantaPicturesLoader::readScaledImage(path, side, reason);
            entered.release();
            // Bounds the wait, so that a stop that never comes ends as a failed check instead of a
            // test that hangs.
            const QDeadlineTimer bound(30000);
            while (!JpegReader::StopScope::requested() && !bound.hasExpired())
                QThread::msleep(1);
            // Asked once more, because the loop may also have ended by its time limit, and then
            // this stores false.
            stopSeen = JpegReader::StopScope::requested();
            return QImage();
        });
        loader->start();
        loader->createThumbnails(folderOf(slow), imageFilters, otherFilters, false);
        // From here on the held decode is known to be in hand, so the stop meets a decode and not
        // an idle loader.
        QVERIFY(entered.tryAcquire(1, 30000));
        if (how == QLatin1String("destroyed")) {
            delete loader;
            loader = nullptr;
        } else if (how == QLatin1String("stopped")) {
            loader->stop();
            QVERIFY(loader->wait(30000));
        } else {
            ThreadSignalSpy done(loader, &BrelvantaPicturesLoader::done);
            loader->createThumbnails(folderOf(next), imageFilters, otherFilters, false);
            QVERIFY(arrived(done));
            // The stop was the held decode's only: the next folder is read.
            QVERIFY(!loader->getThumbnails().value("next.png").isNull());
            QVERIFY(loader->unreadableFiles().isEmpty());
        }
        // Each of the three ways has waited for the held decode to return: by the delete, by
        // wait(), or by the done of the next folder.
        QVERIFY(stopSeen);
        // In the first row the pointer is already null, and deleting null does nothing.
        delete loader;
    }
};

QTEST_MAIN(TestPicturesLoader)
#include "tst_picturesloader.moc"
