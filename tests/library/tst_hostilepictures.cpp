#include "TestEnvironment.h"
#include "TextBombPng.h"

#include "compare/ImageComparisonWidget.h"
#include "formats/PictureFile.h"
#include "library/BrelvantaPicturesLoader.h"
#include "library/PictureComment.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray encoded(const char *format)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

void putBigEndian(QByteArray &bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * (size - 1 - i)));
}

// 58 bytes: the signature, the header chunk, then a text chunk that claims
// 2 GB of which a few bytes follow.
QByteArray pngWithGreedyText()
{
    QByteArray png = encoded("PNG").left(33);
    png += QByteArray("\x7f\xff\xff\xff" "tEXt" "Comments", 16);
    png += QByteArray(1, '\0') + "a picture";
    return png;
}

// A JPEG whose frame header declares width x height over 8 x 6 pixels of data.
QByteArray jpegDeclaring(quint32 width, quint32 height)
{
    QByteArray jpeg = encoded("JPG");
    const int frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    putBigEndian(jpeg, frame + 5, height, 2);
    putBigEndian(jpeg, frame + 7, width, 2);
    return jpeg;
}

QByteArray bmpDeclaring(qint32 width, qint32 height)
{
    QByteArray bmp = encoded("BMP");
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = char(width >> (8 * i));
        bmp[22 + i] = char(height >> (8 * i));
    }
    return bmp;
}

} // namespace

class TestHostilePictures : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_environment;

private slots:
    // Pictures that claim more than they hold. Every reader (the window, a
    // thumbnail, the comment editor, the compare window) refuses them with
    // the reason before a decoder reserves what they claim: libpng took the
    // 2 GB of the text chunk on each of them, and the comment editor decoded
    // 610 megapixels the window refuses.
    void everyReaderRefusesWithTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("PNG text of 2 GB") << "greedy.png" << pngWithGreedyText()
                                          << "tEXt chunk claims 2147483647 bytes";
        QTest::newRow("JPEG of 22644 x 26964") << "large.jpg" << jpegDeclaring(22644, 26964) << "22644 × 26964";
        QTest::newRow("BMP of 30000 x 30000") << "large.bmp" << bmpDeclaring(30000, 30000) << "30000 × 30000";
        // A megabyte of compressed text that inflates to a gigabyte.
        QTest::newRow("PNG zTXt inflating to 1 GB") << "ztxt.png" << TextBombPng::make("zTXt", qint64(1) << 30)
                                                    << "(zTXt chunk) inflates to more than 16 MB";
        QTest::newRow("PNG iTXt inflating to 1 GB") << "itxt.png" << TextBombPng::make("iTXt", qint64(1) << 30)
                                                    << "(iTXt chunk) inflates to more than 16 MB";
    }

    void everyReaderRefusesWithTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }

        QString error;
        QVERIFY(PictureFile::load(path, &error).isNull());
        QVERIFY2(error.contains(reason), qPrintable(error));

        error.clear();
        QVERIFY(BrelvantaPicturesLoader::readScaledImage(path, BrelvantaPicturesLoader::PictureSide, &error).isNull());
        QVERIFY2(error.contains(reason), qPrintable(error));

        error.clear();
        QVERIFY(!PictureComment::write(path, QStringLiteral("a comment"), &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QVERIFY(PictureComment::read(path).isEmpty());

        error.clear();
        QVERIFY(ImageComparisonWidget::loadPicture(path, &error).isNull());
        QVERIFY2(error.contains(reason), qPrintable(error));
    }
};

QTEST_MAIN(TestHostilePictures)
#include "tst_hostilepictures.moc"
