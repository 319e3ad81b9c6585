/*
 * Drives seven decoding entry points, first on a worker and then on the application's own thread,
 * and checks which of them DecodeThread reports. A handler put in place before each test row
 * collects the reports in a file-level list, which must be empty after the worker's decode and
 * hold one name after the direct one. The last test covers the case without a handler: it starts
 * this same executable again with a picture's path in the environment, and main then decodes that
 * picture instead of running the tests. The parent judges the child by its crash and its error
 * output.
 */
#include "TestEnvironment.h"

#include "formats/DecodeThread.h"
#include "formats/JpegReader.h"
#include "formats/PictureFile.h"
#include "formats/TiffReader.h"
#include "library/BrelvantaPicturesLoader.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <future>
#include <memory>
#include <opencv2/imgcodecs.hpp>

namespace {

// Outside the class because record, a plain function, has no test object to reach. Emptied before
// each row, so one row's reports never count for the next.
QStringList told;

void record(const char *decoder, const QString &)
{
    told << QLatin1String(decoder);
}

QByteArray encoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// The child's whole run: one picture decoded on the thread of its GUI
// application, as a window's slot would, with no handler set.
const char plantedVariable[] = "DECODE_ON_THE_WINDOW_THREAD";

} // namespace

// Every decoder of a user's file is caught when it runs on the window's
// thread, and passes on a worker: a reader moved back onto the window's
// thread fails the tests that drive it.
class TestDecodeThread : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        told.clear();
        // The handler is global to the process, so the one found here is kept for cleanup to put
        // back.
        m_previous = DecodeThread::setHandler(record);
    }

    void cleanup()
    {
        DecodeThread::setHandler(m_previous);
        m_env.reset();
    }

    void everyDecoderIsCaughtOnTheWindowThread_data()
    {
        QTest::addColumn<QString>("decoder");
        // Each name is at once the row's title, the choice of branch in the test and the exact
        // report expected, so it must match the name the decoder reports.
        for (const char *decoder : {"PictureFile::load", "PictureFile::decode", "PictureFile::readMat",
                                    "PictureFile::readJpeg", "JpegReader::decode", "TiffReader::read",
                                    "BrelvantaPicturesLoader::readScaledImage"})
            QTest::newRow(decoder) << QString::fromLatin1(decoder);
    }

    void everyDecoderIsCaughtOnTheWindowThread()
    {
        QFETCH(QString, decoder);
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString png = m_env->root() + QStringLiteral("/picture.png");
        QVERIFY(picture.save(png));
        const QByteArray jpeg = encoded(picture, "JPG");
        // PictureFile::save writes to a path, so the TIFF bytes make a round trip through a file.
        QByteArray tiff;
        {
            const QString path = m_env->root() + QStringLiteral("/picture.tif");
            QString error;
            QVERIFY2(PictureFile::save(picture, path, &error), qPrintable(error));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            tiff = file.readAll();
        }
        // Every branch comes down to the decoded size, so a decoder that fails shows as a size
        // other than 40 x 30. Capturing by reference holds on the worker too, since get() waits
        // for it.
        const auto decode = [&] {
            QString error;
            QImage decoded;
            if (decoder == QLatin1String("PictureFile::load"))
                decoded = PictureFile::load(png, &error);
            else if (decoder == QLatin1String("PictureFile::decode"))
                decoded = PictureFile::decode(jpeg, QStringLiteral("bytes.jpg"), &error);
            else if (decoder == QLatin1String("PictureFile::readJpeg"))
                PictureFile::readJpeg(jpeg, 1, &decoded, &error);
            else if (decoder == QLatin1String("JpegReader::decode"))
                JpegReader::decode(jpeg, 1, 0, &decoded, &error);
            else if (decoder == QLatin1String("TiffReader::read"))
                decoded = TiffReader::read(tiff, picture.size());
            else if (decoder == QLatin1String("BrelvantaPicturesLoader::readScaledImage"))
                decoded = BrelvantaPicturesLoader::readScaledImage(png, BrelvantaPicturesLoader::PictureSide, &error);
            else {
                // Also catches a row name without a branch above, which then fails on the reported
                // name.
                const cv::Mat mat = PictureFile::readMat(png, cv::IMREAD_COLOR);
                return QSize(mat.cols, mat.rows);
            }
            return decoded.size();
        };

        // A worker's decode is nobody's business.
        QCOMPARE(std::async(std::launch::async, decode).get(), picture.size());
        QVERIFY2(told.isEmpty(), qPrintable(told.join(QLatin1String(", "))));

        // On the application's own thread, the window's, it is told once,
        // by the decoder the caller called.
        QCOMPARE(decode(), picture.size());
        QCOMPARE(told, QStringList{decoder});
    }

    // Without a handler such a decode ends the run at once, naming the rule.
    void plantedDecodeFailsTheRun()
    {
#ifdef QT_NO_DEBUG
        // With assertions compiled out the child would return normally, and there would be no
        // crash to find.
        QSKIP("Assertions are off in this build.");
#endif
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = m_env->root() + QStringLiteral("/planted.png");
        QVERIFY(picture.save(path));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set in the child's copy of the environment alone; this process keeps running as the
        // test.
        environment.insert(QLatin1String(plantedVariable), path);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(output.contains(QStringLiteral("ASSERT failure in DecodeThread")), qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PictureFile::load decodes the picture 'planted.png' on the "
                                                "window's thread")),
                 qPrintable(output));
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
    DecodeThread::Handler m_previous = nullptr;
};

int main(int argc, char **argv)
{
    // Comes before the planted decode, since the application object is what makes this thread the
    // window's.
    QApplication application(argc, argv);
    const QString planted = qEnvironmentVariable(plantedVariable);
    if (!planted.isEmpty()) {
        QString error;
        PictureFile::load(planted, &error);
        // Reached only when the decode did not abort; the parent then sees a normal exit and
        // fails.
        return 0;
    }
    TestDecodeThread test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_decodethread.moc"
