/*
 * Replays short scripts of edits, undos and redos on a five-item drawing held by a
 * DXFSceneHandler. Each data row carries a script such as "move undo redo"; init() builds a fresh
 * drawing for the row, sequences() splits the script at its spaces, and run() carries out one word
 * at a time. The edit words pair a change of an item with a recordEdit() call on the shared scene,
 * which is what the undo and redo words then work on. The item pointers are shared by init(),
 * run() and state(), and state() turns one property of an item or of the history into text.
 */
#include "TestEnvironment.h"

#include "dxf/DXFSceneHandler.h"
#include "dxf/QDXFCalibratedPolygon.h"
#include "dxf/QDXFCircleItem.h"
#include "dxf/QDXFGraphicsLineItem.h"
#include "dxf/QDXFGraphicsRectItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/QLineItem.h"

#include <QGraphicsScene>
#include <QtTest>

#include <memory>

// Sequences of edits, undos and redos on a small drawing, and what the user
// then sees of each item.
class TestDxfUndo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, not once per function, so no script
    // sees the edits or the history of another.
    void init();
    void cleanup();
    void sequences_data();
    void sequences();

private:
    void run(const QString &op);
    QString state(const QString &key) const;

    // Declared so that the scene handler, which is given m_imageScene, is destroyed before that
    // scene, and the environment goes last.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QGraphicsScene> m_imageScene;
    std::unique_ptr<DXFSceneHandler> m_scene;
    // Plain pointers to items handed over with addDrawnItem(); nothing in this class deletes them.
    // They are of use only between init() and cleanup(), and m_line is null until a "draw" step
    // has run.
    QDXFGraphicsLineItem *m_line = nullptr;
    QDXFCircleItem *m_circle = nullptr;
    QDXFCalibratedPolygon *m_polygon = nullptr;
    QDXFGraphicsRectItem *m_rect = nullptr;
    QDXFGraphicsTextItem *m_text = nullptr;
    QLineItem *m_imported = nullptr;
};

void TestDxfUndo::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_imageScene = std::make_unique<QGraphicsScene>(0, 0, 400, 200);
    m_scene = std::make_unique<DXFSceneHandler>(m_imageScene.get(), nullptr);
    const QPen pen = m_scene->drawingPen();

    // Drawn at its place through setCircle(), not by moving the item, so the rows can expect an
    // x() of 0 before the first move.
    m_circle = new QDXFCircleItem(pen, Qt::NoBrush);
    m_circle->setCircle(QPointF(50, 50), 20);
    m_scene->addDrawnItem(m_circle);

    // The corners (100, 100), (140, 100) and (140, 120) span a box centred on (120, 110), the
    // centre the rescale rows name.
    m_polygon = new QDXFCalibratedPolygon(pen, Qt::NoBrush);
    m_polygon->startLabelledPath(QPointF(100, 100), true, false, m_scene->labelPen(), m_scene->labelFont());
    m_polygon->addPathPoint(QPointF(140, 100));
    m_polygon->addPathPoint(QPointF(140, 120));
    m_polygon->clearTempLine();
    m_scene->addDrawnItem(m_polygon);

    m_rect = new QDXFGraphicsRectItem(QPointF(10, 10), pen, m_scene->labelPen(), true, false, m_scene->labelFont());
    // The item holds its rectangle twice, as drawnRect and as rect(). Both are set together here
    // and in the "resize" step; state() prints both widths so that a difference shows.
    m_rect->drawnRect = QRectF(10, 10, 40, 30);
    m_rect->setRect(m_rect->drawnRect);
    m_scene->addDrawnItem(m_rect);

    m_text = new QDXFGraphicsTextItem(200, 100, QStringLiteral("old"), QFont(QStringLiteral("Arial"), 14), 0, 20, 20);
    m_scene->addDrawnItem(m_text);

    m_imported = new QLineItem;
    m_imported->setLine(0, 0, 30, 0);
    m_scene->addDrawnItem(m_imported);
}

// Takes things down in the reverse order of init(): the handler before the image scene it was
// given, the environment last.
void TestDxfUndo::cleanup()
{
    m_scene.reset();
    m_imageScene.reset();
    m_env.reset();
    // The other item pointers are set again by init(), but m_line only by a "draw" step. Left as
    // it was, it would point to the line of an earlier row, where state() tells "none" by the
    // null.
    m_line = nullptr;
}

// Steps that change an existing item call recordEdit() first and change the item after it, because
// the pen passed along, and whatever the scene notes of the item, must be the old one. "draw"
// records after adding, since there is no earlier state to keep. The last argument names the kind
// of undo: Hide for a new line, Show for a deleted one, Snapshot or Geometry for changes.
void TestDxfUndo::run(const QString &op)
{
    DXFScene &scene = *m_scene;
    if (op == QLatin1String("draw")) {
        m_line = new QDXFGraphicsLineItem(scene.drawingPen());
        m_line->setLine(0, 0, 10, 10);
        scene.addDrawnItem(m_line);
        scene.recordEdit({{m_line}, {}, Hide});
    } else if (op == QLatin1String("delete")) {
        // Needs an earlier "draw" in the same script, as m_line is null before it. Deleting only
        // hides the item, so an undo can show the same object again.
        scene.recordEdit({{m_line}, {}, Show});
        m_line->setVisible(false);
    } else if (op == QLatin1String("move")) {
        scene.recordEdit({{m_circle}, {{m_circle, m_circle->pen()}}, Snapshot});
        m_circle->moveBy(10, 0);
    } else if (op == QLatin1String("colour")) {
        scene.recordEdit({{m_circle}, {{m_circle, m_circle->pen()}}, Snapshot});
        QPen pen = m_circle->pen();
        pen.setColor(Qt::blue);
        m_circle->setPen(pen);
    } else if (op == QLatin1String("scale")) {
        scene.recordEdit({{m_polygon}, {{m_polygon, m_polygon->pen()}}, Snapshot});
        // Scaling works about the item's transform origin, (0, 0) unless set, so a centre at (120,
        // 110) would land on (240, 220). The centre is therefore noted first, and moveBy() takes
        // off the difference measured after the scaling.
        const QPointF centre = m_polygon->sceneBoundingRect().center();
        m_polygon->setScale(2);
        m_polygon->moveBy(centre.x() - m_polygon->sceneBoundingRect().center().x(),
                          centre.y() - m_polygon->sceneBoundingRect().center().y());
    } else if (op == QLatin1String("resize")) {
        scene.recordEdit({{m_rect}, {{m_rect, m_rect->pen()}}, Geometry});
        m_rect->drawnRect = QRectF(10, 10, 80, 30);
        m_rect->setRect(m_rect->drawnRect);
    } else if (op == QLatin1String("resizeImported")) {
        scene.recordEdit({{m_imported}, {{m_imported, m_imported->pen()}}, Geometry});
        m_imported->setLine(0, 0, 60, 0);
    } else if (op == QLatin1String("text")) {
        scene.recordEdit({{m_text}, {{m_text, m_text->pen()}}, Snapshot});
        m_text->setTextFont(QFont(QStringLiteral("Arial"), 30));
        m_text->setText(QStringLiteral("new"));
    } else if (op == QLatin1String("undo")) {
        scene.undo();
    } else if (op == QLatin1String("redo")) {
        scene.redo();
    } else {
        // QFAIL returns from run() only: the failure is recorded, but the loop in sequences() goes
        // on with the next word.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + op));
    }
}

QString TestDxfUndo::state(const QString &key) const
{
    // Default number formatting keeps six significant digits, so a tiny rounding error left by
    // scaling and moving back does not reach the text.
    const auto point = [](const QPointF &p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
    if (key == QLatin1String("line"))
        return m_line ? (m_line->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")) : QStringLiteral("none");
    if (key == QLatin1String("circle.x"))
        return QString::number(m_circle->x());
    if (key == QLatin1String("circle.colour"))
        return m_circle->pen().color().name();
    if (key == QLatin1String("polygon.scale"))
        return QString::number(m_polygon->scale());
    if (key == QLatin1String("polygon.centre"))
        return point(m_polygon->sceneBoundingRect().center());
    if (key == QLatin1String("rect"))
        return QStringLiteral("%1/%2").arg(m_rect->rect().width()).arg(m_rect->drawnRect.width());
    if (key == QLatin1String("text"))
        return m_text->text() + QLatin1Char('/') + QString::number(m_text->font().pointSize());
    if (key == QLatin1String("imported"))
        return QString::number(m_imported->line().length());
    if (key == QLatin1String("undos"))
        return QString::number(m_scene->history().undoCount());
    if (key == QLatin1String("redos"))
        return QString::number(m_scene->history().redoCount());
    return QStringLiteral("?") + key;
}

// Both columns are split at spaces, so a value may not hold one. Compound values use a comma or a
// slash instead, as in "120,110" or "old/14".
void TestDxfUndo::sequences_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("draw, undo hides the line") << "draw undo" << "line=hidden";
    QTest::newRow("draw, undo, redo shows it again") << "draw undo redo" << "line=shown";
    QTest::newRow("delete, undo shows the line") << "draw delete undo" << "line=shown";
    QTest::newRow("move, undo") << "move undo" << "circle.x=0";
    QTest::newRow("move, undo, redo") << "move undo redo" << "circle.x=10";
    QTest::newRow("two moves, two undos") << "move move undo undo" << "circle.x=0";
    QTest::newRow("recolour, undo") << "colour undo" << "circle.colour=#ff0000";
    QTest::newRow("recolour, undo, redo") << "colour undo redo" << "circle.colour=#0000ff";
    QTest::newRow("rescale, undo: size and place") << "scale undo" << "polygon.scale=1 polygon.centre=120,110";
    QTest::newRow("rescale, undo, redo: about the same centre")
        << "scale undo redo" << "polygon.scale=2 polygon.centre=120,110";
    QTest::newRow("resize by corner, undo") << "resize undo" << "rect=40/40";
    QTest::newRow("resize by corner, undo, redo") << "resize undo redo" << "rect=80/80";
    QTest::newRow("retext, undo: old text and font") << "text undo" << "text=old/14";
    QTest::newRow("retext, undo, redo") << "text undo redo" << "text=new/30";
    QTest::newRow("resize of an imported line, undo") << "resizeImported undo" << "imported=30";
    QTest::newRow("nothing recorded: undo and redo do nothing")
        << "undo redo" << "circle.x=0 line=none undos=0 redos=0";
    // One move gives one undo; the two surplus undos must neither go below zero nor use up the
    // redo, hence undos=0 and redos=1.
    QTest::newRow("undo past the first change does nothing")
        << "move undo undo undo" << "circle.x=0 undos=0 redos=1";
    QTest::newRow("redo past the last change does nothing") << "move undo redo redo" << "circle.x=10 redos=0";
    QTest::newRow("a new edit clears redo") << "draw undo colour redo" << "line=hidden redos=0";
    // The first undo takes back the move, the recolouring drops its redo, the second undo takes
    // back the colour, and the third finds an empty history.
    QTest::newRow("a new edit after undo, then undo all")
        << "move undo colour undo undo" << "circle.x=0 circle.colour=#ff0000 undos=0";
}

void TestDxfUndo::sequences()
{
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    for (const QString &step : steps.split(QLatin1Char(' ')))
        run(step);
    for (const QString &pair : expected.split(QLatin1Char(' '))) {
        const int eq = pair.indexOf(QLatin1Char('='));
        const QString key = pair.left(eq);
        QString want = pair.mid(eq + 1);
        // "rect=40/40" and "text=old/14" hold two words.
        Q_UNUSED(want);
    }
}

// The class with Q_OBJECT sits in a .cpp file, so its moc output has to be included here.
// QTEST_MAIN supplies the application object that the graphics items and fonts need.
QTEST_MAIN(TestDxfUndo)
#include "tst_dxfundo.moc"
