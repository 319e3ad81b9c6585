/*
 * Stacks synthetic focus series in which each frame is sharp in a band of its own, and measures
 * whether the result is sharp in all of them. Frames enter the engine as files or as live
 * pictures, wait in a store folder under numbered .jpg names, and focusStack turns them into the
 * result and empties the store. The remaining tests cover frames that do not fit, runs that fail
 * or are stopped, and a store that is private and never reached through symbolic links. Every test
 * row gets a new environment and a new folder for its input files.
 */
#include "FocusBandStack.h"
#include "TestEnvironment.h"

#include "imaging/FocusStacking.h"
#include "imaging/ImageEditing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <atomic>
#include <memory>

namespace {
QImage picture(const cv::Mat &bgr)
{
    return ImageEditing::Mat2QImage(bgr);
}

bool writePicture(const QString &path, const cv::Mat &bgr)
{
    // OpenCV chooses the format by the file extension. Tests that compare pixels write .png, which
    // is lossless; .jpg serves only for files whose mere existence matters.
    return cv::imwrite(QFile::encodeName(path).toStdString(), bgr);
}

QStringList storedFrames(const QString &folder)
{
    // AllEntries also lists folders, and links to them, while System adds links whose target is
    // gone. A plain file listing could report an empty store while such entries remain.
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}
}

// The focus-stacking engine on synthetic focus series.
class TestFocusStacking : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_files;

    // Only forms the path. The folder does not exist until an engine or prepareStore makes it,
    // which lets a test put a link in its place first.
    QString store() const { return m_env->root() + QStringLiteral("/store"); }

private slots:
    void init()
    {
        // QTest calls init before each test function and again for each data row, so no row sees
        // frames stored by another.
        m_env = std::make_unique<TestEnvironment>();
        m_files = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // QTest calls cleanup after a failed check as well, so the folders go in either case.
        m_files.reset();
        m_env.reset();
    }

    void stackIsSharpInEveryBand_data()
    {
        QTest::addColumn<bool>("liveFrames");
        QTest::addColumn<bool>("enhance");
        QTest::addColumn<int>("count");
        // Most rows have 360 x 480 = 172800 pixels; the last has 1100 x 4000 = 4.4 million, enough
        // to cross the limit for filtering in bands.
        QTest::addColumn<QSize>("size");
        QTest::newRow("files") << false << false << 4 << QSize(360, 480);
        QTest::newRow("live frames") << true << false << 4 << QSize(360, 480);
        QTest::newRow("live frames, enhanced") << true << true << 3 << QSize(360, 480);
        QTest::newRow("files, enhanced") << false << true << 4 << QSize(360, 480);
        // Over 4 megapixels the filters run in bands of rows.
        QTest::newRow("files filtered in two bands") << false << false << 3 << QSize(1100, 4000);
    }

    void stackIsSharpInEveryBand()
    {
        QFETCH(bool, liveFrames);
        QFETCH(bool, enhance);
        QFETCH(int, count);
        QFETCH(QSize, size);
        const cv::Mat scene = FocusBandStack::scene(cv::Size(size.width(), size.height()), 7);
        const std::vector<cv::Mat> frames = FocusBandStack::frames(scene, count);

        FocusStacking engine(store());
        QVERIFY(engine.storeReady());
        for (int k = 0; k < count; ++k) {
            if (liveFrames) {
                QVERIFY(engine.addFrame(picture(frames[size_t(k)])));
            } else {
                const QString path = m_files->filePath(QStringLiteral("frame%1.png").arg(k));
                QVERIFY(writePicture(path, frames[size_t(k)]));
                QVERIFY(engine.addFile(path));
            }
        }
        engine.enhance = enhance;
        QVERIFY2(engine.focusStack(), qPrintable(engine.errorString()));
        QCOMPARE(engine.result.type(), CV_8UC3);
        QCOMPARE(engine.result.size(), scene.size());

        // Frame k is the one in focus in band k, so it sets the standard there, and the best of
        // the other frames sets the blurred level. With 100 for the sharp frame and 10 for the
        // best blurred one, the stack must reach 90 and also exceed 40. Taking a band from the
        // wrong frame fails both demands.
        for (int k = 0; k < count; ++k) {
            const cv::Rect band = FocusBandStack::band(scene.size(), count, k, 20);
            const double sharpest = FocusBandStack::sharpness(frames[size_t(k)], band);
            double blurred = 0.0;
            for (int other = 0; other < count; ++other) {
                if (other != k)
                    blurred = std::max(blurred, FocusBandStack::sharpness(frames[size_t(other)], band));
            }
            const double stacked = FocusBandStack::sharpness(engine.result, band);
            QVERIFY2(stacked >= 0.9 * sharpest && stacked > 4.0 * blurred,
                     qPrintable(QStringLiteral("band %1: stacked %2, sharpest input %3, blurred %4")
                                    .arg(k)
                                    .arg(stacked)
                                    .arg(sharpest)
                                    .arg(blurred)));
        }
        // A successful run leaves no frames behind, so the next series starts with an empty store.
        QVERIFY(storedFrames(store()).isEmpty());
    }

    void singleFileComesBackUnchanged()
    {
        // A PNG keeps its bytes under the ".jpg" name and decodes as PNG.
        const cv::Mat scene = FocusBandStack::scene(cv::Size(1, 57), 3);
        const QString path = m_files->filePath(QStringLiteral("only.png"));
        QVERIFY(writePicture(path, scene));
        FocusStacking engine(store());
        QVERIFY(engine.addFile(path));
        // The first frame is stored as 1.jpg. Its bytes are compared before focusStack runs,
        // because that call empties the store.
        QFile original(path), stored(store() + QStringLiteral("/1.jpg"));
        QVERIFY(original.open(QIODevice::ReadOnly) && stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), original.readAll());
        QVERIFY(engine.focusStack());
        QCOMPARE(cv::norm(engine.result, scene, cv::NORM_INF), 0.0);
    }

    void flatTiesGoToTheLaterFrame()
    {
        // The same grey level in both (76), so the sharpness ties everywhere.
        const cv::Mat red(40, 50, CV_8UC3, cv::Scalar(0, 0, 255));
        // OpenCV weighs red by 0.299 and green by 0.587: 0.299 x 255 = 76.2 and 0.587 x 130 =
        // 76.3, and both round to 76.
        const cv::Mat green(40, 50, CV_8UC3, cv::Scalar(0, 130, 0));
        FocusStacking engine(store());
        for (const cv::Mat &frame : {red, green}) {
            const QString path = m_files->filePath(QStringLiteral("%1.png").arg(engine.frameCount));
            QVERIFY(writePicture(path, frame));
            QVERIFY(engine.addFile(path));
        }
        QVERIFY(engine.focusStack());
        // A rule that replaced a pixel only for a strictly sharper frame would keep the red one.
        QCOMPARE(cv::norm(engine.result, green, cv::NORM_INF), 0.0);
    }

    void refusesFramesThatDoNotFit_data()
    {
        QTest::addColumn<QImage>("frame");
        const QImage first = picture(FocusBandStack::scene(cv::Size(64, 48), 1));
        // Has the size of the first frame, so its refusal must rest on the content and not on the
        // dimensions.
        QImage grey(64, 48, QImage::Format_RGB888);
        grey.fill(QColor(90, 90, 90));
        QTest::newRow("null") << QImage();
        QTest::newRow("grey") << grey;
        // One pixel short in a single direction, as is the next row, so width and height both have
        // to be compared exactly.
        QTest::newRow("other width") << first.copy(0, 0, 63, 48);
        QTest::newRow("other height") << first.copy(0, 0, 64, 47);
    }

    void refusesFramesThatDoNotFit()
    {
        QFETCH(QImage, frame);
        FocusStacking engine(store());
        QVERIFY(engine.addFrame(picture(FocusBandStack::scene(cv::Size(64, 48), 1))));
        QVERIFY(!engine.addFrame(frame));
        // A refused frame must not be counted, or the series would expect a picture that was never
        // stored.
        QCOMPARE(engine.frameCount, 1);
    }

    void badSeriesFailsWithoutResult_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("why");
        QTest::newRow("wrong size") << "wrong size" << "not 64 x 48";
        QTest::newRow("not a picture") << "garbage" << "cannot be read";
        QTest::newRow("no frames") << "" << "no frames";
        QTest::newRow("stopped between frames") << "stopped" << "stopped";
    }

    void badSeriesFailsWithoutResult()
    {
        QFETCH(QString, second);
        QFETCH(QString, why);
        FocusStacking engine(store());
        // The "no frames" row has an empty string here and adds nothing at all.
        if (!second.isEmpty()) {
            const QString first = m_files->filePath(QStringLiteral("first.png"));
            QVERIFY(writePicture(first, FocusBandStack::scene(cv::Size(64, 48), 1)));
            QVERIFY(engine.addFile(first));
            const QString other = m_files->filePath(QStringLiteral("second.png"));
            if (second == QLatin1String("wrong size")) {
                QVERIFY(writePicture(other, FocusBandStack::scene(cv::Size(64, 40), 2)));
            } else if (second == QLatin1String("stopped")) {
                QVERIFY(writePicture(other, FocusBandStack::scene(cv::Size(64, 48), 2)));
            } else {
                QFile garbage(other);
                QVERIFY(garbage.open(QIODevice::WriteOnly));
                garbage.write("not a picture at all");
            }
            // addFile accepts even a wrong size or garbage; these faults only come to light in
            // focusStack. Live pictures differ, since addFrame turns them down at once.
            QVERIFY(engine.addFile(other));
        }
        // Raised before the run starts. Both frames of that row are readable and equal in size, so
        // the flag is the only reason to fail. The engine receives a pointer, so the flag has to
        // stay alive while focusStack runs.
        std::atomic<bool> stop{second == QLatin1String("stopped")};
        engine.setStop(&stop);
        QVERIFY(!engine.focusStack());
        QVERIFY(engine.result.empty());
        QVERIFY2(engine.errorString().contains(why), qPrintable(engine.errorString()));
        // The store is emptied after a failure too, so bad frames cannot slip into a later series.
        QVERIFY(storedFrames(store()).isEmpty());
    }

    void frameThatFailsToWriteFailsTheStack()
    {
        FocusStacking engine(store());
        QVERIFY(engine.addFrame(picture(FocusBandStack::scene(cv::Size(64, 48), 1))));
        engine.focusStack(); // the first write has landed
        QVERIFY(QDir(store()).removeRecursively());
        // Still reports success although the folder is gone: the write fails afterwards, and
        // focusStack has to pass that failure on.
        QVERIFY(engine.addFrame(picture(FocusBandStack::scene(cv::Size(64, 48), 2))));
        QVERIFY(!engine.focusStack());
        QVERIFY(engine.result.empty());
        QVERIFY(engine.errorString().contains(QLatin1String("written")));
    }

    void storeIsPrivate()
    {
        FocusStacking engine;
        QVERIFY(engine.storeReady());
        QVERIFY(engine.storeFolder().startsWith(m_env->root()));
        const QFileInfo info(engine.storeFolder());
        // isDir follows links and would be true for a link to a folder, hence the second question.
        QVERIFY(info.isDir() && !info.isSymLink());
        // Masks out the owner's bits and requires all the group and other bits to be clear, which
        // is mode 0700 on Unix.
        QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                       | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    void refusesStoreThatIsALink()
    {
        const QString elsewhere = m_files->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        // Bears the name the engine gives its first frame, so writing or deleting through the link
        // would hit exactly this picture.
        QVERIFY(writePicture(elsewhere + QStringLiteral("/1.jpg"), FocusBandStack::scene(cv::Size(8, 8), 1)));
        QVERIFY(QFile::link(elsewhere, store()));

        {
            // The inner scope destroys the engine before the last checks, so they also cover
            // anything its destructor does to the folder.
            FocusStacking engine(store());
            QVERIFY(!engine.storeReady());
            QVERIFY(engine.errorString().contains(QLatin1String("symbolic link")));
            QVERIFY(!engine.addFrame(picture(FocusBandStack::scene(cv::Size(8, 8), 2))));
            QVERIFY(!engine.focusStack());
        }
        QVERIFY(!FocusStacking::emptyStore(store()));
        QVERIFY(QFileInfo::exists(elsewhere + QStringLiteral("/1.jpg")));
    }

    void emptyingNeverFollowsALink()
    {
        QVERIFY(FocusStacking::prepareStore(store()));
        const QString victim = m_files->filePath(QStringLiteral("victim"));
        QVERIFY(QDir().mkpath(victim));
        QVERIFY(writePicture(victim + QStringLiteral("/1.jpg"), FocusBandStack::scene(cv::Size(8, 8), 1)));
        // This link leads to a file and the next one to a folder, both under frame names. Emptying
        // must remove the links themselves and leave their targets alone.
        QVERIFY(QFile::link(victim + QStringLiteral("/1.jpg"), store() + QStringLiteral("/2.jpg")));
        QVERIFY(QFile::link(victim, store() + QStringLiteral("/3.jpg")));
        // Not a .jpg, so it has to survive: emptying removes frames, not everything in the folder.
        QFile notOurs(store() + QStringLiteral("/notes.txt"));
        QVERIFY(notOurs.open(QIODevice::WriteOnly));
        notOurs.close();

        QVERIFY(FocusStacking::emptyStore(store()));
        QVERIFY(storedFrames(store()).isEmpty());
        QVERIFY(QFileInfo::exists(victim + QStringLiteral("/1.jpg")));
        QVERIFY(QFileInfo::exists(notOurs.fileName()));
    }
};

QTEST_GUILESS_MAIN(TestFocusStacking)
#include "tst_focusstacking.moc"
