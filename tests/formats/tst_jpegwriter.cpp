#include "JpegFixture.h"

#include "formats/JpegWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>

class TestJpegWriter : public QObject
{
    Q_OBJECT

private slots:
    // The coder asks its stop between rows: once set, it lets go of what it
    // made and gives no picture and no reason, so that a save stopped at a
    // window's close is not told as failed; never set, the picture is whole.
    void stopEndsTheCodingWithoutAReason_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("never stopped") << false;
        QTest::newRow("stopped") << true;
    }

    void stopEndsTheCodingWithoutAReason()
    {
        QFETCH(bool, stopped);
        const QImage picture = JpegFixture::noise(203, 117);
        const std::atomic<bool> stop{stopped};
        QString reason;
        QByteArray encoded = JpegWriter::encode(picture, 100, {{QStringLiteral("Device"), QStringLiteral("Scope")}},
                                                &reason, &stop);
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        if (stopped) {
            QVERIFY(encoded.isEmpty());
            return;
        }
        QBuffer buffer(&encoded);
        QImageReader reader(&buffer, "jpeg");
        const QImage read = reader.read();
        QCOMPARE(read.size(), picture.size());
        QCOMPARE(read.text(QStringLiteral("Device")), QStringLiteral("Scope"));
    }

    // The same pixels in any layout code the same bytes: a 32-bit picture is
    // read in place, where the others are converted first. The picture is
    // large enough for its coded bytes to outgrow the first buffer a few
    // times, and reads back as it was, within what quality 100 changes.
    void everyLayoutCodesTheSameBytes_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("32-bit") << int(QImage::Format_RGB32);
        QTest::newRow("32-bit with alpha, opaque") << int(QImage::Format_ARGB32);
        QTest::newRow("32-bit, byte order RGBX") << int(QImage::Format_RGBX8888);
        QTest::newRow("16-bit") << int(QImage::Format_RGB16);
    }

    void everyLayoutCodesTheSameBytes()
    {
        QFETCH(int, format);
        const QImage source = JpegFixture::noise(1601, 1203).convertToFormat(QImage::Format_RGB888);
        // 16-bit pixels hold less: the reference is what they keep.
        const QImage reference = format == QImage::Format_RGB16
                                     ? source.convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB888)
                                     : source;
        QString reason;
        const QByteArray expected = JpegWriter::encode(reference, 100, {}, &reason);
        QVERIFY2(expected.size() > 3 << 20, qPrintable(QString::number(expected.size())));
        const QByteArray coded =
            JpegWriter::encode(source.convertToFormat(QImage::Format(format)), 100, {}, &reason);
        QVERIFY2(reason.isEmpty(), qPrintable(reason));
        QVERIFY(coded == expected);

        QByteArray bytes = coded;
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "jpeg");
        const QImage read = reader.read().convertToFormat(QImage::Format_RGB888);
        QCOMPARE(read.size(), reference.size());
        int worst = 0;
        for (int y = 0; y < read.height(); ++y) {
            const uchar *a = read.constScanLine(y);
            const uchar *b = reference.constScanLine(y);
            for (int x = 0; x < read.width() * 3; ++x)
                worst = std::max(worst, std::abs(int(a[x]) - int(b[x])));
        }
        QVERIFY2(worst <= 8, qPrintable(QString::number(worst)));
    }
};

QTEST_MAIN(TestJpegWriter)
#include "tst_jpegwriter.moc"
