#include "app/BrelvantaResources.h"
#include "widgets/DeferredIconEnginePlugin.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Added
{
    QString fileName;
    QSize size;
    QIcon::Mode mode;
    QIcon::State state;
};

const QString lineIcon = QStringLiteral(":/Tavrix/images/transparent icons/line.png");
const QString circleIcon = QStringLiteral(":/Tavrix/images/transparent icons/circle.png");
const QString styleImages = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");

// What a user sees of an icon: its pixmaps, and the icon painted into a
// button-sized box, at a range of sizes, in every mode and state.
QVector<QImage> looks(const QIcon &icon)
{
    QVector<QImage> seen;
    for (int extent : {8, 16, 24, 32, 48, 128, 200}) {
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (QIcon::State state : {QIcon::Off, QIcon::On}) {
                const QSize size(extent, extent * 3 / 4);
                seen.append(icon.pixmap(size, mode, state).toImage());
                QImage box(size + QSize(6, 6), QImage::Format_ARGB32_Premultiplied);
                box.fill(Qt::darkCyan);
                QPainter painter(&box);
                icon.paint(&painter, box.rect().adjusted(3, 3, -3, -3), Qt::AlignCenter, mode, state);
                painter.end();
                seen.append(box);
            }
        }
    }
    return seen;
}

QByteArray pngOf(const QColor &colour)
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(QVector<Added>)

// Icons of the program's own PNG files are read off the window's thread and
// taken when first painted; they must look and measure as Qt's own icons do.
class TestDeferredIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initBrelvantaResources();
        DeferredIconEnginePlugin::install();
        QVERIFY(m_copies.isValid());
    }

    void looksAsQtsOwnIcon_data()
    {
        QTest::addColumn<QVector<Added>>("added");
        QTest::newRow("one file") << QVector<Added>{{lineIcon, QSize(), QIcon::Normal, QIcon::Off}};
        QTest::newRow("a style's sizes")
            << QVector<Added>{{styleImages + QStringLiteral("standardbutton-ok-16.png"), QSize(16, 16), QIcon::Normal, QIcon::Off},
                              {styleImages + QStringLiteral("standardbutton-ok-32.png"), QSize(32, 32), QIcon::Normal, QIcon::Off},
                              {styleImages + QStringLiteral("standardbutton-ok-128.png"), QSize(128, 128), QIcon::Normal, QIcon::Off}};
        QTest::newRow("on and off")
            << QVector<Added>{{lineIcon, QSize(), QIcon::Normal, QIcon::Off}, {circleIcon, QSize(), QIcon::Normal, QIcon::On}};
        QTest::newRow("own disabled look")
            << QVector<Added>{{lineIcon, QSize(), QIcon::Normal, QIcon::Off}, {circleIcon, QSize(), QIcon::Disabled, QIcon::Off}};
        QTest::newRow("missing file") << QVector<Added>{{QStringLiteral(":/Tavrix/no such icon.png"), QSize(), QIcon::Normal, QIcon::Off}};
    }

    void looksAsQtsOwnIcon()
    {
        QFETCH(QVector<Added>, added);
        QIcon deferred;
        QIcon qts;
        for (const Added &file : added) {
            deferred.addFile(file.fileName, file.size, file.mode, file.state);
            // A copy under a suffix no engine claims gets Qt's own engine.
            qts.addFile(qtsCopy(file.fileName), file.size, file.mode, file.state);
        }
        QCOMPARE(deferred.isNull(), qts.isNull());
        QCOMPARE(deferred.actualSize(QSize(24, 24)), qts.actualSize(QSize(24, 24)));
        QCOMPARE(looks(deferred), looks(qts));
        // Qt's engine gives a file's stated size until it has read it
        // (Qt's 128-pixel style images are 126 high); read, the two agree.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            for (QIcon::State state : {QIcon::Off, QIcon::On})
                QCOMPARE(deferred.availableSizes(mode, state), qts.availableSizes(mode, state));
        }
    }

    // One icon changed after it was copied leaves the copy as it was.
    void aCopyKeepsItsFiles()
    {
        const QIcon original(lineIcon);
        QIcon changed = original;
        changed.addFile(circleIcon, QSize(), QIcon::Normal, QIcon::On);
        QCOMPARE(looks(original), looks(QIcon(qtsCopy(lineIcon))));
        QIcon qtsChanged(qtsCopy(lineIcon));
        qtsChanged.addFile(qtsCopy(circleIcon), QSize(), QIcon::Normal, QIcon::On);
        QCOMPARE(looks(changed), looks(qtsChanged));
    }

    // A picture outside the program may change or go after its icon was
    // made: the icon keeps the picture it was made from.
    void aFileOutsideTheProgramIsReadAtOnce()
    {
        const QString path = m_copies.filePath(QStringLiteral("picture.png"));
        writeFile(path, pngOf(Qt::red));
        const QIcon icon(path);
        writeFile(path, pngOf(Qt::blue));
        QCOMPARE(icon.pixmap(20, 20).toImage().pixelColor(10, 10), QColor(Qt::red));
        QFile::remove(path);
        QCOMPARE(icon.pixmap(20, 20).toImage().pixelColor(10, 10), QColor(Qt::red));
    }

    // An icon written to a stream is read back by Qt's own engine.
    void aStoredIconReadsBack()
    {
        QIcon icon;
        for (int extent : {16, 32, 128})
            icon.addFile(styleImages + QStringLiteral("standardbutton-ok-%1.png").arg(extent), QSize(extent, extent));
        icon.addFile(circleIcon, QSize(), QIcon::Normal, QIcon::On);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << icon;
        QIcon back;
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(looks(back), looks(icon));
    }

private:
    QString qtsCopy(const QString &fileName)
    {
        const QString copy = m_copies.filePath(QString::number(qHash(fileName)) + QStringLiteral(".image"));
        if (!QFile::exists(copy) && QFile::exists(fileName))
            QFile::copy(fileName, copy);
        return QFile::exists(fileName) ? copy : fileName + QStringLiteral(".image");
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir m_copies;
};

QTEST_MAIN(TestDeferredIcon)
#include "tst_deferredicon.moc"
