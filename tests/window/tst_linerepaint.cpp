#include "CalibratedPicture.h"
#include "FakePrompt.h"
#include "ProgramStart.h"
#include "TestEnvironment.h"

#include "formats/ImageTextKeys.h"
#include "items/BrelvantaMeasurementsSegment.h"
#include "items/MeasurementAction.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableView.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QAction>
#include <QGraphicsTextItem>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainterPathStroker>
#include <QScreen>
#include <QTest>
#include <memory>

namespace {

using Window = MainWindowCameraControls;

// The regions the picture view paints.
class PaintLog : public QObject
{
public:
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// View pixels within reach of the line a-b (view points).
QPainterPath band(QPoint a, QPoint b, double reach)
{
    QPainterPath line(a);
    line.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * reach);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

// The mouse moved over the viewport with the left button held.
void dragTo(QWidget *viewport, QPoint p)
{
    QMouseEvent event(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// Where two pictures of the view differ by more than the antialiasing's
// rounding, which depends on the area a paint covers: a line left behind or
// missing differs by far more. Empty when they agree.
QString difference(const QImage &a, const QImage &b, const QRect &area)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 3 || qAbs(qGreen(p) - qGreen(q)) > 3 || qAbs(qBlue(p) - qBlue(q)) > 3)
                return QStringLiteral("%1,%2: %3 against %4").arg(x).arg(y).arg(p, 0, 16).arg(q, 0, 16);
        }
    return {};
}

} // namespace

// A distance line dragged with the mouse across the picture, over the items
// drawn before it.
class TestLineRepaint : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<Window> m_window;

    // The shown window with a frozen picture and short lines all over it.
    Window &openWindow()
    {
        // The size the window had while it could not be made smaller.
        const bool shown =
            ProgramStart::start(m_window, ProgramStart::Shown::Active, [](Window &w) { w.resize(1600, 900); });
        Window &w = *m_window;
        if (!shown)
            return w;
        const QString path = m_env->root() + QStringLiteral("/frozen.jpg");
        QImage picture(1200, 800, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        if (!CalibratedPicture::write(path, picture))
            return w;
        w.sceneData.saved = true;
        w.changeImage(path);
        QTest::qWaitFor([&w] { return !w.pictureLoading; });
        settle();
        QWidget *viewport = w.imageView->viewport();
        for (int i = 0; i < 48; ++i) {
            const QPointF o(40 + 140 * (i % 8), 60 + 120 * (i / 8));
            w.ui->actionsimple_line->trigger();
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, w.imageView->mapFromScene(o));
            dragTo(viewport, w.imageView->mapFromScene(o + QPointF(60, 20)));
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, w.imageView->mapFromScene(o + QPointF(60, 20)));
        }
        settle();
        return w;
    }

    // What the screen shows of the picture view.
    QImage shown(Window &w) const
    {
        QWidget *viewport = w.imageView->viewport();
        const QPoint corner = viewport->mapTo(&w, QPoint(0, 0));
        return w.screen()
            ->grabWindow(w.winId(), corner.x(), corner.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
    }

    void cleanup()
    {
        m_window.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // Each move of a long line repaints a strip along where the line was and
    // where it is (with its label and end tick), never the far corners of
    // the box it spans; the screen then shows the line where it is and
    // nothing where it was, the same pixels while dragged and once finished.
    void longLineRepaintsAlongItself_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("down to the right") << QPointF(30, 30) << QPointF(1170, 770);
        QTest::newRow("up to the right") << QPointF(30, 770) << QPointF(1170, 30);
        QTest::newRow("steep") << QPointF(500, 20) << QPointF(700, 780);
    }

    void longLineRepaintsAlongItself()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);

        Window &w = openWindow();
        QVERIFY(w.isVisible());
        BrelvantaViewHandler *view = w.imageView;
        QWidget *viewport = view->viewport();
        const int items = w.measurementScene->itemList.size();
        const int rows = w.measurementTable->rowCount();
        viewport->repaint();
        settle();

        w.ui->actionsimple_line->trigger();
        const QPoint a = view->mapFromScene(from);
        const QPoint b = view->mapFromScene(to);
        const QRect box = QRect(a, b).normalized();
        QVERIFY(viewport->rect().contains(box));
        // The corners off the line, a quarter of the box's smaller side across.
        const int side = std::min(box.width(), box.height()) / 4;
        const QPoint offCorners[] = {QPoint(b.x(), a.y()), QPoint(a.x(), b.y())};

        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, a);
        settle();
        // Out to the far end, back to the middle, aside and back.
        QList<QPoint> path;
        for (int i = 1; i <= 8; ++i)
            path << a + (b - a) * (i / 8.0);
        for (int i = 7; i >= 4; --i)
            path << a + (b - a) * (i / 8.0);
        const QPoint back = path.last();
        path << back + QPoint(60, -60) << back;
        QPoint previous = a;
        QRect previousLabel;
        PaintLog log;
        viewport->installEventFilter(&log);
        for (const QPoint p : qAsConst(path)) {
            log.regions.clear();
            dragTo(viewport, p);
            settle();
            QVERIFY(!log.regions.isEmpty());
            BrelvantaMeasurementsSegment *line = w.measurementScene->itemList.last();
            const QGraphicsTextItem *label = nullptr;
            for (QGraphicsItem *part : line->childItems())
                if (auto *text = dynamic_cast<QGraphicsTextItem *>(part))
                    label = text;
            QVERIFY(label);
            QPainterPath labelArea;
            const QRect labelNow = view->mapFromScene(label->sceneBoundingRect()).boundingRect().adjusted(-4, -4, 4, 4);
            labelArea.addRect(labelNow.united(previousLabel.isNull() ? labelNow : previousLabel));
            const QPainterPath allowed = band(a, previous, 90).united(band(a, p, 90)).united(labelArea);
            for (const QRegion &region : qAsConst(log.regions)) {
                for (const QRect &r : region)
                    QVERIFY2(allowed.contains(QRectF(r)),
                             qPrintable(describe(r) + QStringLiteral(" repainted, moving to %1,%2").arg(p.x()).arg(p.y())));
                for (const QPoint corner : offCorners)
                    QVERIFY2(!region.intersects(QRect(corner - QPoint(side, side) / 2, QSize(side, side))),
                             qPrintable(describe(region.boundingRect())));
            }
            previous = p;
            previousLabel = labelNow;
        }
        viewport->removeEventFilter(&log);

        // While dragged: the line up to the middle and nothing past it.
        const QPoint middle = path.last();
        const QImage dragged = shown(w);
        const QImage fresh = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString left = difference(dragged, fresh, dragged.rect());
        QVERIFY2(left.isEmpty(), qPrintable(left));
        // Labels of other items may lie over a few points of it.
        const QColor grey(Qt::darkGray);
        int onLine = 0;
        for (int i = 1; i <= 40; ++i) {
            const QColor at(dragged.pixel(a + (middle - a) * (i / 41.0)));
            onLine += qAbs(at.red() - grey.red()) + qAbs(at.green() - grey.green()) + qAbs(at.blue() - grey.blue()) > 60;
        }
        QVERIFY2(onLine >= 30, qPrintable(QStringLiteral("%1 of 40 points show the line").arg(onLine)));

        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, middle);
        settle();
        const QImage finished = shown(w);
        const QString stale =
            difference(finished, viewport->grab().toImage().convertToFormat(QImage::Format_RGB32), finished.rect());
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
        // The stroke's pixels are the same as while it was dragged, away from
        // the label, which moves to the middle once the line is finished.
        BrelvantaMeasurementsSegment *line = w.measurementScene->itemList.last();
        QCOMPARE(w.measurementScene->itemList.size(), items + 1);
        QCOMPARE(w.measurementTable->rowCount(), rows + 1);
        QRect labelArea;
        for (QGraphicsItem *part : line->childItems())
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(part))
                labelArea = view->mapFromScene(text->sceneBoundingRect()).boundingRect().adjusted(-40, -40, 40, 40);
        const QRect startLabel = QRect(a, QSize(1, 1)).adjusted(-40, -80, 260, 40);
        int compared = 0;
        for (int i = 0; i <= 200; ++i) {
            const QPoint on = a + (middle - a) * (i / 200.0);
            if (labelArea.contains(on) || startLabel.contains(on))
                continue;
            const QString changed = difference(finished, dragged, QRect(on - QPoint(3, 3), QSize(7, 7)));
            QVERIFY2(changed.isEmpty(), qPrintable(changed));
            ++compared;
        }
        QVERIFY(compared > 100);
    }
};

QTEST_MAIN(TestLineRepaint)
#include "tst_linerepaint.moc"
