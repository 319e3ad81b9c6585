#include "JpegFixture.h"

#include "formats/PictureFile.h"
#include "formats/PictureMemory.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtConcurrent>
#include <atomic>

namespace {

// Large enough for kept memory in huge pages, small enough to write quickly.
constexpr int width = 800;
constexpr int height = 700;

QImage filled(int w, int h, QRgb colour)
{
    QImage picture = PictureMemory::picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

class TestPictureMemory : public QObject
{
    Q_OBJECT

private slots:
    void init() { PictureMemory::release(); }
    void cleanupTestCase() { PictureMemory::release(); }

    // Memory goes on to the next picture only once no copy of the picture
    // before refers to it: a copy that outlives the original keeps its
    // pixels.
    void memoryGoesOnOnlyOnceNoCopyIsLeft()
    {
        QImage first = filled(width, height, qRgb(10, 20, 30));
        const uchar *memory = first.constBits();
        QImage copy = first;
        first = QImage();
        QCOMPARE(PictureMemory::keptBytes(), qint64(0));

        QImage second = filled(width, height, qRgb(200, 100, 50));
        QVERIFY(second.constBits() != memory);
        QCOMPARE(copy.pixel(width - 1, height - 1), qRgb(10, 20, 30));
        QCOMPARE(copy.pixel(0, 0), qRgb(10, 20, 30));

        copy = QImage();
        QVERIFY(PictureMemory::keptBytes() > 0);
        const QImage third = PictureMemory::picture(width, height, QImage::Format_RGB32);
        QCOMPARE(third.constBits(), memory);
        QCOMPARE(PictureMemory::keptBytes(), qint64(0));
        QCOMPARE(third.bytesPerLine(), QImage(width, height, QImage::Format_RGB32).bytesPerLine());
    }

    // Kept memory serves a picture that fills most of it, never a larger
    // one, and never a small one that would hold it for nothing.
    void keptMemoryServesPicturesThatFitIt_data()
    {
        QTest::addColumn<QSize>("kept");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("served");
        const auto rgb = int(QImage::Format_RGB32);
        QTest::newRow("same size") << QSize(width, height) << QSize(width, height) << rgb << true;
        QTest::newRow("a few rows fewer") << QSize(width, height) << QSize(width, height - 16) << rgb << true;
        QTest::newRow("more than it holds") << QSize(width, height) << QSize(width, 2 * height) << rgb << false;
        QTest::newRow("a quarter of it") << QSize(2 * width, 2 * height) << QSize(width, height) << rgb << false;
        QTest::newRow("grey in colour memory")
            << QSize(width, height) << QSize(2 * width, 2 * height) << int(QImage::Format_Grayscale8) << true;
        QTest::newRow("below kept sizes") << QSize(width, height) << QSize(64, 64) << rgb << false;
    }
    void keptMemoryServesPicturesThatFitIt()
    {
        QFETCH(QSize, kept);
        QFETCH(QSize, asked);
        QFETCH(int, format);
        QFETCH(bool, served);
        QImage before = filled(kept.width(), kept.height(), qRgb(1, 2, 3));
        const uchar *memory = before.constBits();
        before = QImage();
        QImage picture = PictureMemory::picture(asked.width(), asked.height(), QImage::Format(format));
        QCOMPARE(picture.size(), asked);
        QCOMPARE(picture.format(), QImage::Format(format));
        QCOMPARE(picture.constBits() == memory, served);
        QCOMPARE(PictureMemory::keptBytes() > 0, !served);
        // Written to its last byte without touching anything else (the
        // sanitizers see an overrun).
        picture.fill(Qt::white);
        QCOMPARE(picture.pixelColor(asked.width() - 1, asked.height() - 1), QColor(Qt::white));
    }

    // Pictures made and released on several threads at once: none is
    // ever given memory another still uses.
    void threadsNeverShareMemory()
    {
        std::atomic<int> overwritten{0};
        QVector<int> threads{1, 2, 3, 4};
        QtConcurrent::blockingMap(threads, [&overwritten](int thread) {
            for (int round = 0; round < 40; ++round) {
                const QRgb mine = qRgb(thread * 40, round, 7);
                QImage picture = filled(width, height - thread, mine);
                QThread::yieldCurrentThread();
                if (picture.pixel(width / 2, height / 2) != mine || picture.pixel(0, 0) != mine)
                    ++overwritten;
            }
        });
        QCOMPARE(overwritten.load(), 0);
    }

    // A picture read into the memory of the one read before shows its
    // own pixels, as the general reader decodes them, in every format.
    void pictureReadIntoKeptMemoryIsWhole_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("PNG") << "png";
        QTest::newRow("JPEG") << "jpg";
        QTest::newRow("TIFF") << "tif";
    }
    void pictureReadIntoKeptMemoryIsWhole()
    {
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        QString error;
        const QString first = dir.filePath(QStringLiteral("first.") + suffix);
        const QString second = dir.filePath(QStringLiteral("second.") + suffix);
        QVERIFY2(PictureFile::save(JpegFixture::noise(width, height), first, &error), qPrintable(error));
        QImage white(width, height, QImage::Format_RGB32);
        white.fill(Qt::white);
        QVERIFY2(PictureFile::save(white, second, &error), qPrintable(error));

        QImage shown = PictureFile::load(first, &error);
        QVERIFY2(!shown.isNull(), qPrintable(error));
        shown = QImage();
        QVERIFY(PictureMemory::keptBytes() > 0);
        const QImage read = PictureFile::load(second, &error);
        QVERIFY2(!read.isNull(), qPrintable(error));
        QCOMPARE(PictureMemory::keptBytes(), qint64(0));
        const QImage expected = QImageReader(second).read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), expected);
    }
};

QTEST_GUILESS_MAIN(TestPictureMemory)
#include "tst_picturememory.moc"
