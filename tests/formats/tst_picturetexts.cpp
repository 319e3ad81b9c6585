#include "TextBombPng.h"

#include "formats/ImageTextKeys.h"

#include <QBuffer>
#include <QImage>
#include <QMap>
#include <QTest>

// The texts of picture files read from their bytes, as the readers would give them.
class TestPictureTexts : public QObject
{
    Q_OBJECT

private slots:
    // A TIFF's description split into its keys: an entry starts only where
    // a blank line is followed by a word and ": ", and the text ends at its
    // first NUL.
    void tiffDescriptionKeys_data()
    {
        using Texts = QMap<QString, QString>;
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<Texts>("texts");
        QTest::newRow("two keys") << QByteArray("SaveFlag: 1\n\nUnit: mm") << Texts{{"SaveFlag", "1"}, {"Unit", "mm"}};
        QTest::newRow("a blank line inside a value")
            << QByteArray("Comments: one\n\ntwo three\n\n00: L1") << Texts{{"Comments", "one\n\ntwo three"}, {"00", "L1"}};
        QTest::newRow("three line ends") << QByteArray("a: 1\n\n\nb: 2") << Texts{{"a", "1\n"}, {"b", "2"}};
        QTest::newRow("no space after the colon") << QByteArray("a: 1\n\nb:2") << Texts{{"a", "1\n\nb:2"}};
        QTest::newRow("a word of other letters") << QByteArray("a: 1\n\nµm: 2") << Texts{{"a", "1\n\nµm: 2"}};
        QTest::newRow("a NUL ends the text") << QByteArray("a: 1\0\n\nb: 2", 11) << Texts{{"a", "1"}};
        QTest::newRow("a first entry of any text") << QByteArray("Device x: K µ\n\nFormat: 4x3")
                                                   << Texts{{"Device x", "K µ"}, {"Format", "4x3"}};
        QTest::newRow("an entry without key") << QByteArray("free text\n\nUnit: mm") << Texts{{"Unit", "mm"}};
        QTest::newRow("an entry opening with its colon") << QByteArray(": x: 1\n\nUnit: mm") << Texts{{"Unit", "mm"}};
        QTest::newRow("empty") << QByteArray("") << Texts{};
    }

    void tiffDescriptionKeys()
    {
        using Texts = QMap<QString, QString>;
        QFETCH(QByteArray, description);
        QFETCH(Texts, texts);
        // A little-endian TIFF with one directory entry: the description,
        // its text after the directory.
        QByteArray tiff("II*\0\x08\0\0\0", 8);
        const auto put16 = [&tiff](quint16 v) { tiff.append(char(v & 0xFF)).append(char(v >> 8)); };
        const auto put32 = [&](quint32 v) { put16(quint16(v & 0xFFFF)), put16(quint16(v >> 16)); };
        const QByteArray text = description + '\0';
        put16(1);
        put16(270);
        put16(2);
        put32(quint32(text.size()));
        put32(8 + 2 + 12 + 4);
        put32(0);
        tiff.append(text);
        QCOMPARE(ImageTextKeys::tiffTexts(tiff), texts);
        QCOMPARE(ImageTextKeys::fileTexts(tiff), texts);
        // As the window opens it: into a picture with no keys, the cells kept apart.
        QImage picture(1, 1, QImage::Format_RGB32);
        ImageTextKeys::StoredCells cells;
        ImageTextKeys::addMissingKeys(&picture, tiff, &cells);
        Texts read;
        for (const QString &key : picture.textKeys())
            read.insert(key, picture.text(key));
        for (size_t at = 0; at < cells.starts().size(); ++at)
            if (cells.starts()[at] >= 0)
                read.insert(ImageTextKeys::cellKey(int(at / 4), int(at % 4)), cells.value(int(at / 4), int(at % 4)));
        QCOMPARE(read, texts);
    }

    // Compressed text is inflated within a bound of the reader's own: a
    // megabyte that inflates to a gigabyte reads as empty, and the file's
    // other keys are still read; under the bound the text is whole.
    void compressedTextWithinItsBound_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<qint64>("inflated");
        QTest::addColumn<qint64>("read");
        const qint64 mb = 1 << 20;
        QTest::newRow("zTXt of 1 GB") << QByteArray("zTXt") << 1024 * mb << qint64(0);
        QTest::newRow("iTXt of 1 GB") << QByteArray("iTXt") << 1024 * mb << qint64(0);
        QTest::newRow("zTXt of 4 MB") << QByteArray("zTXt") << 4 * mb << 4 * mb;
    }

    void compressedTextWithinItsBound()
    {
        QFETCH(QByteArray, type);
        QFETCH(qint64, inflated);
        QFETCH(qint64, read);
        const QMap<QString, QString> texts = ImageTextKeys::fileTexts(TextBombPng::make(type, inflated));
        QCOMPARE(texts.value(QStringLiteral("SaveFlag")), QStringLiteral("1"));
        QVERIFY(texts.contains(QStringLiteral("Comments")));
        QCOMPARE(qint64(texts.value(QStringLiteral("Comments")).size()), read);
    }

    // The text chunks of a PNG as Qt's own reader gives them: plain,
    // compressed and international texts alike.
    void pngTextsAsItsReaderGivesThem()
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setText("SaveFlag", "1");
        picture.setText("Device", QStringLiteral("Kamera µ-1 顯微鏡"));
        picture.setText("Comments", QString(300, QLatin1Char('c')));
        picture.setText("Long", QStringLiteral("ß").repeated(200));
        picture.setText("Empty", QString());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "PNG"));
        const QImage back = QImage::fromData(buffer.data(), "PNG");
        QMap<QString, QString> expected;
        for (const QString &key : back.textKeys())
            expected.insert(key, back.text(key));
        QCOMPARE(expected.size(), 5);
        QCOMPARE(ImageTextKeys::pngTexts(buffer.data()), expected);
        QCOMPARE(ImageTextKeys::fileTexts(buffer.data()), expected);
        // Decoded without its text chunks: the same picture, no key; the
        // keys put back from the file are the reader's.
        const QByteArray stripped = ImageTextKeys::pngWithoutTexts(buffer.data());
        QVERIFY(stripped.size() < buffer.data().size());
        QImage plain = QImage::fromData(stripped, "PNG");
        QVERIFY(plain.textKeys().isEmpty());
        QCOMPARE(plain, back);
        ImageTextKeys::addMissingKeys(&plain, buffer.data());
        QMap<QString, QString> restored;
        for (const QString &key : plain.textKeys())
            restored.insert(key, plain.text(key));
        QCOMPARE(restored, expected);
        // A file whose chunks do not add up is left as it is.
        const QByteArray cut = buffer.data().left(buffer.data().size() - 20);
        QCOMPARE(ImageTextKeys::pngWithoutTexts(cut), cut);
    }
};

QTEST_MAIN(TestPictureTexts)
#include "tst_picturetexts.moc"
