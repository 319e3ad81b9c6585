/*
 * Checks that ShownPictureItem paints exactly what a plain QGraphicsPixmapItem paints, both when
 * it can use the copy made by prepareFor and when it has to scale the picture itself. Both items
 * get the same pixmap, transform, hints and clip, each is painted onto an image of its own, and
 * the images are compared pixel by pixel. Equal pixels alone would not show which way was taken,
 * so paintsPrepared is asked as well. The order matters: prepareFor comes first, then the change
 * under test, then the question, then the paint.
 */
#include "scene/ShownPictureItem.h"

#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyleOptionGraphicsItem>
#include <QTest>

Q_DECLARE_METATYPE(QTransform)

namespace {

// Pixels that differ from their neighbours: a scale that samples one row or
// column off shows.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The fixed seed gives the same pixels for the same size on every call, so a failing run can
    // be repeated.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

// Handed to prepareFor as well as to the painters, so a difference in hints is never the reason a
// copy goes unused.
const QPainter::RenderHints viewHints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

// What a view of this size paints with the item under this transform, over
// a background the picture may leave uncovered at its edges.
QImage painted(QGraphicsPixmapItem &item, const QTransform &world, QSize viewSize, const QRect &clip,
               bool *prepared = nullptr)
{
    QImage view(viewSize, QImage::Format_RGB32);
    // Green shows wherever the picture does not reach, so a copy one pixel too wide or too narrow
    // differs from the plain paint there.
    view.fill(QColor(0, 255, 0));
    QPainter painter(&view);
    painter.setRenderHints(viewHints);
    if (!clip.isNull())
        painter.setClipRect(clip);
    // Item coordinates go to the scene first and then through the view's transform, which is how a
    // mirror set on the item reaches the painter.
    painter.setWorldTransform(item.sceneTransform() * world);
    // Asked while the painter already holds the hints, clip and transform of the coming paint. The
    // cast to a reference throws std::bad_cast for a plain item, so pass prepared only with a
    // ShownPictureItem.
    if (prepared)
        *prepared = dynamic_cast<ShownPictureItem &>(item).paintsPrepared(&painter);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return view;
}

// Walks the size of a, so both images must be equally large.
int differingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

} // namespace

class TestShownPictureItem : public QObject
{
    Q_OBJECT

private slots:
    // The copy made aside is the scaled paint itself: every pixel, the
    // picture's edges against the background and a view scrolled by whole
    // pixels included.
    void preparedFormIsTheScaledPaint_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("scrolled");
        QTest::addColumn<QRect>("clip");
        // The picture shrinks to about 1557.2 × 875.9, so its right and bottom edges fall inside a
        // pixel.
        QTest::newRow("1080p fitted") << QSize(1920, 1080) << 1565.0 / 1920 * 0.995 << QPoint() << QRect();
        QTest::newRow("odd size, a third") << QSize(641, 397) << 1.0 / 3 << QPoint() << QRect();
        QTest::newRow("enlarged") << QSize(301, 203) << 1.37 << QPoint() << QRect();
        QTest::newRow("scrolled") << QSize(800, 600) << 0.9 << QPoint(3, 2) << QRect();
        QTest::newRow("within a larger part painted") << QSize(800, 600) << 0.77 << QPoint(1, 1) << QRect(0, 0, 700, 500);
    }

    void preparedFormIsTheScaledPaint()
    {
        QFETCH(QSize, size);
        QFETCH(double, zoom);
        QFETCH(QPoint, scrolled);
        QFETCH(QRect, clip);
        const QPixmap picture = QPixmap::fromImage(noise(size));
        QGraphicsPixmapItem plain(picture);
        ShownPictureItem shown(picture);
        // The translation comes after the scale, so scrolled counts whole view pixels, not picture
        // pixels.
        const QTransform world = QTransform::fromScale(zoom, zoom) * QTransform::fromTranslate(scrolled.x(), scrolled.y());
        // The margin of four keeps the whole picture in view after scrolling: 800 wide at 0.9 and
        // moved by 3, it covers columns 3 to 722 of 724.
        const QSize viewSize(int(size.width() * zoom) + 4, int(size.height() * zoom) + 4);
        shown.prepareFor(world, viewHints, clip.isNull() ? QRect(QPoint(), viewSize) : clip);
        bool prepared = false;
        const QImage fromCopy = painted(shown, world, viewSize, clip, &prepared);
        QVERIFY(prepared);
        const QImage expected = painted(plain, world, viewSize, clip);
        QCOMPARE(differingPixels(fromCopy, expected), 0);
    }

    // Whatever no longer matches what was prepared is painted as before.
    void otherPaintsScaleThePicture_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("another zoom") << "zoom";
        QTest::newRow("scrolled by part of a pixel") << "fraction";
        QTest::newRow("picture replaced") << "replaced";
        QTest::newRow("mirrored") << "mirrored";
        QTest::newRow("half see-through") << "opacity";
        QTest::newRow("smooth scaling") << "smooth";
        QTest::newRow("cut by the edge painted on") << "cut";
        QTest::newRow("a part painted alone") << "part";
        QTest::newRow("cut by another part painted") << "cutByClip";
    }

    void otherPaintsScaleThePicture()
    {
        QFETCH(QString, change);
        const QSize size(500, 300);
        const double zoom = 0.61;
        ShownPictureItem shown(QPixmap::fromImage(noise(size)));
        QGraphicsPixmapItem plain(shown.pixmap());
        shown.prepareFor(QTransform::fromScale(zoom, zoom), viewHints, QRect(0, 0, 320, 200));
        QTransform world = QTransform::fromScale(zoom, zoom);
        if (change == "zoom") {
            // At 0.62 the picture takes 310 × 186 and still fits into 320 × 200, so the zoom alone
            // rules the copy out.
            world = QTransform::fromScale(0.62, 0.62);
        } else if (change == "fraction") {
            world *= QTransform::fromTranslate(0.5, 0);
        } else if (change == "replaced") {
            // The same seed repeats the first picture, and inverting changes every pixel of it, so
            // a stale copy could not pass unnoticed.
            QImage other = noise(size);
            other.invertPixels();
            shown.setPixmap(QPixmap::fromImage(other));
            plain.setPixmap(shown.pixmap());
        } else if (change == "mirrored") {
            // Maps x to 500 - x: the picture keeps its place and only its direction changes.
            const QTransform mirror(-1, 0, 0, 1, size.width(), 0);
            shown.setTransform(mirror);
            plain.setTransform(mirror);
        } else if (change == "smooth") {
            shown.setTransformationMode(Qt::SmoothTransformation);
            plain.setTransformationMode(Qt::SmoothTransformation);
        }
        // The picture scaled is 305 × 183.
        const QSize viewSize = change == "cut" ? QSize(305, 182) : QSize(320, 200);
        QImage expected(viewSize, QImage::Format_RGB32);
        // Starts as true so that the check below fails unless paintsPrepared really answered no.
        bool prepared = true;
        QImage got;
        if (change == "opacity") {
            // A view hands the item's opacity to the painter.
            for (QImage *into : {&expected, &got}) {
                *into = QImage(viewSize, QImage::Format_RGB32);
                into->fill(QColor(0, 255, 0));
            }
            // Done by hand because painted() sets no opacity. Both items sit untransformed at the
            // scene's origin, so world is the whole transform.
            QPainter paintedPlain(&expected);
            paintedPlain.setRenderHints(viewHints);
            paintedPlain.setOpacity(0.5);
            paintedPlain.setWorldTransform(world);
            QStyleOptionGraphicsItem option;
            plain.paint(&paintedPlain, &option, nullptr);
            QPainter paintedShown(&got);
            paintedShown.setRenderHints(viewHints);
            paintedShown.setOpacity(0.5);
            paintedShown.setWorldTransform(world);
            prepared = shown.paintsPrepared(&paintedShown);
            shown.paint(&paintedShown, &option, nullptr);
        } else {
            // The first clip cuts the picture on all four sides; the second keeps its full width
            // of 305 but stops after 170 of its 183 rows.
            const QRect clip = change == "part" ? QRect(10, 10, 200, 100)
                               : change == "cutByClip" ? QRect(0, 0, 305, 170) : QRect();
            expected = painted(plain, world, viewSize, clip);
            got = painted(shown, world, viewSize, clip, &prepared);
        }
        QVERIFY(!prepared);
        QCOMPARE(differingPixels(got, expected), 0);
    }

    // A picture with see-through parts, or none at all, has nothing prepared.
    void onlyOpaquePicturesArePrepared()
    {
        QImage clear(200, 100, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        ShownPictureItem seeThrough(QPixmap::fromImage(clear));
        seeThrough.prepareFor(QTransform::fromScale(0.5, 0.5), viewHints, QRect(0, 0, 100, 50));
        // Braces are needed: with parentheses this line would declare a function.
        ShownPictureItem empty{QPixmap()};
        empty.prepareFor(QTransform::fromScale(0.5, 0.5), viewHints, QRect(0, 0, 100, 50));
        QImage view(100, 50, QImage::Format_RGB32);
        QPainter painter(&view);
        painter.setRenderHints(viewHints);
        // Scale and hints match what was prepared, and 200 × 100 halved fills the view exactly, so
        // only the picture's content can make the answer no.
        painter.setWorldTransform(QTransform::fromScale(0.5, 0.5));
        QVERIFY(!seeThrough.paintsPrepared(&painter));
        QVERIFY(!empty.paintsPrepared(&painter));
    }
};

QTEST_MAIN(TestShownPictureItem)
#include "tst_shownpictureitem.moc"
