#include "JpegFixture.h"

#include "formats/JpegWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <atomic>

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
};

QTEST_MAIN(TestJpegWriter)
#include "tst_jpegwriter.moc"
