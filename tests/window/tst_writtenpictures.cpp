#include "FakePrompt.h"
#include "SimulatedCaptureScope.h"
#include "TestEnvironment.h"
#include "WorkerRead.h"

#include "app/BrelvantaResources.h"
#include "compare/ImageComparisonWidget.h"
#include "formats/PictureFile.h"
#include "library/BrelvantaPicturesLoader.h"
#include "window/MainWindowCameraControls.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <opencv2/imgcodecs.hpp>

// The program opens every picture it writes: a camera's plain frame (its
// lens cap on) codes into a few hundred kilobytes at 24 megapixels, and a
// rule of a byte of file for so many pixels refused them all on reopening.
class TestWrittenPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initBrelvantaResources(); }

    // Captured as Capture Image writes the frame, in each kind the program
    // writes, and read back by every reader of a picture.
    void plainFrameOpensAgainInEveryKind_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("grey");
        for (const char *suffix : {".jpg", ".png", ".tif", ".bmp"})
            QTest::newRow(QByteArray("black 6000 x 4000 ") + suffix) << suffix << QSize(6000, 4000) << 0;
        QTest::newRow("grey 5000 x 5000 .jpg") << ".jpg" << QSize(5000, 5000) << 128;
        QTest::newRow("grey 5000 x 5000 .tif") << ".tif" << QSize(5000, 5000) << 128;
    }

    void plainFrameOpensAgainInEveryKind()
    {
        QFETCH(QString, suffix);
        QFETCH(QSize, size);
        QFETCH(int, grey);
        TestEnvironment environment;
        FakePrompt prompt;
        QTemporaryDir folder;
        {
            SimulatedCaptureScope devices(QStringLiteral("Cam=640x480"), QString());
            MainWindowCameraControls window;
            window.readSettings();
            window.currentFolder = folder.path() + QLatin1Char('/');
            window.generateSourcePath();
            window.snapImageFormat = suffix;
            QImage frame(size, QImage::Format_RGB32);
            frame.fill(qRgb(grey, grey, grey));
            // Written beside the window: told once it is in place.
            std::optional<bool> written;
            window.saveNewPicture(frame, [&written](bool saved) { written = saved; });
            QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), 60000);
            QVERIFY2(*written, qPrintable(window.lastWriteError));
        }
        const QStringList written = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(written.size(), 1);
        const QString path = folder.filePath(written.first());

        QString error;
        const QImage opened = WorkerRead::run([&] { return PictureFile::load(path, &error); });
        QVERIFY2(!opened.isNull(), qPrintable(error));
        QCOMPARE(opened.size(), size);
        QVERIFY(qAbs(qGray(opened.pixel(size.width() / 2, size.height() / 2)) - grey) <= 2);
        const QImage thumbnail = WorkerRead::run([&] {
            return BrelvantaPicturesLoader::readScaledImage(path, BrelvantaPicturesLoader::PictureSide, &error);
        });
        QVERIFY2(!thumbnail.isNull(), qPrintable(error));
        QCOMPARE(WorkerRead::run([&] { return PictureFile::readMat(path, cv::IMREAD_GRAYSCALE, &error); }).cols,
                 size.width());
        QCOMPARE(WorkerRead::run([&] { return ImageComparisonWidget::loadPicture(path, &error); }).size(), size);
        QVERIFY(prompt.messages.isEmpty());
    }
};

QTEST_MAIN(TestWrittenPictures)
#include "tst_writtenpictures.moc"
