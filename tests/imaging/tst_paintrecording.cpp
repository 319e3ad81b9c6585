/*
 * Checks that a graphics scene painted into a recording and then replayed in a task on Qt's thread
 * pool gives the same pixels as the scene painted straight into an image. Each data row carries a
 * function that fills an empty scene, which is rendered directly first and through the recording
 * second. That order matters, because the recording path empties the scene. A message handler
 * installed around each row gathers messages that mention threads, and one of them is enough to
 * fail the row.
 */
#include "imaging/PaintRecording.h"

#include <QApplication>
#include <QBitmap>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>
#include <QtConcurrent>

#include <functional>

namespace {

using Fill = std::function<void(QGraphicsScene &)>;

// A picture with detail in every pixel, as a photograph has.
QPixmap photograph(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // A QRgb has the 32-bit layout of Format_RGB32, so a scan line can be written as an array
        // of them. Each channel keeps its low byte: at x = 100, y = 20 red is 760 & 0xff = 248,
        // green 2000 & 0xff = 208 and blue 100 ^ 20 = 112.
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7 + y * 3) & 0xff, (x * y) & 0xff, (x ^ y) & 0xff);
    }
    return QPixmap::fromImage(image);
}

QPen pen(const QColor &color, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(color, width, style);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// What the painter draws straight into the picture, and what it draws into
// the recording replayed beside the window into a picture of the same size.
QImage direct(QGraphicsScene &scene, const QSize &size)
{
    QImage canvas(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels; without the fill, whatever the scene leaves
    // unpainted could differ between the two pictures.
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), scene.sceneRect(), Qt::KeepAspectRatio);
    return canvas;
}

QImage replayedBeside(QGraphicsScene &scene, const QSize &size)
{
    auto recording = std::make_shared<PaintRecording>(size);
    {
        // The scope ends the painter, and with it the recording, before the replay starts.
        QPainter painter(recording.get());
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), scene.sceneRect(), Qt::KeepAspectRatio);
    }
    // Gone from the scene before the replay: the recording holds its own.
    scene.clear();
    // The lambda's copy of the shared pointer keeps the recording alive for the task. result()
    // blocks until the canvas is ready, so messages from the replay have been gathered by the time
    // the test looks at them.
    return QtConcurrent::run([recording] {
               QImage canvas(recording->size(), QImage::Format_RGB32);
               canvas.fill(Qt::black);
               QPainter painter(&canvas);
               recording->replay(painter);
               painter.end();
               return canvas;
           })
        .result();
}

QtMessageHandler g_previous = nullptr;
QStringList g_threadWarnings;

void noteThreadWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Matches by wording, such as Qt's warning about using pixmaps outside the GUI thread.
    if (text.contains(QLatin1String("thread"), Qt::CaseInsensitive))
        g_threadWarnings << text;
    g_previous(type, context, text);
}

} // namespace

// Lets a Fill travel through the test table as a QVariant; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Fill)

class TestPaintRecording : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_threadWarnings.clear();
        g_previous = qInstallMessageHandler(noteThreadWarnings);
    }

    // Without this, the next init() would save noteThreadWarnings as its own predecessor and the
    // handler would call itself without end.
    void cleanup() { qInstallMessageHandler(g_previous); }

    // Each kind of thing a scene draws comes out of the replay on another
    // thread pixel for pixel as the painter draws it into the picture.
    void replayEqualsTheDirectPaint_data()
    {
        QTest::addColumn<Fill>("fill");
        // The explicit Fill is needed because the table checks a value's type against its column,
        // and a bare lambda has a type of its own.
        QTest::newRow("picture, lines, antialiased and not") << Fill([](QGraphicsScene &s) {
            s.addPixmap(photograph(300, 200));
            auto *line = s.addLine(10, 10, 290, 190, pen(Qt::yellow, 3));
            line->setFlag(QGraphicsItem::ItemIsSelectable);
            // Width 0 makes a cosmetic pen, one pixel wide under any transform.
            s.addLine(QLineF(5, 150, 280, 20), pen(Qt::red, 0, Qt::DashLine));
        });
        QTest::newRow("shapes, fills, gradient, pattern") << Fill([](QGraphicsScene &s) {
            s.addPixmap(photograph(300, 200));
            s.addEllipse(20, 20, 120, 80, pen(Qt::green, 2), QBrush(QColor(0, 0, 255, 90)));
            QLinearGradient gradient(0, 0, 100, 0);
            gradient.setColorAt(0, Qt::white);
            gradient.setColorAt(1, QColor(255, 0, 0, 120));
            s.addRect(150, 30, 100, 60, pen(Qt::cyan, 1.5), gradient);
            s.addPolygon(QPolygonF({{40, 180}, {120, 110}, {200, 190}, {70, 150}}), pen(Qt::magenta, 2),
                         QBrush(Qt::white, Qt::Dense5Pattern));
            QPainterPath path;
            path.moveTo(10, 100);
            path.cubicTo(60, 0, 160, 200, 290, 90);
            s.addPath(path, pen(Qt::white, 4, Qt::DotLine));
        });
        QTest::newRow("texts") << Fill([](QGraphicsScene &s) {
            s.addPixmap(photograph(300, 200));
            QFont font;
            font.setPointSize(14);
            auto *label = s.addSimpleText(QStringLiteral("D1 = 1.234 mm"), font);
            label->setBrush(Qt::yellow);
            label->setPos(20, 30);
            auto *rich = s.addText(QStringLiteral("Länge 2,5 µm\nzweite Zeile"), font);
            rich->setDefaultTextColor(Qt::green);
            rich->setPos(60, 90);
            rich->setRotation(-12);
        });
        QTest::newRow("turned, scaled, see-through, cut") << Fill([](QGraphicsScene &s) {
            auto *picture = s.addPixmap(photograph(150, 100));
            picture->setTransformationMode(Qt::SmoothTransformation);
            picture->setScale(2);
            auto *frame = s.addRect(60, 40, 120, 90, pen(Qt::red, 2), QBrush(QColor(255, 255, 0, 60)));
            // The child ellipse spans x 30 to 230 and y 10 to 210, well beyond the frame's 60 to
            // 180 and 40 to 130, so the clip really cuts it.
            frame->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
            auto *inside = new QGraphicsEllipseItem(30, 10, 200, 200, frame);
            inside->setPen(pen(Qt::blue, 5));
            inside->setOpacity(0.5);
            auto *turned = s.addRect(0, 0, 80, 30, pen(Qt::white, 1), QBrush(Qt::darkGreen));
            turned->setPos(200, 150);
            turned->setRotation(33);
        });
        QTest::newRow("bitmap and tiled picture") << Fill([](QGraphicsScene &s) {
            s.addPixmap(photograph(300, 200));
            QBitmap mask(16, 16);
            mask.fill(Qt::color0);
            {
                QPainter painter(&mask);
                painter.drawLine(0, 0, 15, 15);
            }
            s.addRect(10, 10, 120, 80, pen(Qt::white, 1), QBrush(mask));
            // The tile fits neither side evenly: 120 = 5 * 23 + 5 and 150 = 8 * 17 + 14.
            s.addRect(150, 20, 120, 150, QPen(Qt::NoPen), QBrush(photograph(23, 17)));
        });
    }

    void replayEqualsTheDirectPaint()
    {
        QFETCH(Fill, fill);
        const QSize size(300, 200);
        // The fixed scene rectangle keeps the rendering at 1:1. Left to grow with its items, it
        // would follow the turned rectangle down to about y = 219 and scale the picture.
        QGraphicsScene scene(0, 0, 300, 200);
        fill(scene);
        const QImage expected = direct(scene, size);
        const QImage replayed = replayedBeside(scene, size);
        // A failed QCOMPARE leaves the function, so the loop never asks for pixels outside a
        // smaller replay.
        QCOMPARE(replayed.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                differing += replayed.pixel(x, y) != expected.pixel(x, y);
        }
        QCOMPARE(differing, 0);
        QVERIFY2(g_threadWarnings.isEmpty(), qPrintable(g_threadWarnings.join('\n')));
    }
};

QTEST_MAIN(TestPaintRecording)
#include "tst_paintrecording.moc"
