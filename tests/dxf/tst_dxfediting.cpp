/*
 * Drives a DXF window with simulated mouse and key input and checks what the scene, the screen and
 * the saved file hold afterwards. QtTest runs init before and cleanup after every row, so a row
 * starts with a fresh environment, scripted prompt and window. Answers to menus, dialogs and
 * questions are queued in m_prompt before the input that opens them, because they are taken while
 * that input is being handled. drawingPoint turns viewport pixels into drawing units and pixelOf
 * turns them back, which lets rows be written in either. The save tests compare a file before and
 * after through DxfFixtures::parse, the group reader here and ezdxf run in a Python process.
 */
#include "DxfFixtures.h"
#include "FakePrompt.h"
#include "QuestionKeys.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "dxf/DXFGraphicsScene.h"
#include "dxf/DXFGraphicsView.h"
#include "dxf/DXFSceneHandler.h"
#include "dxf/DxfWindow.h"
#include "dxf/QDXFCalibratedPolygon.h"
#include "dxf/QDXFCircleItem.h"
#include "dxf/QDXFGraphicsLineItem.h"
#include "dxf/QDXFGraphicsRectItem.h"
#include "dxf/QDXFGraphicsTextItem.h"
#include "dxf/DxfOverlayScene.h"
#include "dxf/QDXFPolygonItem.h"
#include "dxf/UndoFramework.h"
#include "widgets/CustomizeFont.h"
#include "widgets/EarlyKeyGuard.h"

#include <QApplication>
#include <QGraphicsItemGroup>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <QColorDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include <limits>
#include <memory>

// Drawing, selecting, moving and resizing with the mouse on the DXF window's
// picture, and the menus and dialogs it opens.
class TestDxfEditing : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once for the whole run, then init and cleanup round every row. A
    // slot ending in _data fills the table for the slot of the same name without that ending, so
    // the two must be renamed together.
    void initTestCase();
    void init();
    void cleanup();
    void drawLine_data();
    void drawLine();
    void circleCentredWhereReleased();
    void pressNearCornerResizesInsideMoves();
    void moveWithoutMovementLeavesNoStep();
    void polygonByClicks_data();
    void polygonByClicks();
    void rubberBandSelection_data();
    void rubberBandSelection();
    void itemMenuOnRightButtonOnly_data();
    void itemMenuOnRightButtonOnly();
    void thickness_data();
    void thickness();
    void recolourGoesToNextDrawing();
    void zeroLengthLineOpensNoSizeDialog();
    void retextKeepsPlainText();
    void toolsNeedAnOverlay();
    void undoRedoKeys();
    void labelMenuAndShowHideText();
    void rescaleKeepsTheCentre();
    void doubleClickSizesALine();
    void moveASelection();
    void importedStrokeIsPaintedWhereItNowIs_data();
    void importedStrokeIsPaintedWhereItNowIs();
    void clickChoosesTheItem_data();
    void clickChoosesTheItem();
    void clickAndReleaseLeaveThePictureAsItWas();
    void strokesFollowEditsOfEveryKind_data();
    void strokesFollowEditsOfEveryKind();
    void savingOverTheOpenedDrawingKeepsIt_data();
    void savingOverTheOpenedDrawingKeepsIt();
    void changedDrawingIsNamedBeforeItIsReplaced();
    // One entry a version, so that a parallel run spreads the table.
    void savedEditKeepsWhatItDidNotChangeInR12_data() { savedEditRows("R12"); }
    void savedEditKeepsWhatItDidNotChangeInR12() { savedEditKeepsWhatItDidNotChange(); }
    void savedEditKeepsWhatItDidNotChangeInR2000_data() { savedEditRows("R2000"); }
    void savedEditKeepsWhatItDidNotChangeInR2000() { savedEditKeepsWhatItDidNotChange(); }
    void savedEditKeepsWhatItDidNotChangeInR2018_data() { savedEditRows("R2018"); }
    void savedEditKeepsWhatItDidNotChangeInR2018() { savedEditKeepsWhatItDidNotChange(); }
    void newEntityFitsTheFileAroundIt_data();
    void newEntityFitsTheFileAroundIt();
    void sizeDialogOfASavedItemIsSaved_data();
    void sizeDialogOfASavedItemIsSaved();
    void closeAsksAboutUnsavedEdits_data();
    void closeAsksAboutUnsavedEdits();
    void unsavedWorkIsAskedAboutBeforeItGoes_data();
    void unsavedWorkIsAskedAboutBeforeItGoes();
    void eraseQuestionsTakeNoKeyTypedBeforeThem_data();
    void eraseQuestionsTakeNoKeyTypedBeforeThem();

private:
    // Fills the table for the three version slots above. The version goes into the row's name and,
    // through the row's first column, into the name of the drawing opened: R12 leads to "kinds
    // R12.dxf".
    static void savedEditRows(const char *version);
    void savedEditKeepsWhatItDidNotChange();
    // Lends the window without giving up ownership. The pointer holds from init to cleanup; a test
    // that keeps it longer would hold a deleted window.
    DxfWindow *window() const { return m_window.get(); }
    QWidget *viewport() const { return m_window->view()->viewport(); }
    // The usual starting point for drawing. Offsets added to it are in viewport pixels with y
    // growing downwards, while the drawing's own y grows upwards.
    QPoint centre() const { return viewport()->rect().center(); }
    // Where a viewport pixel lands in the drawing's own coordinates.
    QPointF drawingPoint(const QPoint &pixel) const;
    void press(const QPoint &at, Qt::MouseButton button = Qt::LeftButton);
    void moveTo(const QPoint &at, Qt::MouseButtons buttons = Qt::LeftButton);
    void release(const QPoint &at, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(const QPoint &at);
    void drag(const QPoint &from, const QPoint &to);
    QGraphicsItem *draw(QToolButton *tool, const QPoint &from, const QPoint &to);
    // The viewport pixel where a point of the drawing is shown.
    QPoint pixelOf(const QPointF &drawing) const;
    // The picture the window shows, taken from the screen as the user sees it.
    QImage shown() const;
    // A copy of a drawing ezdxf wrote, opened through the window's open button.
    QString openCopy(const QString &name);
    // The save button's F10, answered with path.
    void saveAs(const QString &path);
    // Edge detection over a picture of a dark box, kept with its Done: true once outlined.
    bool outline();
    // A drawing written as given, opened through the window's open button.
    bool open(const QString &name, const QByteArray &content);

    // Filled once by initTestCase and only read from then on. Tests edit copies in m_copies, so
    // one row's save cannot change what the next row opens.
    QTemporaryDir m_drawings;
    // ezdxf's audit of each of m_drawings, as written: every row of a version edits the same drawing.
    QHash<QString, QStringList> m_audits;
    // Shared by all rows of the run, so a file of the same name may be left from an earlier row.
    // That is why the helpers remove a path before they write or copy to it.
    QTemporaryDir m_copies;

    // The window is declared last of the three and so is also the first destroyed if cleanup did
    // not run, while the prompt and the environment it was created under still exist.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<DxfWindow> m_window;
};

namespace {

using DxfFixtures::ezdxfPython;

// ezdxf's summary of a file: its version, units, layers and model-space
// entities with their layers and colours (tests/dxf/dxf_geometry.py).
QStringList summaryByEzdxf(const QString &path)
{
    // Runs the script in its own process and gives it a minute. A timeout or a nonzero exit comes
    // back as one entry starting with "failed: " and holding the script's error output, so a
    // comparison against a real summary fails with the reason in its message.
    QProcess python;
    python.start(ezdxfPython(), {QStringLiteral(DXF_GEOMETRY_SCRIPT), QStringLiteral("summary"), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromLocal8Bit(python.readAllStandardError())};
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What ezdxf's recover and audit find wrong in a file, its handles left out.
QStringList auditByEzdxf(const QString &path)
{
    // Works like the summary, except that each handle in the report is cut down to a bare "#".
    // "#2A" and "#3F" then read alike, and an audit before a save can be compared with one after
    // it without handle numbers mattering.
    QProcess python;
    python.start(ezdxfPython(), {QStringLiteral(DXF_GEOMETRY_SCRIPT), QStringLiteral("audit"), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromLocal8Bit(python.readAllStandardError())};
    return QString::fromUtf8(python.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("#[0-9A-Fa-f]+")), QStringLiteral("#"))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Every group of a file with the section it lies in, read pair by pair.
struct Group
{
    // The section's name as known when the group was read. The "0 SECTION" pair itself still
    // carries the name of the section before it; the name pair that follows is the first to carry
    // the new one.
    QString section;
    int code;
    QString value;
};

// Splits the file into lines and takes them two at a time, a code and its value. A file that
// cannot be opened gives an empty list, the same as an empty file.
QVector<Group> groupsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVector<Group> groups;
    QString section;
    bool name = false;
    // Needs a whole pair, so the empty piece after the last line break is dropped: "0\nEOF\n"
    // splits into "0", "EOF" and "", which gives one group.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        // Trimmed because codes are often indented and lines may end in a carriage return. A line
        // that is no number reads as code 0.
        const int code = lines.at(i).trimmed().toInt();
        const QString value = QString::fromUtf8(lines.at(i + 1).trimmed());
        if (name && code == 2)
            section = value;
        // Set for the next pair alone, since it is worked out anew for every group. A code 2
        // elsewhere, such as a block's or a table's name, is therefore not taken for a section.
        name = code == 0 && value == QLatin1String("SECTION");
        groups.append({section, code, value});
    }
    return groups;
}

// Handles given twice, and handles named (owners, groups' members, reactors)
// that no object has, outside the header.
QStringList handleFaults(const QVector<Group> &groups)
{
    // Two passes are needed: a group may name an object that stands later in the file, so the full
    // set of handles has to be known before a reference can be called missing. Handles are
    // hexadecimal and compared in upper case, so 1f and 1F are one.
    QSet<QString> handles;
    QStringList faults;
    for (const Group &g : groups) {
        // Code 105 is the handle of a dimension style, whose code 5 is otherwise used. The header
        // is left out because its code 5 groups are values of variables such as $HANDSEED, not
        // handles of objects.
        if (g.section != QLatin1String("HEADER") && (g.code == 5 || g.code == 105)) {
            if (handles.contains(g.value.toUpper()))
                faults << QStringLiteral("handle %1 twice").arg(g.value);
            handles.insert(g.value.toUpper());
        }
    }
    for (const Group &g : groups) {
        // These codes point to other objects: 330 to an owner or reactor, 340 and 360 to objects
        // referred to or owned. The handle 0 means none and is no fault.
        if (g.section != QLatin1String("HEADER") && (g.code == 330 || g.code == 340 || g.code == 360) &&
            g.value != QLatin1String("0") && !handles.contains(g.value.toUpper()))
            faults << QStringLiteral("%1 names %2, which is not there").arg(g.code).arg(g.value);
    }
    return faults;
}

} // namespace

void TestDxfEditing::initTestCase()
{
    // The resources are set up before the return below, so the tests that need no ezdxf get them
    // too. Without ezdxf no drawing is written, and openCopy then has nothing to copy and returns
    // an empty string.
    initBrelvantaResources();
    if (ezdxfPython().isEmpty())
        return;
    // The script is run twice, writing two sets of drawings into m_drawings. An assertion that
    // fails here makes QtTest skip the test functions, so no test goes on with half a set.
    for (const QString &what : {QStringLiteral("write"), QStringLiteral("kinds")}) {
        QProcess python;
        python.start(ezdxfPython(), {QStringLiteral(DXF_GEOMETRY_SCRIPT), what, m_drawings.path()});
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    }
}

QString TestDxfEditing::openCopy(const QString &name)
{
    // Returns the path of the copy once the window shows it as its file, and an empty string if
    // the copy, the reading or the file's acceptance failed. Callers check for the empty string
    // before anything else.
    const QString path = m_copies.filePath(name);
    // QFile::copy refuses to replace an existing file, so a copy left by an earlier row would
    // otherwise make this one fail.
    QFile::remove(path);
    if (!QFile::copy(m_drawings.filePath(name), path))
        return QString();
    // Queued before the click, because the file dialog is asked for while the click is being
    // handled.
    m_prompt->files.enqueue(path);
    QTest::mouseClick(window()->openButton, Qt::LeftButton);
    // Reading goes on after the click has returned. qWaitFor keeps the event loop running until
    // the window reports it is done, for at most half a minute.
    if (!QTest::qWaitFor([this] { return !window()->isReadingDrawing(); }, 30000))
        return QString();
    return window()->fileLabel->text() == path ? path : QString();
}

void TestDxfEditing::saveAs(const QString &path)
{
    // Reports nothing itself: a refused, failed or timed-out save looks the same from here.
    // Callers judge by hasUnsavedDrawing, by the messages counted in m_prompt or by the file.
    m_prompt->files.enqueue(path);
    QTest::keyClick(window(), Qt::Key_F10);
    QTest::qWaitFor([this] { return !window()->isSavingDrawing(); }, 30000);
}

bool TestDxfEditing::outline()
{
    // A light picture with one dark box of 200 x 120 pixels well inside it gives clear edges on
    // four sides, so the detection has something certain to find.
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(220, 220, 220));
    QPainter painter(&picture);
    painter.fillRect(QRect(100, 100, 200, 120), QColor(20, 20, 20));
    // The painter must let go of the image before it is handed over; copying or reading it while
    // still painted on would be at odds with Qt's rules.
    painter.end();
    window()->changeScene(picture);
    bool found = false;
    // Runs in place of the user while the edge dialog is open. It waits for the first outline to
    // reach the overlay, presses the button and passes on the dialog's own result, so a dialog
    // that was not accepted is not reported as accepted.
    m_prompt->dialogs.enqueue([&found, this](QDialog &dialog) {
        found = QTest::qWaitFor([this] { return !window()->overlay()->items().isEmpty(); }, 30000);
        dialog.findChild<QPushButton *>(QStringLiteral("processButton"))->click();
        return dialog.result();
    });
    QTest::mouseClick(window()->edgeButton, Qt::LeftButton);
    // Every run has ended and told the window.
    QThreadPool::globalInstance()->waitForDone();
    // Calls that worker threads posted to the window are delivered now. Without this a late result
    // could arrive in the middle of the caller's next step and change the items it has just
    // counted.
    QCoreApplication::sendPostedEvents();
    // Asked a second time after the dialog has gone: outlines that were seen while it was open
    // must still be there.
    return found && !window()->overlay()->items().isEmpty();
}

bool TestDxfEditing::open(const QString &name, const QByteArray &content)
{
    // The same way in as openCopy, but with the bytes given by the caller, so it needs no ezdxf.
    // The label is compared too, since reading also ends when a drawing was turned down.
    const QString path = m_copies.filePath(name);
    QFile::remove(path);
    if (DxfFixtures::write(m_copies.path(), name, content).isEmpty())
        return false;
    m_prompt->files.enqueue(path);
    QTest::mouseClick(window()->openButton, Qt::LeftButton);
    return QTest::qWaitFor([this] { return !window()->isReadingDrawing(); }, 30000) &&
           window()->fileLabel->text() == path;
}

void TestDxfEditing::init()
{
    // The environment and the prompt come before the window, so nothing the window does while it
    // is built or shown runs without them. The window gets a calibration of 0.01 in mm.
    m_env = std::make_unique<TestEnvironment>();
    m_prompt = std::make_unique<FakePrompt>();
    m_window = std::make_unique<DxfWindow>(nullptr, 0.01, QStringLiteral("mm"));
    m_window->resize(1200, 800);
    m_window->show();
    // shown() grabs the window from the screen, and pixel positions depend on the final layout, so
    // no test may start before the window is really exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->setFormat(true);
}

void TestDxfEditing::cleanup()
{
    // The reverse of init: the window goes first, while the prompt it may still ask and the
    // environment are there.
    m_window.reset();
    m_prompt.reset();
    m_env.reset();
}

QPointF TestDxfEditing::drawingPoint(const QPoint &pixel) const
{
    // Three steps: from the viewport to the picture's scene, from there to the overlay's inner
    // scene, and from that into the item group. The last step matters once the group has been
    // moved, since items are held in the group's coordinates.
    DXFScene *overlay = m_window->overlay();
    const QPointF inner = overlay->toInnerScene(m_window->view()->mapToScene(pixel));
    return overlay->itemGroup()->mapFromScene(inner);
}

QPoint TestDxfEditing::pixelOf(const QPointF &drawing) const
{
    // The way from a pixel to the drawing is affine: turned round from three pixels.
    const QPointF origin = drawingPoint(QPoint(0, 0));
    // The drawing distance covered by one pixel to the right, measured over 1000 pixels and
    // divided; down is the same for one pixel downwards. With y up, a scale of 0.2 units a pixel
    // gives across (0.2, 0) and down (0, -0.2).
    const QPointF across = (drawingPoint(QPoint(1000, 0)) - origin) / 1000;
    const QPointF down = (drawingPoint(QPoint(0, 1000)) - origin) / 1000;
    const QTransform toDrawing(across.x(), across.y(), down.x(), down.y(), origin.x(), origin.y());
    // With origin (0, 100) and the scale above, pixel (100, 50) lies at (20, 90) in the drawing,
    // and the inverse leads (20, 90) back to (100, 50). toPoint rounds to the nearest pixel, so
    // going there and back can be off by half a pixel; tests that start from drawing units allow
    // for it.
    return toDrawing.inverted().map(drawing).toPoint();
}

QImage TestDxfEditing::shown() const
{
    // The grab is cut to the viewport, so a pixel from pixelOf indexes straight into the image on
    // a screen with a device pixel ratio of 1. The format without alpha keeps comparisons to the
    // three colour channels.
    const QPoint corner = viewport()->mapTo(m_window.get(), QPoint(0, 0));
    return m_window->screen()
        ->grabWindow(m_window->winId(), corner.x(), corner.y(), viewport()->width(), viewport()->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void TestDxfEditing::press(const QPoint &at, Qt::MouseButton button)
{
    // Sent straight to the viewport and handled before the call returns, so the scene's state can
    // be read on the next line. For a press the button is named twice: as the one that caused the
    // event and as one held from now on.
    QMouseEvent event(QEvent::MouseButtonPress, at, viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &event);
}

void TestDxfEditing::moveTo(const QPoint &at, Qt::MouseButtons buttons)
{
    // A move has no causing button; the third button argument tells what is held. Qt::NoButton
    // there makes it a hover, as between two clicks of a polygon.
    QMouseEvent event(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &event);
}

void TestDxfEditing::release(const QPoint &at, Qt::MouseButton button)
{
    // After the release nothing is held any more, so the held buttons are empty while the button
    // let go is still named.
    QMouseEvent event(QEvent::MouseButtonRelease, at, viewport()->mapToGlobal(at), button, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &event);
}

void TestDxfEditing::doubleClick(const QPoint &at)
{
    // The sequence Qt itself delivers for a double click: press, release, double click, release.
    // The first pair is an ordinary click, so whatever a single click does happens here as well.
    press(at);
    release(at);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport(), &event);
    release(at);
}

void TestDxfEditing::drag(const QPoint &from, const QPoint &to)
{
    // Two moves, one to the middle and one to the end, so that a drag has a stage under way before
    // it arrives. With from equal to to it is a drag without movement, as the line of no length
    // uses it.
    press(from);
    moveTo((from + to) / 2);
    moveTo(to);
    release(to);
}

// Picks the tool, drags, and returns the new item. It gives null unless the overlay grew by
// exactly one item, so a tool that did nothing and one that added extras both fail at the caller's
// check. A label is reached through its item and does not count in items().
QGraphicsItem *TestDxfEditing::draw(QToolButton *tool, const QPoint &from, const QPoint &to)
{
    QTest::mouseClick(tool, Qt::LeftButton);
    const int before = m_window->overlay()->items().size();
    drag(from, to);
    const QList<QGraphicsItem *> &items = m_window->overlay()->items();
    return items.size() == before + 1 ? items.last() : nullptr;
}

void TestDxfEditing::drawLine_data()
{
    // Offsets are in pixels from the centre. With Ctrl the smaller part of the offset is dropped:
    // (60, 25) ends at (60, 0), and (20, 70) ends at (0, 70).
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QPoint>("end");
    QTest::newRow("free") << QPoint(60, 25) << false << QPoint(60, 25);
    QTest::newRow("ctrl, mostly across") << QPoint(60, 25) << true << QPoint(60, 0);
    QTest::newRow("ctrl, mostly down") << QPoint(20, 70) << true << QPoint(0, 70);
}

void TestDxfEditing::drawLine()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, ctrl);
    QFETCH(QPoint, end);
    if (ctrl)
        QTest::keyPress(window(), Qt::Key_Control);
    // Ctrl is held down for the whole drag and let go after it, since the drag's own events carry
    // no modifier and the window learns of the key from its key events.
    auto *line = dynamic_cast<QDXFGraphicsLineItem *>(draw(window()->lineButton, centre(), centre() + offset));
    if (ctrl)
        QTest::keyRelease(window(), Qt::Key_Control);
    QVERIFY(line);
    const QPointF a = drawingPoint(centre());
    const QPointF b = drawingPoint(centre() + end);
    QCOMPARE(line->line().p1(), a);
    QVERIFY(QLineF(line->line().p2(), b).length() < 1e-6);
    // One line, then back to selecting.
    QCOMPARE(window()->overlay()->editMode, int(Idle));
    QVERIFY(window()->selectButton->isChecked());
    QVERIFY(line->label);

    // Undo hides the item instead of deleting it, which is why the same pointer can be asked again
    // after undo and after redo.
    QTest::mouseClick(window()->undoButton, Qt::LeftButton);
    QVERIFY(!line->isVisible());
    QTest::mouseClick(window()->redoButton, Qt::LeftButton);
    QVERIFY(line->isVisible());
}

void TestDxfEditing::circleCentredWhereReleased()
{
    const QPoint from = centre();
    const QPoint to = centre() + QPoint(50, 30);
    // The press marks a point on the rim and the release the centre. An offset of (50, 30) gives a
    // radius of about 58.3 pixels in drawing units, and the label is anchored at the press.
    auto *circle = dynamic_cast<QDXFCircleItem *>(draw(window()->circleButton, from, to));
    QVERIFY(circle);
    const QPointF a = drawingPoint(from);
    const QPointF b = drawingPoint(to);
    QVERIFY(QLineF(circle->centre(), b).length() < 1e-6);
    QCOMPARE(circle->radius(), QLineF(a, b).length());
    QCOMPARE(circle->label->anchor(), a);
}

void TestDxfEditing::pressNearCornerResizesInsideMoves()
{
    DXFScene *overlay = window()->overlay();
    const QPoint from = centre() - QPoint(100, 60);
    const QPoint to = centre() + QPoint(100, 60);
    // 200 x 120 pixels, large enough that its centre is far from the corners and a press there
    // cannot be taken for a resize.
    auto *rect = dynamic_cast<QDXFGraphicsRectItem *>(draw(window()->rectangleButton, from, to));
    QVERIFY(rect);
    const QRectF drawn = rect->rect();
    QCOMPARE(drawn, QRectF(drawingPoint(from), drawingPoint(to)).normalized());

    // A pixel away from the corner where the drag ended: a resize.
    const QPoint corner = to + QPoint(1, 1);
    drag(corner, corner + QPoint(40, 20));
    // The two gestures are told apart by what they alter: a resize changes rect() and leaves pos()
    // at zero, a move changes pos() and leaves rect().
    const QRectF resized = rect->rect();
    QVERIFY(resized.width() > drawn.width());
    QCOMPARE(rect->pos(), QPointF());

    // Inside, far from the corners: a move.
    drag(centre(), centre() + QPoint(30, 0));
    QCOMPARE(rect->rect(), resized);
    QVERIFY(qAbs(rect->pos().x() - (drawingPoint(centre() + QPoint(30, 0)).x() - drawingPoint(centre()).x())) < 1e-6);
    QCOMPARE(overlay->editMode, int(Idle));

    // Steps are undone newest first: the first undo takes back the move, the second the resize.
    // One redo then restores the resize alone.
    QTest::mouseClick(window()->undoButton, Qt::LeftButton);
    QCOMPARE(rect->pos(), QPointF());
    QTest::mouseClick(window()->undoButton, Qt::LeftButton);
    QCOMPARE(rect->rect(), drawn);
    QTest::mouseClick(window()->redoButton, Qt::LeftButton);
    QCOMPARE(rect->rect(), resized);
}

void TestDxfEditing::moveWithoutMovementLeavesNoStep()
{
    auto *line = draw(window()->lineButton, centre(), centre() + QPoint(80, 0));
    QVERIFY(line);
    // Counted after the drawing, which is a step of its own. A press and release at the same place
    // must leave the count alone, or the user's next undo would seem to do nothing.
    const int steps = window()->overlay()->history().undoCount();
    press(centre() + QPoint(40, 0));
    release(centre() + QPoint(40, 0));
    QCOMPARE(window()->overlay()->history().undoCount(), steps);
    QCOMPARE(window()->overlay()->editMode, int(Idle));
    // The highlight is gone again.
    QCOMPARE(static_cast<QDXFGraphicsLineItem *>(line)->pen().color(), window()->overlay()->drawingPen().color());
}

void TestDxfEditing::polygonByClicks_data()
{
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("escape");
    QTest::newRow("polygon, double click") << true << false;
    QTest::newRow("polyline, double click") << false << false;
    QTest::newRow("polygon, Esc") << true << true;
}

void TestDxfEditing::polygonByClicks()
{
    QFETCH(bool, closed);
    QFETCH(bool, escape);
    QTest::mouseClick(closed ? window()->polygonButton : window()->polylineButton, Qt::LeftButton);
    // The corners are in pixels. The move between the first two is a hover, as the user's pointer
    // makes it before clicking the second corner.
    const QList<QPoint> corners = {centre(), centre() + QPoint(80, 0), centre() + QPoint(80, 60)};
    press(corners.at(0));
    release(corners.at(0));
    moveTo(corners.at(1), Qt::NoButton);
    press(corners.at(1));
    release(corners.at(1));
    // The Esc way clicks the third corner, presses Esc and clicks the same corner once more; the
    // other way ends with a double click there. Both must leave the scene idle with no polygon in
    // progress.
    if (escape) {
        press(corners.at(2));
        release(corners.at(2));
        QTest::keyClick(window(), Qt::Key_Escape);
        press(corners.at(2));
        release(corners.at(2));
    } else {
        doubleClick(corners.at(2));
    }
    DXFScene *overlay = window()->overlay();
    QCOMPARE(overlay->editMode, int(Idle));
    QVERIFY(!overlay->polygonInProgress());
    auto *polygon = dynamic_cast<QDXFCalibratedPolygon *>(overlay->items().last());
    QVERIFY(polygon);
    QCOMPARE(polygon->isClosedPath(), closed);
    // The first corner is exact, since it comes from the same pixel through the same conversion.
    // The rubber line that follows the pointer must be gone from the finished item.
    QCOMPARE(QPointF(polygon->ownPath().elementAt(0)), drawingPoint(corners.at(0)));
    QVERIFY(!polygon->rubberLine());
    // One undo hides the whole polygon: its corners are not steps of their own.
    window()->undo();
    QVERIFY(!polygon->isVisible());
}

void TestDxfEditing::rubberBandSelection_data()
{
    QTest::addColumn<bool>("toTheRight");
    QTest::addColumn<int>("selected");
    QTest::newRow("to the right: only what lies inside") << true << 1;
    QTest::newRow("to the left: also what it touches") << false << 2;
}

void TestDxfEditing::rubberBandSelection()
{
    QFETCH(bool, toTheRight);
    QFETCH(int, selected);
    // Relative to the centre, the band covers x from -20 to 80 and y from -20 to 60. This line
    // runs from 0 to 40 and lies inside; the other runs from 20 to 200 and sticks out on the
    // right, so only a band that also takes what it touches gets both.
    QGraphicsItem *inside = draw(window()->lineButton, centre(), centre() + QPoint(40, 0));
    QGraphicsItem *across = draw(window()->lineButton, centre() + QPoint(20, 40), centre() + QPoint(200, 40));
    QVERIFY(inside && across);
    const QPoint a = centre() - QPoint(20, 20);
    const QPoint b = centre() + QPoint(80, 60);
    // Queued before the drag, because the selection's menu opens while the band is being let go.
    m_prompt->menuChoices.enqueue(QStringLiteral("Delete"));
    if (toTheRight)
        drag(a, b);
    else
        drag(QPoint(b.x(), a.y()), QPoint(a.x(), b.y()));
    QCOMPARE(m_prompt->menus.size(), 1);
    QCOMPARE(m_prompt->menus.first(),
             QStringList({"Delete", "Move", "Resize", "Color", "Thickness"}));
    QVERIFY(!inside->isVisible());
    QCOMPARE(!across->isVisible(), selected == 2);
    QVERIFY(!window()->overlay()->rubberBand());
    // Deleting a selection is one step, so a single undo brings back both lines, or the one that
    // was deleted.
    window()->undo();
    QVERIFY(inside->isVisible() && across->isVisible());
}

void TestDxfEditing::itemMenuOnRightButtonOnly_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("menus");
    QTest::newRow("right button") << int(Qt::RightButton) << 1;
    QTest::newRow("left button") << int(Qt::LeftButton) << 0;
}

void TestDxfEditing::itemMenuOnRightButtonOnly()
{
    QFETCH(int, button);
    QFETCH(int, menus);
    QVERIFY(draw(window()->lineButton, centre(), centre() + QPoint(80, 0)));
    const QPoint on = centre() + QPoint(40, 0);
    // No choice is queued, so the menu is recorded and nothing is picked from it. The left button
    // on the same spot serves as the counterpart: it chooses the item but opens no menu.
    press(on, Qt::MouseButton(button));
    release(on, Qt::MouseButton(button));
    QCOMPARE(m_prompt->menus.size(), menus);
    if (menus)
        QCOMPARE(m_prompt->menus.first(),
                 QStringList({"Delete", "Move", "Resize", "Color", "Thickness", "Show/Hide Text"}));
}

void TestDxfEditing::thickness_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("width");
    // The dialog's number counts from 10: what is above or below it is added to the pen's width.
    // From a width of 2, the value 13 gives 2 + 3 = 5, and 1 gives 2 - 9 = -7, which is held at 1.
    QTest::newRow("10 keeps the width") << 10 << 2.0;
    QTest::newRow("13 adds 3") << 13 << 5.0;
    QTest::newRow("1 never below 1") << 1 << 1.0;
}

void TestDxfEditing::thickness()
{
    QFETCH(int, value);
    QFETCH(double, width);
    auto *line = dynamic_cast<QDXFGraphicsLineItem *>(draw(window()->lineButton, centre(), centre() + QPoint(80, 0)));
    QVERIFY(line);
    m_prompt->menuChoices.enqueue(QStringLiteral("Thickness"));
    m_prompt->dialogs.enqueue([value](QDialog &dialog) {
        static_cast<QInputDialog &>(dialog).setIntValue(value);
        return int(QDialog::Accepted);
    });
    press(centre() + QPoint(40, 0), Qt::RightButton);
    release(centre() + QPoint(40, 0), Qt::RightButton);
    QCOMPARE(line->pen().widthF(), width);
    // The line is highlighted while it is chosen, so its colour is checked as well: the new width
    // must not come with the highlight left in the pen.
    QCOMPARE(line->pen().color(), window()->overlay()->drawingPen().color());
    window()->undo();
    QCOMPARE(line->pen().widthF(), 2.0);
}

void TestDxfEditing::recolourGoesToNextDrawing()
{
    QVERIFY(draw(window()->lineButton, centre(), centre() + QPoint(80, 0)));
    m_prompt->menuChoices.enqueue(QStringLiteral("Color"));
    m_prompt->dialogs.enqueue([](QDialog &dialog) {
        static_cast<QColorDialog &>(dialog).setCurrentColor(Qt::green);
        // Accepted for real besides returning Accepted, because QColorDialog sets its
        // selectedColor only on acceptance.
        dialog.accept();
        return int(QDialog::Accepted);
    });
    press(centre() + QPoint(40, 0), Qt::RightButton);
    release(centre() + QPoint(40, 0), Qt::RightButton);
    // Drawn 80 pixels lower, clear of the first line, so the press starts a new line. Its colour
    // shows that the choice made for one item became the pen of later drawings.
    auto *next = dynamic_cast<QDXFGraphicsLineItem *>(
        draw(window()->lineButton, centre() + QPoint(0, 80), centre() + QPoint(80, 80)));
    QVERIFY(next);
    QCOMPARE(next->pen().color(), QColor(Qt::green));
}

void TestDxfEditing::zeroLengthLineOpensNoSizeDialog()
{
    auto *line = dynamic_cast<QDXFGraphicsLineItem *>(draw(window()->lineButton, centre(), centre()));
    QVERIFY(line);
    // Called directly instead of through a double click. A length of zero has no factor that could
    // turn it into another length, so no dialog may open and the scale must stay 1.
    window()->overlay()->resizeItemDialog(line);
    QVERIFY(m_prompt->dialogTitles.isEmpty());
    QCOMPARE(line->scale(), 1.0);
}

void TestDxfEditing::retextKeepsPlainText()
{
    QTest::mouseClick(window()->annotationButton, Qt::LeftButton);
    // Contains tags and an ampersand on purpose: if the text were kept as rich text or escaped on
    // its way, text() would not return it letter for letter.
    const QString typed = QStringLiteral("<b>x</b> & y");
    m_prompt->dialogs.enqueue([typed](QDialog &dialog) {
        dialog.findChild<QLineEdit *>()->setText(typed);
        return int(QDialog::Accepted);
    });
    press(centre());
    release(centre());
    auto *text = dynamic_cast<QDXFGraphicsTextItem *>(window()->overlay()->items().last());
    QVERIFY(text);
    QCOMPARE(text->text(), typed);
    QVERIFY(text->textShown);

    m_prompt->dialogs.enqueue([](QDialog &dialog) {
        dialog.findChild<QLineEdit *>()->setText(QStringLiteral("<i>new</i>"));
        return int(QDialog::Accepted);
    });
    window()->overlay()->changeText(text);
    QCOMPARE(text->text(), QStringLiteral("<i>new</i>"));
    window()->undo();
    QCOMPARE(text->text(), typed);
}

void TestDxfEditing::toolsNeedAnOverlay()
{
    // With the drawing removed there is nothing to draw on, and picking a tool must say so in a
    // message.
    window()->removeDXFFile();
    QTest::mouseClick(window()->lineButton, Qt::LeftButton);
    QCOMPARE(m_prompt->messages.size(), 1);
    QCOMPARE(m_prompt->messages.first().text, QStringLiteral("Select a DXF file to enable drawings!"));
}

void TestDxfEditing::undoRedoKeys()
{
    QGraphicsItem *line = draw(window()->lineButton, centre(), centre() + QPoint(80, 0));
    QVERIFY(line);
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!line->isVisible());
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(line->isVisible());
}

void TestDxfEditing::labelMenuAndShowHideText()
{
    auto *line = dynamic_cast<QDXFGraphicsLineItem *>(draw(window()->lineButton, centre(), centre() + QPoint(200, 0)));
    QVERIFY(line && line->label);
    QVERIFY(!line->label->textShown);
    // Hidden at first, so the choice shows the label. The scene then keeps that setting for the
    // next line drawn, which is checked below.
    m_prompt->menuChoices.enqueue(QStringLiteral("Show/Hide Text"));
    press(centre() + QPoint(100, 0), Qt::RightButton);
    release(centre() + QPoint(100, 0), Qt::RightButton);
    QVERIFY(line->label->textShown);
    // The next line's label starts the same way.
    auto *next = dynamic_cast<QDXFGraphicsLineItem *>(
        draw(window()->lineButton, centre() + QPoint(0, 100), centre() + QPoint(200, 100)));
    QVERIFY(next && next->label->textShown);

    // The label itself: no Delete, no Change Text, and "Hide Text" last.
    const QPointF corner = next->label->mapToScene(next->label->rect().bottomRight());
    const QRectF v = window()->overlay()->visibleSceneRect();
    const QRectF i = window()->imageScene()->sceneRect();
    // Maps from the inner scene to the picture, turning y over. With a visible rectangle of 200 x
    // 100 at the origin and a picture of 1000 x 500, the point (50, 80) lands at x = 50 * 5 = 250
    // and y = (100 - 80) * 5 = 100.
    const QPointF onPicture((corner.x() - v.x()) * i.width() / v.width(),
                            (v.y() + v.height() - corner.y()) * i.height() / v.height());
    const QPoint pixel = window()->view()->mapFromScene(onPicture);
    // The menu of the line was recorded above; cleared, so that the count and the first entry
    // below belong to the label's menu.
    m_prompt->menus.clear();
    press(pixel, Qt::RightButton);
    release(pixel, Qt::RightButton);
    QCOMPARE(m_prompt->menus.size(), 1);
    QCOMPARE(m_prompt->menus.first(), QStringList({"Move", "Font and Color", "Hide Text"}));
}

void TestDxfEditing::rescaleKeepsTheCentre()
{
    auto *circle = dynamic_cast<QDXFCircleItem *>(draw(window()->circleButton, centre(), centre() + QPoint(60, 0)));
    QVERIFY(circle);
    const QRectF before = circle->sceneBoundingRect();
    window()->overlay()->updateItemLabel(circle);
    m_prompt->dialogs.enqueue([](QDialog &dialog) {
        // The value is a factor for the selection, so 2.0 doubles the circle.
        static_cast<QInputDialog &>(dialog).setDoubleValue(2.0);
        return int(QDialog::Accepted);
    });
    window()->overlay()->rescaleItems({circle});
    const QRectF after = circle->sceneBoundingRect();
    QVERIFY(QLineF(after.center(), before.center()).length() < 1e-6);
    // The 5 percent leave room for the pen: rect() is the bare circle, while the bounding box it
    // is compared with includes the stroke. The centre needs no such room, as the pen widens the
    // box alike on both sides.
    QVERIFY(qAbs(circle->rect().width() * circle->scale() - 2 * before.width()) < before.width() * 0.05);
    window()->undo();
    QCOMPARE(circle->scale(), 1.0);
    QVERIFY(QLineF(circle->sceneBoundingRect().center(), before.center()).length() < 1e-6);
}

void TestDxfEditing::doubleClickSizesALine()
{
    DXFScene::calibrationValue = 0.01;
    auto *line = dynamic_cast<QDXFGraphicsLineItem *>(draw(window()->lineButton, centre(), centre() + QPoint(200, 0)));
    QVERIFY(line);
    // The size as the dialog shows it: the length in the drawing times the two factors. The range
    // offered follows from it, from a tenth of the size to a hundred times the size.
    const double length = line->line().length() * DXFScene::lineScaling * DXFScene::calibrationValue;
    const QPointF middle = line->sceneBoundingRect().center();
    double low = 0;
    double high = 0;
    m_prompt->dialogs.enqueue([&](QDialog &dialog) {
        auto &input = static_cast<QInputDialog &>(dialog);
        low = input.doubleMinimum();
        high = input.doubleMaximum();
        // Twice the value offered must give a scale of 2. The comparisons allow 0.01, because the
        // dialog rounds its numbers to the decimals it shows.
        input.setDoubleValue(input.doubleValue() * 2);
        return int(QDialog::Accepted);
    });
    doubleClick(centre() + QPoint(100, 0));
    QCOMPARE(m_prompt->dialogTitles, QStringList({"Resize"}));
    QVERIFY(qAbs(low - length / 10) < 0.01 && qAbs(high - length * 100) < 0.01);
    QVERIFY(qAbs(line->scale() - 2.0) < 0.01);
    QVERIFY(QLineF(line->sceneBoundingRect().center(), middle).length() < 1e-6);
    // The size dialogs leave no undo step: only the drawing of the line is undone.
    window()->undo();
    QVERIFY(!line->isVisible());
}

void TestDxfEditing::moveASelection()
{
    QGraphicsItem *first = draw(window()->lineButton, centre(), centre() + QPoint(40, 0));
    // The circle's centre is where the drag ends, (30, 30) from the window's centre, with a radius
    // of 10 pixels. The band from (-40, -40) to (90, 90) therefore holds both items whole.
    QGraphicsItem *second = draw(window()->circleButton, centre() + QPoint(20, 30), centre() + QPoint(30, 30));
    QVERIFY(first && second);
    m_prompt->menuChoices.enqueue(QStringLiteral("Move"));
    drag(centre() - QPoint(40, 40), centre() + QPoint(90, 90));
    // Choosing Move does not move anything yet. It leaves the scene waiting with the selection
    // kept, and the next drag, wherever it starts, carries the items.
    QCOMPARE(window()->overlay()->editMode, int(MoveSelection));
    QCOMPARE(window()->overlay()->selection().size(), 2);
    QCOMPARE(window()->view()->cursor().shape(), Qt::DragMoveCursor);
    // The expected shift is the difference of two converted points, so the picture's scale and the
    // turned y axis are already in it. Both items must move by the same amount, and one undo must
    // return both.
    const QPointF step = drawingPoint(centre() + QPoint(60, 10)) - drawingPoint(centre());
    drag(centre(), centre() + QPoint(60, 10));
    QVERIFY(QLineF(first->pos(), step).length() < 1e-6);
    QVERIFY(QLineF(second->pos(), step).length() < 1e-6);
    QCOMPARE(window()->overlay()->editMode, int(Idle));
    QVERIFY(!window()->overlay()->rubberBand());
    QCOMPARE(window()->view()->cursor().shape(), Qt::ArrowCursor);
    window()->undo();
    QCOMPARE(first->pos(), QPointF());
    QCOMPARE(second->pos(), QPointF());
}

namespace {

// The ways to edit in the table of the painting test. Rows store them as int, which QtTest can
// hold in a column without a declared meta type.
enum class Edit { Drag, DragEnd, DragUndone, ArrowPad, Delete, DeleteUndone, Recolour };

// Lets a table row give its points in braces. The polygon is just a list of points in drawing
// units, and an empty one means there is nothing to check.
QPolygonF at(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

bool sameColour(QRgb pixel, const QColor &colour, int tolerance)
{
    // Compares channel by channel and ignores alpha. With a tolerance of 40, a red of 215 still
    // counts as 255, while 214 does not.
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Whether a pixel within radius of at has the colour; a 2-pixel pen covers
// at least one pixel whole across its width.
bool colourNear(const QImage &image, const QPoint &at, const QColor &colour, int radius)
{
    // Looks through a square of 2 * radius + 1 pixels a side, 25 pixels for a radius of 2, and is
    // content with one match. Positions outside the image are skipped, so a point off the picture
    // reports no stroke.
    for (int y = at.y() - radius; y <= at.y() + radius; ++y) {
        for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
            if (image.rect().contains(x, y) && sameColour(image.pixel(x, y), colour, 40))
                return true;
        }
    }
    return false;
}

// Whether every pixel within radius of at is the picture below the drawing.
bool clearNear(const QImage &image, const QPoint &at, const QColor &below, int radius)
{
    // The opposite demand: one pixel that differs from the picture is enough to fail. Positions
    // outside the image count as clear. The tolerance is 12 here against 40 above, so that a faint
    // rest of a stroke is still noticed.
    for (int y = at.y() - radius; y <= at.y() + radius; ++y) {
        for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
            if (image.rect().contains(x, y) && !sameColour(image.pixel(x, y), below, 12))
                return false;
        }
    }
    return true;
}

} // namespace

void TestDxfEditing::importedStrokeIsPaintedWhereItNowIs_data()
{
    // A red line from (50, 50) to (150, 50) of a drawing 200 x 100 units,
    // edited the user's way; where it must now show, and where nothing may.
    QTest::addColumn<int>("edit");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPolygonF>("strokeAt");
    QTest::addColumn<QPolygonF>("clearAt");
    // Dragged by (20, -15), the line runs from (70, 35) to (170, 35). The three points to find lie
    // on it, and the three to be clear lie on its old place.
    QTest::newRow("dragged") << int(Edit::Drag) << QColor(Qt::red)
                             << at({{120, 35}, {80, 35}, {160, 35}})
                             << at({{100, 50}, {60, 50}, {140, 50}});
    // The end goes from (150, 50) to (150, 80) and the start stays, so the line rises by 0.3 a
    // unit: 65 at x = 100 and 77 at x = 140.
    QTest::newRow("end dragged") << int(Edit::DragEnd) << QColor(Qt::red) << at({{100, 65}, {140, 77}})
                                 << at({{140, 50}, {120, 50}});
    QTest::newRow("drag undone") << int(Edit::DragUndone) << QColor(Qt::red)
                                 << at({{100, 50}, {60, 50}}) << at({{120, 35}, {160, 35}});
    // Eight presses of the pad's up button, one unit each, take the line from y = 50 to y = 58.
    QTest::newRow("arrow pad") << int(Edit::ArrowPad) << QColor(Qt::red) << at({{100, 58}, {60, 58}})
                               << at({{100, 50}, {60, 50}});
    QTest::newRow("deleted") << int(Edit::Delete) << QColor(Qt::red) << QPolygonF()
                             << at({{100, 50}, {60, 50}, {140, 50}});
    QTest::newRow("delete undone") << int(Edit::DeleteUndone) << QColor(Qt::red)
                                   << at({{100, 50}, {60, 50}, {140, 50}}) << QPolygonF();
    QTest::newRow("recoloured") << int(Edit::Recolour) << QColor(Qt::green)
                                << at({{100, 50}, {60, 50}, {140, 50}}) << QPolygonF();
}

void TestDxfEditing::importedStrokeIsPaintedWhereItNowIs()
{
    QFETCH(int, edit);
    QFETCH(QColor, colour);
    QFETCH(QPolygonF, strokeAt);
    QFETCH(QPolygonF, clearAt);
    QTemporaryDir dir;
    using namespace DxfFixtures;
    // The two short lines at opposite corners fix the extents at 200 x 100 units, so the scale
    // stays the same whatever the red line does. The red one is written first and is therefore the
    // first item.
    m_prompt->files.enqueue(write(dir.path(), QStringLiteral("edited.dxf"),
                                  drawing(line(50, 50, 150, 50, 1) + line(0, 0, 1, 0) + line(199, 100, 200, 100))));
    QTest::mouseClick(window()->openButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window()->isReadingDrawing(), 30000);
    QCOMPARE(window()->overlay()->items().size(), 3);
    // Painted with the others of its pen, not by itself.
    QVERIFY(window()->overlay()->items().first()->flags() & QGraphicsItem::ItemHasNoContents);
    QTRY_VERIFY(colourNear(shown(), pixelOf({100, 50}), Qt::red, 2));
    // A sample of the bare picture at a place where no row expects a stroke. Clear places are
    // compared with it, and its colour does not have to be known beforehand.
    const QColor below = shown().pixelColor(pixelOf({180, 90}));

    // Hides the member of the same name and takes drawing units. Each position is converted when
    // it is needed, so the pointer follows the drawing as it is laid out at that moment.
    const auto drag = [this](const QPointF &from, const QPointF &to) {
        press(pixelOf(from));
        moveTo(pixelOf((from + to) / 2));
        moveTo(pixelOf(to));
        release(pixelOf(to));
    };
    // Whatever the last step left to do is done, as before a user's next step.
    const auto settle = [] {
        // Several rounds, because handling one event may post others, such as an update that a
        // change signal asks for.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    const auto itemMenu = [this](const QString &choice) {
        m_prompt->menuChoices.enqueue(choice);
        press(pixelOf({100, 50}), Qt::RightButton);
        release(pixelOf({100, 50}), Qt::RightButton);
    };
    switch (Edit(edit)) {
    case Edit::Drag:
        drag({100, 50}, {120, 35});
        break;
    case Edit::DragEnd:
        drag({150, 50}, {150, 80});
        break;
    case Edit::DragUndone:
        drag({100, 50}, {120, 35});
        // The moved line has to reach the screen before it is undone. Otherwise the drag and its
        // undo could cancel out before a paint, and the row would pass without testing that the
        // old place is painted again.
        QTRY_VERIFY(colourNear(shown(), pixelOf({120, 35}), Qt::red, 2));
        settle();
        QTest::mouseClick(window()->undoButton, Qt::LeftButton);
        break;
    case Edit::ArrowPad:
        window()->moveItemsButton->toggle();
        for (int i = 0; i < 8; ++i)
            QTest::mouseClick(window()->moveUpButton, Qt::LeftButton);
        break;
    case Edit::Delete:
        itemMenu(QStringLiteral("Delete"));
        break;
    case Edit::DeleteUndone:
        itemMenu(QStringLiteral("Delete"));
        // For the same reason the deletion must be seen on the screen before undo brings the line
        // back.
        QTRY_VERIFY(clearNear(shown(), pixelOf({100, 50}), below, 3));
        settle();
        QTest::mouseClick(window()->undoButton, Qt::LeftButton);
        break;
    case Edit::Recolour:
        m_prompt->dialogs.enqueue([](QDialog &dialog) {
            static_cast<QColorDialog &>(dialog).setCurrentColor(Qt::green);
            dialog.accept();
            return int(QDialog::Accepted);
        });
        itemMenu(QStringLiteral("Color"));
        break;
    }
    const auto showsTheEdit = [&] {
        // One grab serves all points, so they are judged on the same moment. QTRY_VERIFY calls
        // this again with a new grab until it holds or the time runs out.
        const QImage image = shown();
        for (const QPointF &at : strokeAt) {
            if (!colourNear(image, pixelOf(at), colour, 2))
                return false;
        }
        for (const QPointF &at : clearAt) {
            if (!clearNear(image, pixelOf(at), below, 3))
                return false;
        }
        return true;
    };
    QTRY_VERIFY(showsTheEdit());
}

namespace {

// The drawing clicked in, in the order of its file (units; Y up):
enum Entity {
    // The values are used as indexes into items(): Arc, for one, is 7. An entity added here must
    // be written at the same position in clickedDrawing, before the two lines for the extents, and
    // the count of 10 checked in the test must follow.
    Plain,          // (20,20)-(60,20)
    Under,          // (100,20)-(140,20), and the same line again
    Over,           //   after it, so on top of it
    Near,           // (100,50)-(140,50)
    NearOver,       // (100,53)-(140,53), on top of Near
    Thickened,      // (20,80)-(60,80), its pen made thick by the menu where a row asks
    Chord,          // (145,60)-(175,60), the chord of
    Arc,            // the upper half circle round (160,60) of radius 15
    None = -1
};

QByteArray clickedDrawing()
{
    using namespace DxfFixtures;
    // Under and Over share their ends and differ in colour, 3 for green and 5 for blue, so the
    // test can tell which of two equal lines is on top.
    return drawing(line(20, 20, 60, 20, 1) + line(100, 20, 140, 20, 3) + line(100, 20, 140, 20, 5) +
                   line(100, 50, 140, 50, 3) + line(100, 53, 140, 53, 5) + line(20, 80, 60, 80, 1) +
                   line(145, 60, 175, 60, 1) + arc(160, 60, 15, 0, 180) +
                   // The extents: 200 x 100 units, about five pixels a unit.
                   line(0, 0, 1, 0) + line(199, 100, 200, 100));
}

// What is done to the drawing before the click. An item's box changes with its pen and its ends,
// and these rows check that the choice follows such changes.
enum class Before { Nothing, Thicken, DragEnd, DragEndUndone };

} // namespace

void TestDxfEditing::clickChoosesTheItem_data()
{
    // A left click on the picture chooses, among the items whose box (pen
    // included, as Qt counts it) meets the square of 10 units round the
    // cursor, the nearest by its own measure, the topmost of equals.
    QTest::addColumn<int>("before");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QPointF>("onIt");
    const auto none = QPointF();
    QTest::newRow("on a line") << int(Before::Nothing) << QPointF(40, 20) << int(Plain) << QPointF(40, 20);
    // The line's box reaches a unit above it (half the pen), the square five more.
    QTest::newRow("just within the square, pen included")
        << int(Before::Nothing) << QPointF(40, 25.5) << int(Plain) << QPointF(40, 20);
    // The cursor at 26.5 has a square from 21.5 to 31.5, and the line's box ends at 21, so they
    // miss by half a unit. At 25.5 the square starts at 20.5 and they meet.
    QTest::newRow("just outside it") << int(Before::Nothing) << QPointF(40, 26.5) << int(None) << none;
    QTest::newRow("the same line twice: the topmost")
        << int(Before::Nothing) << QPointF(120, 20) << int(Over) << QPointF(120, 20);
    // At y = 51 the lower line is 1 unit away and the upper one 2. Order counts only between
    // equals, so the lower one wins.
    QTest::newRow("overlapping: the nearer, not the topmost")
        << int(Before::Nothing) << QPointF(120, 51) << int(Near) << QPointF(120, 50);
    // The square reaches up to 75 and the thin line's box down to 79, so nothing is met. The thick
    // pen of the next row brings the box down to 80 - 6 = 74, and the same click takes the line.
    QTest::newRow("thin pen, ten units off") << int(Before::Nothing) << QPointF(40, 70) << int(None) << none;
    QTest::newRow("thick pen, ten units off")
        << int(Before::Thicken) << QPointF(40, 70) << int(Thickened) << QPointF(40, 80);
    // At (160, 64) the chord is 4 units away and the curve 15 - 4 = 11. At (160, 70), in the next
    // row, the chord is 10 away and the curve 5, so the choice turns over.
    QTest::newRow("inside the arc, nearer its chord")
        << int(Before::Nothing) << QPointF(160, 64) << int(Chord) << QPointF(152, 60);
    // Qt's box of an arc item is that of its pie: centre to curve, not the whole circle.
    QTest::newRow("inside the arc, nearer its curve")
        << int(Before::Nothing) << QPointF(160, 70) << int(Arc) << QPointF(160, 75);
    // The square ends at 58.5. Half a pen's width below y = 60, at 59, both the chord's box and
    // the arc's begin, so neither is met; a box round the whole circle would have been.
    QTest::newRow("below the chord, inside the circle")
        << int(Before::Nothing) << QPointF(160, 53.5) << int(None) << none;
    // The line's box follows its new end, and its old one after undo.
    QTest::newRow("end dragged up") << int(Before::DragEnd) << QPointF(40, 33) << int(Plain) << QPointF(40, 30);
    // The same click as in the row above. With the end back at (60, 20) the box reaches 21 again,
    // below the square that starts at 28.
    QTest::newRow("end drag undone") << int(Before::DragEndUndone) << QPointF(40, 33) << int(None) << none;
}

void TestDxfEditing::clickChoosesTheItem()
{
    QFETCH(int, before);
    QFETCH(QPointF, at);
    QFETCH(int, chosen);
    QFETCH(QPointF, onIt);
    QTemporaryDir dir;
    m_prompt->files.enqueue(DxfFixtures::write(dir.path(), QStringLiteral("clicked.dxf"), clickedDrawing()));
    QTest::mouseClick(window()->openButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window()->isReadingDrawing(), 30000);
    const QList<QGraphicsItem *> items = window()->overlay()->items();
    // The eight entities of the enum and the two lines for the extents. The indexes used below
    // depend on nothing having been left out.
    QCOMPARE(items.size(), 10);
    // In the file's order, one above the other.
    auto *under = dynamic_cast<QGraphicsLineItem *>(items.at(Under));
    auto *over = dynamic_cast<QGraphicsLineItem *>(items.at(Over));
    QVERIFY(under && over && under->line() == over->line());
    QCOMPARE(under->pen().color(), QColor(Qt::green));
    QCOMPARE(over->pen().color(), QColor(Qt::blue));
    QCOMPARE(items.at(Arc)->type(), int(QGraphicsEllipseItem::Type));

    switch (Before(before)) {
    case Before::Nothing:
        break;
    case Before::Thicken:
        m_prompt->menuChoices.enqueue(QStringLiteral("Thickness"));
        m_prompt->dialogs.enqueue([](QDialog &dialog) {
            static_cast<QInputDialog &>(dialog).setIntValue(20);
            return int(QDialog::Accepted);
        });
        press(pixelOf({40, 80}), Qt::RightButton);
        release(pixelOf({40, 80}), Qt::RightButton);
        // The menu's 20 adds 10 to the width of 2. Checked here, so that a thick pen that never
        // came about is not mistaken for a wrong choice by the click.
        QCOMPARE(UndoFramework::currentPen(items.at(Thickened)).widthF(), 12.0);
        break;
    case Before::DragEnd:
    case Before::DragEndUndone:
        press(pixelOf({60, 20}));
        moveTo(pixelOf({60, 30}));
        moveTo(pixelOf({60, 40}));
        release(pixelOf({60, 40}));
        // The end was let go on a pixel, and a pixel is about a fifth of a unit here, so half a
        // unit is allowed for the rounding.
        QVERIFY(qAbs(static_cast<QGraphicsLineItem *>(items.at(Plain))->line().y2() - 40) < 0.5);
        if (Before(before) == Before::DragEndUndone)
            QTest::mouseClick(window()->undoButton, Qt::LeftButton);
        break;
    }
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    const QColor highlight(232, 147, 11);
    const QPoint pixel = pixelOf(at);
    // Only the press is sent, because the item is chosen and highlighted while the button is held.
    // The release at the end must empty the selection again.
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    const QList<QGraphicsItem *> selection = window()->overlay()->selection();
    // Collected over all items, not just the chosen one, so a second item left in the highlight's
    // colour is found too.
    QList<int> highlighted;
    for (int i = 0; i < items.size(); ++i)
        if (UndoFramework::currentPen(items.at(i)).color() == highlight)
            highlighted.append(i);
    if (chosen == None) {
        QVERIFY2(selection.isEmpty(), "an item was chosen");
        QCOMPARE(highlighted, QList<int>());
    } else {
        QCOMPARE(selection.size(), 1);
        QCOMPARE(items.indexOf(selection.first()), chosen);
        QCOMPARE(highlighted, QList<int>{chosen});
        // The user sees it in the highlight's colour.
        QTRY_VERIFY(colourNear(shown(), pixelOf(onIt), highlight, 2));
    }
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QVERIFY(window()->overlay()->selection().isEmpty());
}

void TestDxfEditing::clickAndReleaseLeaveThePictureAsItWas()
{
    // A line chosen and let go is painted again where it lies, among
    // others that cross the repainted area's edges: every pixel comes back.
    QTemporaryDir dir;
    using namespace DxfFixtures;
    QByteArray body = line(90, 50, 110, 50, 1);
    // Both families of lines pass through (100, 50), the middle of the red line: for each i the
    // ends average to that point. The place repainted is thus full of strokes that go on beyond
    // it.
    for (int i = 0; i < 40; ++i)
        body += line(80 + i, 35, 120 - i, 65, 3) + line(80, 40 + i / 2.0, 120, 60 - i / 2.0, 5);
    body += line(0, 0, 1, 0) + line(199, 100, 200, 100);
    m_prompt->files.enqueue(write(dir.path(), QStringLiteral("crossed.dxf"), drawing(body)));
    QTest::mouseClick(window()->openButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window()->isReadingDrawing(), 30000);
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    settle();
    // Taken after the pending work is done, so that it shows a finished picture and not a stage on
    // the way.
    const QImage before = shown();
    // Far from the line's ends: chosen to move, not to resize.
    QTest::mousePress(viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf({100, 50}));
    QCOMPARE(window()->overlay()->selection().size(), 1);
    settle();
    // Makes sure the press really changed the screen. Without it, equal pictures at the end could
    // mean that nothing was ever painted again.
    QVERIFY(shown() != before);
    QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf({100, 50}));
    settle();
    const QImage after = shown();
    // A part painted again may blend its edges a shade apart; a pixel left
    // out shows the picture below instead of a stroke.
    int differing = 0;
    // Counts the pixels that differ by more than 24 in some channel. Both images come from the
    // same viewport at the same size, so a position means the same in both.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            differing += !sameColour(after.pixel(x, y), QColor(before.pixel(x, y)), 24);
    QCOMPARE(differing, 0);
}

void TestDxfEditing::strokesFollowEditsOfEveryKind_data()
{
    // Each sequence has an edit that goes untold alone, between paints.
    QTest::addColumn<quint32>("seed");
    // The seed fixes the whole sequence of edits, so a failing round can be repeated. Adding,
    // removing or reordering a draw from the generator in the test gives these seeds other
    // sequences.
    for (const quint32 seed : {2u, 3u, 7u})
        QTest::newRow(qPrintable(QStringLiteral("sequence %1").arg(seed))) << seed;
}

void TestDxfEditing::strokesFollowEditsOfEveryKind()
{
    QFETCH(quint32, seed);
    // The batch reads again only what the scene tells changed, and the
    // strokes whose changes it never tells (a line of no length, a level
    // line without a pen width, a turned item). Edits of every kind, a few
    // at a time, some told before the next paint and some not: after each
    // paint of the whole view, nothing the batch paints may differ from
    // its item.
    QTemporaryDir dir;
    using namespace DxfFixtures;
    QByteArray body;
    // Four items for each of 40 places: a short line, a line of no length, a circle and an arc.
    // With the polyline and the two lines for the extents that makes 163, the number checked
    // below.
    for (int i = 0; i < 40; ++i)
        body += line(5 * i, 10, 5 * i + 3, 10 + i % 3) + line(5 * i, 30, 5 * i, 30) + circle(5 * i, 50, 1 + i % 4) +
                arc(5 * i, 70, 2, 10 * i, 180);
    body += "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n10\n0\n20\n90\n10\n50\n20\n95\n10\n100\n20\n90\n";
    body += line(0, 0, 1, 0) + line(199, 100, 200, 100);
    m_prompt->files.enqueue(write(dir.path(), QStringLiteral("every kind.dxf"), drawing(body)));
    QTest::mouseClick(window()->openButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window()->isReadingDrawing(), 30000);
    const QList<QGraphicsItem *> items = window()->overlay()->items();
    QCOMPARE(items.size(), 163);
    // The cast is unchecked and relies on the overlay's inner scene being a DxfOverlayScene. That
    // the batch has as many strokes as there are items means no item is painted outside it.
    DxfStrokeBatch &strokes = static_cast<DxfOverlayScene *>(window()->overlay()->innerScene())->strokes();
    QCOMPARE(strokes.size(), 163);

    QRandomGenerator random(seed);
    for (int round = 0; round < 400; ++round) {
        // One to three edits before a paint, as the upper bound is left out. Several may hit the
        // same item, so one can cover or cancel another.
        for (int k = random.bounded(1, 4); k > 0; --k) {
            QGraphicsItem *item = items.at(random.bounded(items.size()));
            const double d = random.bounded(20.0) - 10;
            auto *line = dynamic_cast<QGraphicsLineItem *>(item);
            auto *ellipse = dynamic_cast<QGraphicsEllipseItem *>(item);
            // Twelve equally likely cases, the last of them the default. Cases for one kind of
            // item do nothing when another kind was drawn, which leaves some rounds with fewer
            // edits.
            switch (random.bounded(12)) {
            case 0:
                item->moveBy(d, -d / 2);
                break;
            case 1:
                item->setPos(0, 0);
                break;
            case 2:
                item->setScale(random.bounded(2) ? 1.0 : 1.5);
                break;
            case 3:
                item->setVisible(!item->isVisible());
                break;
            case 4:
                item->setRotation(random.bounded(2) ? 0 : 30);
                break;
            case 5: {
                QPen pen = UndoFramework::currentPen(item);
                // Widths 0, 1 and 2. Qt draws a width of 0 as a line one pixel wide at every
                // scale, so it has no extent of its own in the item's box.
                pen.setWidthF(random.bounded(3));
                pen.setColor(random.bounded(2) ? Qt::red : Qt::green);
                if (random.bounded(4) == 0)
                    pen.setStyle(Qt::DotLine);
                UndoFramework::setItemPen(item, pen);
                break;
            }
            case 6:
                if (line) {
                    const QLineF was = line->line();
                    // Three shapes: no length at all, a level line, or the end shifted both ways.
                    // The first two give boxes without height or width, the cases in which a
                    // change can go unannounced.
                    const int how = random.bounded(3);
                    line->setLine(how == 0   ? QLineF(was.p1(), was.p1())
                                  : how == 1 ? QLineF(was.p1(), QPointF(was.x2() + d, was.y1()))
                                             : QLineF(was.p1(), was.p2() + QPointF(d, d)));
                }
                break;
            case 7:
                if (ellipse) {
                    const QRectF was = ellipse->rect();
                    ellipse->setRect(random.bounded(4) == 0 ? QRectF(was.center(), QSizeF(0, 0))
                                                            : was.adjusted(-1, -1, d / 5, d / 5));
                }
                break;
            case 8:
                if (ellipse) {
                    // Qt counts these angles in sixteenths of a degree, so 5760 is the full
                    // circle. The span is either full or anything from -2880 to 2879, which is up
                    // to half a circle in either direction.
                    ellipse->setStartAngle(random.bounded(5760));
                    ellipse->setSpanAngle(random.bounded(2) ? 5760 : random.bounded(5760) - 2880);
                }
                break;
            case 9:
                if (auto *polyline = dynamic_cast<QDXFPolygonItem *>(item)) {
                    QPainterPath path = polyline->path();
                    path.setElementPositionAt(1, path.elementAt(1).x + d, path.elementAt(1).y);
                    polyline->setPolygonPath(path);
                }
                break;
            case 10:
                // Moves the group that holds the items, so that everything changes place while no
                // item's own position does.
                window()->overlay()->itemGroup()->moveBy(d / 10, 0);
                break;
            default:
                window()->undo();
                break;
            }
        }
        // Told now, or only when the paint asks.
        if (random.bounded(2))
            QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The cached picture is dropped and repaint() paints at once, not later from the event
        // loop. The check below therefore sees the state right after a full paint.
        window()->overlay()->view()->invalidateDrawingCache();
        window()->view()->viewport()->repaint();
        // Called right after the paint, refresh should find nothing left to read again. A
        // rectangle that is not empty covers a stroke whose item had changed without the paint
        // taking it in.
        const QRectF stale = strokes.refresh();
        if (!stale.isEmpty())
            QFAIL(qPrintable(QStringLiteral("round %1: a stroke was painted as it no longer is").arg(round)));
    }
}

void TestDxfEditing::savingOverTheOpenedDrawingKeepsIt_data()
{
    QTest::addColumn<bool>("moved");
    // Lines expected in ezdxf's summary after those of the opened file: kind, layer and colour, so
    // this one is a circle on layer 0 in colour 1, red.
    QTest::addColumn<QStringList>("added");
    // A circle drawn, and nothing else: no centre mark, no label.
    QTest::newRow("a circle drawn") << false << QStringList{QStringLiteral("N CIRCLE 0 1")};
    // Every entity moved by the arrow pad, each written anew: its layer and
    // its colour (the layer's) stay.
    QTest::newRow("everything moved") << true << QStringList();
}

// Saved over the drawing it opened, the window keeps the drawing: its
// version, units and layers, every entity with its layer and colour, the
// TEXT it does not show; it adds only what the user drew.
void TestDxfEditing::savingOverTheOpenedDrawingKeepsIt()
{
    QFETCH(bool, moved);
    QFETCH(QStringList, added);
    if (ezdxfPython().isEmpty())
        QSKIP("ezdxf is not installed (python3-ezdxf)");
    const QString path = openCopy(QStringLiteral("layers.dxf"));
    QVERIFY(!path.isEmpty());
    const QStringList before = summaryByEzdxf(path);
    // The drawing must hold a TEXT the window does not show, on its own layer with colour 256, by
    // layer. Without it, the comparison after the save would not show that such entities are kept.
    QVERIFY(before.contains(QStringLiteral("N TEXT Notes 256")));
    if (moved) {
        // Opens the arrow pad; one press of its button then moves the whole drawing a unit to the
        // right, which is the 1.0 read back from the first entity's x below.
        window()->moveItemsButton->toggle();
        QTest::mouseClick(window()->moveRightButton, Qt::LeftButton);
    } else {
        QColor red(Qt::red);
        QPen pen = window()->overlay()->drawingPen();
        pen.setColor(red);
        QVERIFY(draw(window()->circleButton, centre(), centre() + QPoint(60, 20)));
        // Given the plain red of colour 1, so that the line added to the summary is known in
        // advance whatever pen the window started with.
        UndoFramework::setItemPen(window()->overlay()->items().last(), pen);
    }
    QVERIFY(window()->hasUnsavedDrawing());
    saveAs(path);
    QVERIFY2(m_prompt->messages.size() == 1, "only the message of the TEXT not shown, when it was opened");
    QVERIFY(!window()->hasUnsavedDrawing());
    // The old summary followed by the added lines, in this order: new entities go after those of
    // the file, and nothing before them may differ.
    QCOMPARE(summaryByEzdxf(path), before + added);
    if (moved) {
        const DxfFixtures::Parsed parsed = DxfFixtures::parse(path);
        QVERIFY(parsed.ok);
        QCOMPARE(parsed.entities.first().number(10), 1.0);
    }

    // Edited and saved again: the file just written is the drawing's now,
    // copied in turn without a question.
    if (!window()->arrowPad()->isVisible())
        window()->moveItemsButton->toggle();
    QTest::mouseClick(window()->moveUpButton, Qt::LeftButton);
    saveAs(path);
    QCOMPARE(m_prompt->messages.size(), 1);
    QVERIFY(!window()->hasUnsavedDrawing());
    QCOMPARE(summaryByEzdxf(path), before + added);
    const DxfFixtures::Parsed parsed = DxfFixtures::parse(path);
    QVERIFY(parsed.ok);
    // One press upwards, so the first entity's y is 1. It proves that the second save took up the
    // new edit and did not just write the first result again.
    QCOMPARE(parsed.entities.first().number(20), 1.0);
}

// When the drawing's file changed since it was opened, what the save cannot
// keep of it is named, and No keeps the file as it is.
void TestDxfEditing::changedDrawingIsNamedBeforeItIsReplaced()
{
    if (ezdxfPython().isEmpty())
        QSKIP("ezdxf is not installed (python3-ezdxf)");
    const QString path = openCopy(QStringLiteral("layers.dxf"));
    QVERIFY(!path.isEmpty());
    QVERIFY(draw(window()->lineButton, centre(), centre() + QPoint(80, 0)));
    // Rewritten behind the window's back with a single line, while the window still shows what it
    // opened.
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray other = DxfFixtures::drawing(DxfFixtures::line(0, 0, 1, 1));
    changed.write(other);
    changed.close();

    // Opening the drawing already gave a message, so the question is counted from here on.
    const int told = m_prompt->messages.size();
    m_prompt->buttons.enqueue(QMessageBox::No);
    saveAs(path);
    QCOMPARE(m_prompt->messages.size(), told + 1);
    const QString question = m_prompt->messages.last().text;
    QVERIFY2(question.contains(path) && question.contains(QStringLiteral("TEXT (1)")), qPrintable(question));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), other);
    // Refusing the save must not mark the drawing as saved, or closing the window would drop the
    // user's line without asking.
    QVERIFY(window()->hasUnsavedDrawing());

    m_prompt->buttons.enqueue(QMessageBox::Yes);
    saveAs(path);
    const QStringList written = summaryByEzdxf(path);
    // By then the file on disk held one entity, so five can only come from what the window holds.
    QCOMPARE(written.filter(QStringLiteral("N ")).size(), 5);
    QVERIFY(!window()->hasUnsavedDrawing());
}

void TestDxfEditing::savedEditRows(const char *version)
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("nth");          // of that kind in the file
    QTest::addColumn<QPointF>("pick");     // where a click takes what it draws (moved, deleted)
    QTest::addColumn<QRectF>("box");       // a band around it (recoloured)
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<QList<int>>("points"); // the x codes a move shifts (y: ten more)
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("asked"); // before a move is saved; empty: nothing asked
    QTest::addColumn<QPointF>("handle");   // where a drag takes a handle of it
    QTest::addColumn<QList<int>>("changes"); // the codes a resize or a retext may change
    struct Kind
    {
        // name appears in the row's name, kind is the entity name looked for in the file. They
        // differ where several variants share a kind: MINSERT is the second INSERT, nth 1.
        const char *name;
        const char *kind;
        int nth;
        QPointF pick;
        QRectF box;
        QList<int> points;
        bool r12;
        // False for kinds the window does not show. Their rows edit the drawing's first entity,
        // the line, and check that the entity beside it comes through the save unchanged.
        bool drawn = true;
        // Part of the question expected when a move is saved; empty means that the save must go
        // through without asking. draggedAsks is the same for the dragged handle.
        const char *movedAsks = "";
        QPointF handle = QPointF();  // none: no handle to drag
        QList<int> dragged = {};     // what the drag of its handle changes
        QList<int> resized = {};     // what the Resize of its menu may change; none: not offered
        bool retext = false; // and give it another font
        const char *draggedAsks = "";
    };
    // Where ezdxf put them (dxf_geometry.py kinds), a third of the size.
    // The window draws no TEXT, HATCH or DIMENSION: the line is edited beside them.
    const QPointF line(20, 0);
    // Coordinates here are a third of those in the file and are multiplied by 3 when the rows are
    // made: this box becomes (-9, -9) with a size of 138 x 18, and the handle (40, 0) becomes
    // (120, 0).
    const QRectF lineBox(-3, -3, 46, 6);
    const Kind kinds[] = {
        {"LINE", "LINE", 0, line, lineBox, {10, 11}, true, true, "", {40, 0}, {11, 21}, {10, 20, 11, 21}},
        // Its handle: just outside its edge.
        {"CIRCLE", "CIRCLE", 0, {94, 10}, {57, -13, 46, 46}, {10}, true, true, "", {305.0 / 3, 10}, {40}, {10, 20, 40}},
        {"ARC", "ARC", 0, {140, 30}, {117, 7, 46, 26}, {10}, true, true, "", {}, {}, {10, 20, 40}},
        // Its last vertex, alone of the three.
        {"LWPOLYLINE", "LWPOLYLINE", 0, {200, 0}, {177, -3, 46, 36}, {10}, false, true, "", {220, 30}, {10, 20},
         {10, 20}},
        {"TEXT", "TEXT", 0, line, lineBox, {10, 11}, true, false},
        {"MTEXT", "MTEXT", 0, {8, -46}, {-3, -53, 25, 13}, {10}, false, true, "", {}, {}, {}, true},
        // Its line's end dragged: a reference reshaped in part is written as its lines.
        {"INSERT", "INSERT", 0, {50, -70}, {37, -83, 26, 26}, {10}, true, true, "", {60, -60}, {10, 11}, {}, false,
         "a block reference as the lines it draws"},
        {"MINSERT", "INSERT", 1, {90, -70}, {77, -83, 76, 51}, {10}, true},
        {"HATCH", "HATCH", 0, line, lineBox, {10, 11}, false, false},
        {"DIMENSION", "DIMENSION", 0, line, lineBox, {10, 11}, true, false},
        // Its own bytes cannot say a move off its plane's axes; recoloured, they can.
        {"tilted MINSERT", "INSERT", 2, {187, -33.3}, {160, -52, 50, 34}, {10}, true, true, "in their own bytes"},
    };
    for (const Kind &k : kinds) {
        if (!k.r12 && QLatin1String(version) == QLatin1String("R12"))
            continue; // R12 has no such entity
        // Every kind gets these four edits. The names are also what the test compares to choose
        // its steps, so a name changed here must be changed there, or the row falls through to the
        // last branch, the deletion.
        QVector<std::pair<const char *, QList<int>>> edits{
            {"move", {}}, {"recolour", {}}, {"delete", {}}, {"delete and undo", {}}};
        // A handle is dragged only where the kind names the codes that may change by it. LINE,
        // having these and a resize, gets six rows a version; HATCH gets four and none in R12.
        if (!k.dragged.isEmpty())
            edits.append({"drag a handle", k.dragged});
        if (!k.resized.isEmpty())
            edits.append({"resize", k.resized});
        if (k.retext) {
            // Codes 1 and 3 carry the text of an MTEXT, 3 the leading pieces of a long one. The
            // font is written into that text, so both edits may touch the same codes.
            edits.append({"retext", {1, 3}});
            edits.append({"font", {1, 3}});
        }
        for (const auto &edit : qAsConst(edits))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3").arg(QLatin1String(version), QLatin1String(k.name),
                                                                  QLatin1String(edit.first))))
                << QString::fromLatin1(version) << k.kind << k.nth << k.pick * 3
                << QRectF(k.box.topLeft() * 3, k.box.size() * 3) << k.drawn << k.points
                << QString::fromLatin1(edit.first)
                << QString::fromLatin1(QLatin1String(edit.first) == QLatin1String("move")            ? k.movedAsks
                                       : QLatin1String(edit.first) == QLatin1String("drag a handle") ? k.draggedAsks
                                                                                                     : "")
                << k.handle * 3 << edit.second;
    }
}

// A save over a drawing changes in the file only what the edit changed:
// every other group of the entity edited (handle, owner, linetype,
// lineweight, extended data, reactors), every other entity, and the
// handles the file's groups and owners name.
void TestDxfEditing::savedEditKeepsWhatItDidNotChange()
{
    QFETCH(QString, version);
    QFETCH(QString, kind);
    QFETCH(int, nth);
    QFETCH(QPointF, pick);
    QFETCH(QRectF, box);
    QFETCH(bool, drawn);
    QFETCH(QList<int>, points);
    QFETCH(QString, edit);
    QFETCH(QString, asked);
    QFETCH(QPointF, handle);
    QFETCH(QList<int>, changes);
    if (ezdxfPython().isEmpty())
        QSKIP("ezdxf is not installed (python3-ezdxf)");
    const QString path = openCopy(QStringLiteral("kinds %1.dxf").arg(version));
    QVERIFY(!path.isEmpty());
    QFile opened(path);
    QVERIFY(opened.open(QIODevice::ReadOnly));
    // Kept whole for the rows that answer No, where the file must stay the same byte for byte and
    // not merely in meaning.
    const QByteArray bytesBefore = opened.readAll();
    opened.close();
    const DxfFixtures::Parsed before = DxfFixtures::parse(path);
    const QVector<Group> groupsBefore = groupsOf(path);
    // An audit starts a Python process, and all rows of a version open copies of one drawing under
    // one path. The result is therefore looked up by path and worked out for the first row alone.
    if (!m_audits.contains(path))
        m_audits.insert(path, auditByEzdxf(path));
    const QStringList auditBefore = m_audits.value(path);
    // seen grows only when the kind matches, since the comparison after && is not reached
    // otherwise. With nth 1 and INSERT, the first match makes seen 1 and the second is taken.
    int target = -1;
    for (int i = 0, seen = 0; i < before.entities.size() && target < 0; ++i)
        if (before.entities.at(i).kind == kind && seen++ == nth)
            target = i;
    QVERIFY(target >= 0);
    // For kinds that are not shown, the edit lands on entity 0. That works as long as the
    // drawing's first entity is the line the row's pick lies on.
    const int edited = drawn ? target : 0;

    // As the user does it: a drag moves what it takes, a band chosen
    // around it and its menu recolour it, the item's menu deletes it.
    const QPoint at = pixelOf(pick);
    // Where a handle is let go.
    const QPoint handleTo = pixelOf(handle) + QPoint(30, -20);
    if (edit == QLatin1String("move")) {
        // 30 pixels to the right and 20 up, far enough that rounding to pixels cannot hide whether
        // the move was written.
        drag(at, at + QPoint(30, -20));
    } else if (edit == QLatin1String("drag a handle")) {
        drag(pixelOf(handle), handleTo);
    } else if (edit == QLatin1String("font")) {
        m_prompt->menuChoices.enqueue(QStringLiteral("Font and Color"));
        m_prompt->dialogs.enqueue([](QDialog &dialog) {
            QFont font(QStringLiteral("DejaVu Serif"), 31);
            font.setItalic(true);
            static_cast<CustomizeFont &>(dialog).fontSelected(font);
            return int(QDialog::Accepted);
        });
        press(at, Qt::RightButton);
        release(at, Qt::RightButton);
        // The scripted answer must have been used up. If it is still queued, the menu or its
        // dialog did not open, and the comparisons below would be judging an edit that was never
        // made.
        QVERIFY(m_prompt->dialogs.isEmpty());
    } else if (edit == QLatin1String("resize") || edit == QLatin1String("retext")) {
        // Its menu's Resize: twice the size the dialog offers; Change Text: another text.
        const bool resize = edit == QLatin1String("resize");
        m_prompt->menuChoices.enqueue(resize ? QStringLiteral("Resize") : QStringLiteral("Change Text"));
        m_prompt->dialogs.enqueue([resize](QDialog &dialog) {
            if (resize) {
                auto &input = static_cast<QInputDialog &>(dialog);
                input.setDoubleValue(input.doubleValue() * 2);
            } else {
                dialog.findChild<QLineEdit *>()->setText(QStringLiteral("changed"));
            }
            return int(QDialog::Accepted);
        });
        press(at, Qt::RightButton);
        release(at, Qt::RightButton);
        QVERIFY(m_prompt->dialogs.isEmpty());
    } else if (edit == QLatin1String("recolour")) {
        m_prompt->menuChoices.enqueue(QStringLiteral("Color"));
        m_prompt->dialogs.enqueue([](QDialog &dialog) {
            static_cast<QColorDialog &>(dialog).setCurrentColor(Qt::green);
            dialog.accept();
            return int(QDialog::Accepted);
        });
        // From the left: what lies whole inside the band.
        drag(pixelOf(QPointF(box.left(), box.top())), pixelOf(QPointF(box.right(), box.bottom())));
        QVERIFY(m_prompt->dialogs.isEmpty());
    } else {
        m_prompt->menuChoices.enqueue(QStringLiteral("Delete"));
        press(at, Qt::RightButton);
        release(at, Qt::RightButton);
        if (edit == QLatin1String("delete and undo"))
            QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    }
    // After a deletion is undone the drawing may count as changed or not, and both are accepted.
    // For the other edits an unmarked change would not be asked about when the window closes.
    QVERIFY(window()->hasUnsavedDrawing() || edit == QLatin1String("delete and undo"));
    const int told = m_prompt->messages.size();
    if (!asked.isEmpty()) {
        // Asked before anything is written: No keeps the file and the edit.
        m_prompt->buttons.enqueue(QMessageBox::No);
        saveAs(path);
        QCOMPARE(m_prompt->messages.size(), told + 1);
        QVERIFY2(m_prompt->messages.last().text.contains(asked), qPrintable(m_prompt->messages.last().text));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytesBefore);
        QVERIFY(window()->hasUnsavedDrawing());
        // Yes writes it as the window shows it, where the user put it; nothing else changes.
        m_prompt->buttons.enqueue(QMessageBox::Yes);
        saveAs(path);
        QCOMPARE(m_prompt->messages.size(), told + 2);
        QVERIFY(!window()->hasUnsavedDrawing());
        const DxfFixtures::Parsed after = DxfFixtures::parse(path);
        QVERIFY(after.ok && after.endsWithEof);
        // One entity was replaced by a number of lines, so the surplus plus one is how many they
        // are: 12 entities before and 111 after mean 100 lines.
        const int cells = after.entities.size() - before.entities.size() + 1;
        const bool moved = edit == QLatin1String("move");
        // A moved array: more cells than a save writes beside a patch.
        QVERIFY(moved ? cells > 64 : cells >= 1);
        // Three stretches: before the target nothing may differ, the target's place holds the new
        // lines, and after them the old entities follow, set back by cells - 1. With target 11 and
        // 100 cells, entity 111 is compared with the old 12.
        for (int i = 0; i < after.entities.size(); ++i) {
            if (i < target)
                QCOMPARE(after.entities.at(i).groups, before.entities.at(i).groups);
            else if (i >= target + cells)
                QCOMPARE(after.entities.at(i).groups, before.entities.at(i - cells + 1).groups);
            else
                QCOMPARE(after.entities.at(i).kind, QStringLiteral("LINE"));
        }
        // The cell taken lies where the drag left it; a dragged end, where it was let go.
        int nearest = std::numeric_limits<int>::max();
        for (int i = target; i < target + cells; ++i) {
            const DxfFixtures::Entity &cell = after.entities.at(i);
            const QPointF from(cell.number(10), cell.number(20));
            const QPointF to(cell.number(11), cell.number(21));
            if (moved)
                nearest = qMin(nearest, (pixelOf((from + to) / 2) - (at + QPoint(30, -20))).manhattanLength());
            else
                nearest = std::min({nearest, (pixelOf(from) - handleTo).manhattanLength(),
                                    (pixelOf(to) - handleTo).manhattanLength()});
        }
        // Four pixels in all, across and down together, cover the rounding of the press, of the
        // release and of the values written.
        QVERIFY2(nearest <= 4, qPrintable(QString::number(nearest)));
        // Faults the opened drawing already had are taken off one for one, so what remains was
        // brought in by the save.
        QStringList faults = handleFaults(groupsOf(path));
        for (const QString &fault : handleFaults(groupsBefore))
            faults.removeOne(fault);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
        QCOMPARE(auditByEzdxf(path), auditBefore);
        return;
    }
    saveAs(path);
    QVERIFY2(m_prompt->messages.size() == told,
             qPrintable(m_prompt->messages.isEmpty() ? QString() : m_prompt->messages.last().text));

    const DxfFixtures::Parsed after = DxfFixtures::parse(path);
    QVERIFY(after.ok && after.endsWithEof);
    // What the file should hold now: the old entities in their old order, less the deleted one.
    // The loop below walks both lists side by side, so one entity inserted or lost shifts the rest
    // and shows up at once.
    QList<DxfFixtures::Entity> expected = before.entities;
    const bool deleted = edit == QLatin1String("delete");
    if (deleted)
        expected.removeAt(edited);
    QCOMPARE(after.entities.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const DxfFixtures::Entity &was = expected.at(i);
        const DxfFixtures::Entity &now = after.entities.at(i);
        QCOMPARE(now.kind, was.kind);
        // Entities the edit did not touch must keep all their groups in order. After a deletion
        // that is everything left, and after an undone deletion it includes the entity that had
        // been deleted.
        if (i != edited || deleted || edit == QLatin1String("delete and undo")) {
            QCOMPARE(now.groups, was.groups);
            continue;
        }
        if (edit == QLatin1String("recolour")) {
            // The colour number is added or changed; a true colour would hide it.
            const auto withoutColour = [](QList<QPair<int, QString>> groups) {
                groups.erase(std::remove_if(groups.begin(), groups.end(),
                                            [](const QPair<int, QString> &g) {
                                                return g.first == 62 || g.first == 420 || g.first == 430;
                                            }),
                             groups.end());
                return groups;
            };
            // 3 is the colour number of green, the colour given in the dialog. The remaining
            // groups are then compared with the colour codes taken out on both sides, so a group
            // added for the number does not count as a difference.
            QCOMPARE(now.value(62).trimmed().toInt(), 3);
            QCOMPARE(withoutColour(now.groups), withoutColour(was.groups));
            continue;
        }
        if (!changes.isEmpty()) {
            // Resized, a handle dragged or retexted: the same groups in the
            // same order, and only those the edit is about differ.
            QCOMPARE(now.groups.size(), was.groups.size());
            QVector<std::pair<QPointF, QPointF>> points; // was, now
            QVector<std::pair<double, double>> sizes;
            for (int g = 0; g < was.groups.size(); ++g) {
                const int code = was.groups.at(g).first;
                QCOMPARE(now.groups.at(g).first, code);
                if (now.groups.at(g).second == was.groups.at(g).second)
                    continue;
                // Codes from 1000 up are extended data, which belongs to other programs and may
                // not change even where its number appears in no list.
                QVERIFY2(changes.contains(code) && code < 1000,
                         qPrintable(QStringLiteral("group %1 changed: %2 -> %3")
                                        .arg(code)
                                        .arg(was.groups.at(g).second, now.groups.at(g).second)));
                if (code == 40)
                    sizes.append({was.groups.at(g).second.toDouble(), now.groups.at(g).second.toDouble()});
            }
            // Pairs an x with the y that follows it, 10 with 20 and 11 with 21, and keeps the
            // points that changed as before and after. An LWPOLYLINE has many 10s, so one entity
            // can give several pairs.
            for (int g = 0; g + 1 < was.groups.size(); ++g) {
                const int code = was.groups.at(g).first;
                if ((code != 10 && code != 11) || was.groups.at(g + 1).first != code + 10)
                    continue;
                const QPointF old(was.groups.at(g).second.toDouble(), was.groups.at(g + 1).second.toDouble());
                const QPointF moved(now.groups.at(g).second.toDouble(), now.groups.at(g + 1).second.toDouble());
                if (old != moved)
                    points.append({old, moved});
            }
            if (edit == QLatin1String("retext")) {
                QCOMPARE(now.value(1), QStringLiteral("changed"));
            } else if (edit == QLatin1String("font")) {
                // Named in the text as the family shown; its text style stays.
                const QString family = QFontInfo(QFont(QStringLiteral("DejaVu Serif"))).family();
                // The inline font code of MTEXT: \f, the family, b0 for not bold, i1 for italic,
                // then the text itself, which must still be what it was.
                QCOMPARE(now.value(1), QStringLiteral("\\f%1|b0|i1;memo").arg(family));
            } else if (edit == QLatin1String("resize")) {
                // Twice the size: every radius, and the way between the points it has.
                QVERIFY(!sizes.isEmpty() || points.size() > 1);
                for (const auto &size : qAsConst(sizes))
                    QVERIFY2(qAbs(size.second / size.first - 2) < 1e-6, qPrintable(QString::number(size.second)));
                // Distances between neighbouring points are compared, not the points themselves,
                // as these shift with the centre kept. A line from 0 to 120 that doubles about its
                // middle runs from -60 to 180, and 120 has become 240.
                for (int p = 1; p < points.size(); ++p) {
                    const double wasApart = QLineF(points.at(p - 1).first, points.at(p).first).length();
                    const double nowApart = QLineF(points.at(p - 1).second, points.at(p).second).length();
                    QVERIFY2(qAbs(nowApart / wasApart - 2) < 1e-6, qPrintable(QString::number(nowApart / wasApart)));
                }
            } else if (!points.isEmpty()) {
                // The point dragged lies where the handle was let go.
                QCOMPARE(points.size(), 1);
                const int off = (pixelOf(points.first().second) - handleTo).manhattanLength();
                QVERIFY2(off <= 2, qPrintable(QString::number(off)));
            } else {
                // The radius dragged reaches where the handle was let go, to
                // the whole unit the drag rounds it to.
                QCOMPARE(sizes.size(), 1);
                const QPointF middle(now.number(10), now.number(20));
                const double radius = sizes.first().second;
                const double factor = DXFScene::lineScaling * DXFScene::calibrationValue;
                // The drag rounds the size shown, in steps of 1 above 50 and of 0.1 below, and
                // step is that in drawing units. With a factor of 0.5, a radius of 60 shows as 30
                // and may be off by 0.2 units; a radius of 120 shows as 60 and may be off by 2.
                const double step = radius * factor > 50 ? 1 / factor : 0.1 / factor;
                const double reach = QLineF(pixelOf(middle), pixelOf(middle + QPointF(radius, 0))).length();
                const double off = qAbs(reach - QLineF(pixelOf(middle), handleTo).length());
                const double allowed = QLineF(pixelOf(middle), pixelOf(middle + QPointF(step, 0))).length() + 2;
                // Both lengths are in pixels: how far the written radius reaches against where the
                // pointer let go. One rounding step and two pixels are allowed.
                QVERIFY2(off <= allowed, qPrintable(QStringLiteral("%1 > %2").arg(off).arg(allowed)));
            }
            continue;
        }
        // Moved: the same groups in the same order, its points shifted alike, nothing else.
        QCOMPARE(now.groups.size(), was.groups.size());
        QSet<int> shifted;
        QHash<int, double> by;
        for (int g = 0; g < was.groups.size(); ++g) {
            const int code = was.groups.at(g).first;
            QCOMPARE(now.groups.at(g).first, code);
            if (now.groups.at(g).second == was.groups.at(g).second)
                continue;
            // With points 10 and 11 this lets codes 10, 11, 20 and 21 change. Code 30 stays fixed,
            // as 30 - 10 is not in the list: a move in the plane must leave the height alone.
            const bool point = (points.contains(code) || points.contains(code - 10)) && code < 1000;
            QVERIFY2(point, qPrintable(QStringLiteral("group %1 changed: %2 -> %3")
                                           .arg(code)
                                           .arg(was.groups.at(g).second, now.groups.at(g).second)));
            // Codes below 20 are x values, the others y. Whatever shifts on one axis must shift by
            // the same amount, or the entity would have been bent instead of moved.
            const int axis = code >= 20 ? 1 : 0;
            const double d = now.groups.at(g).second.toDouble() - was.groups.at(g).second.toDouble();
            if (by.contains(axis))
                QVERIFY(qAbs(by.value(axis) - d) < 1e-6);
            by.insert(axis, d);
            shifted.insert(code);
        }
        // The check from the other side: each point listed must really have moved in both
        // directions, so an entity that stayed where it was does not pass.
        for (const int code : points) {
            QVERIFY2(shifted.contains(code) && shifted.contains(code + 10),
                     qPrintable(QStringLiteral("group %1 not moved").arg(code)));
        }
    }
    QStringList faults = handleFaults(groupsOf(path));
    for (const QString &fault : handleFaults(groupsBefore))
        faults.removeOne(fault);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    // The save may bring neither new complaints nor repairs of its own; the report has to read the
    // same as for the drawing as opened.
    QCOMPARE(auditByEzdxf(path), auditBefore);
}

void TestDxfEditing::sizeDialogOfASavedItemIsSaved_data()
{
    QTest::addColumn<bool>("circle");
    QTest::newRow("line") << false;
    QTest::newRow("circle") << true;
}

// A line or circle drawn and saved is an entity of the file: sized in its
// menu's dialog, which leaves no step to undo, the drawing is unsaved again
// and the next save writes the new size into that entity's own bytes.
void TestDxfEditing::sizeDialogOfASavedItemIsSaved()
{
    QFETCH(bool, circle);
    const QString path = openCopy(QStringLiteral("kinds R2018.dxf"));
    QVERIFY(!path.isEmpty());
    // Between the LINE and the MTEXT, where nothing else lies.
    const QPoint from = pixelOf(QPointF(circle ? 45 : 0, -75));
    const QPoint to = pixelOf(QPointF(circle ? 65 : 90, -75));
    QVERIFY(viewport()->rect().contains(from) && viewport()->rect().contains(to));
    QVERIFY(draw(circle ? window()->circleButton : window()->lineButton, from, to));
    saveAs(path);
    QVERIFY(!window()->hasUnsavedDrawing());
    const DxfFixtures::Parsed saved = DxfFixtures::parse(path);
    QVERIFY(saved.ok && !saved.entities.isEmpty());
    // The item just drawn is the file's last entity. Its groups as first saved are the measure for
    // what the second save may change.
    const DxfFixtures::Entity was = saved.entities.last();
    QCOMPARE(was.kind, circle ? QStringLiteral("CIRCLE") : QStringLiteral("LINE"));

    m_prompt->menuChoices.enqueue(QStringLiteral("Resize"));
    m_prompt->dialogs.enqueue([](QDialog &dialog) {
        auto &input = static_cast<QInputDialog &>(dialog);
        input.setDoubleValue(input.doubleValue() * 2);
        return int(QDialog::Accepted);
    });
    // A circle is taken near its centre, a line anywhere along it.
    const QPoint at = circle ? from : (from + to) / 2;
    press(at, Qt::RightButton);
    release(at, Qt::RightButton);
    QVERIFY(m_prompt->dialogs.isEmpty());
    // The undo history does not grow by the dialog, so the unsaved mark cannot rest on the history
    // alone.
    QVERIFY(window()->hasUnsavedDrawing());
    saveAs(path);
    QVERIFY(!window()->hasUnsavedDrawing());
    const DxfFixtures::Parsed after = DxfFixtures::parse(path);
    QVERIFY(after.ok);
    QCOMPARE(after.entities.size(), saved.entities.size());
    for (int i = 0; i + 1 < after.entities.size(); ++i)
        QCOMPARE(after.entities.at(i).groups, saved.entities.at(i).groups);
    const DxfFixtures::Entity now = after.entities.last();
    // The handle is the same, so the entity was rewritten in place and not dropped and added
    // again, which would have broken references to it.
    QCOMPARE(now.value(5), was.value(5));
    const double wasSize = circle ? was.number(40)
                                  : QLineF(was.number(10), was.number(20), was.number(11), was.number(21)).length();
    const double nowSize = circle ? now.number(40)
                                  : QLineF(now.number(10), now.number(20), now.number(11), now.number(21)).length();
    QVERIFY2(qAbs(nowSize / wasSize - 2) < 0.01, qPrintable(QStringLiteral("%1 -> %2").arg(wasSize).arg(nowSize)));
}

void TestDxfEditing::newEntityFitsTheFileAroundIt_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason"); // asked before anything is written; empty: nothing asked
    // Handle 2A and owner 1F, the block record named *Model_Space in the tables below. The new
    // line has to take a handle above 2A and name the same owner.
    const QByteArray line = "0\nLINE\n5\n2A\n330\n1F\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n"
                            "10\n0\n20\n0\n30\n0\n11\n10\n21\n5\n31\n0\n";
    const QByteArray tables = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nBLOCK_RECORD\n5\n1\n70\n1\n"
                              "0\nBLOCK_RECORD\n5\n1F\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n"
                              "2\n*Model_Space\n0\nENDTAB\n0\nENDSEC\n";
    // AC1015 stands for the format of AutoCAD 2000, in which entities carry handles and owners.
    // The seed, 20 in hexadecimal, is already lower than the line's handle 2A, so the save cannot
    // simply take it for the next one.
    const QByteArray header = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$HANDSEED\n5\n20\n0\nENDSEC\n";
    QTest::newRow("a comment after the section's name")
        << QByteArray(header + tables + "0\nSECTION\n2\nENTITIES\n999\nkept as written\n" + line +
                      "0\nENDSEC\n0\nEOF\n")
        << QString();
    // The seed (20) lies below the line's handle and after the entities.
    QTest::newRow("the header after the entities")
        << QByteArray(tables + "0\nSECTION\n2\nENTITIES\n" + line + "0\nENDSEC\n" + header + "0\nEOF\n")
        << QString();
    QTest::newRow("entities without their end")
        << QByteArray(header + tables + "0\nSECTION\n2\nENTITIES\n" + line + "0\nEOF\n")
        << QStringLiteral("has no end (ENDSEC)");
}

// A line drawn and saved over a drawing takes a handle above every other,
// the seed follows it wherever the header lies, the model space owns it, and
// the file around it stays byte for byte; what the save cannot copy is asked first.
void TestDxfEditing::newEntityFitsTheFileAroundIt()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    const QString path = m_copies.filePath(QStringLiteral("around.dxf"));
    QFile::remove(path);
    QVERIFY(!DxfFixtures::write(m_copies.path(), QStringLiteral("around.dxf"), file).isEmpty());
    m_prompt->files.enqueue(path);
    QTest::mouseClick(window()->openButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([this] { return !window()->isReadingDrawing(); }, 30000));
    QVERIFY(draw(window()->lineButton, centre(), centre() + QPoint(80, 0)));
    const int told = m_prompt->messages.size();
    // Taken only if a question comes. In the rows without a reason it stays queued, and the count
    // of messages shows that nothing was asked.
    m_prompt->buttons.enqueue(QMessageBox::No);
    saveAs(path);
    if (!reason.isEmpty()) {
        QCOMPARE(m_prompt->messages.size(), told + 1);
        QVERIFY2(m_prompt->messages.last().text.contains(reason), qPrintable(m_prompt->messages.last().text));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), file);
        return;
    }
    QCOMPARE(m_prompt->messages.size(), told);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // Everything but the new line and the seed's value as it was.
    // The second LINE, from the start of its code line.
    const int added = bytes.lastIndexOf('\n', bytes.indexOf("0\nLINE\n", bytes.indexOf("0\nLINE\n") + 1)) + 1;
    QVERIFY(added > 0);
    QByteArray without = bytes;
    // Up to the code line of the section's end, however it is indented.
    const int end = bytes.lastIndexOf('\n', bytes.indexOf("\nENDSEC\n", added) - 1) + 1;
    // Takes out the new entity, from the start of its own code line up to the code line of ENDSEC,
    // so that what remains can be compared with the file as it was given.
    without.remove(added, end - added);
    // "$HANDSEED", a line break, "5" and another line break are 12 characters, so this is where
    // the seed's value starts. Putting the old 20 back undoes the one other change a save may
    // make.
    const int seedAt = without.indexOf("$HANDSEED\n5\n") + 12;
    without.replace(seedAt, without.indexOf('\n', seedAt) - seedAt, "20");
    QCOMPARE(without, file);
    const QVector<Group> groups = groupsOf(path);
    QVERIFY(handleFaults(groups).isEmpty());
    // Handles are hexadecimal, hence base 16. The largest is taken from the code 5 groups outside
    // the header, where the seed itself would otherwise be counted as a handle.
    quint64 seed = 0;
    quint64 largest = 0;
    QString owner;
    int lines = 0;
    for (int i = 0; i + 1 < groups.size(); ++i) {
        if (groups.at(i).code == 9 && groups.at(i).value == QLatin1String("$HANDSEED"))
            seed = groups.at(i + 1).value.toULongLong(nullptr, 16);
        else if (groups.at(i).section != QLatin1String("HEADER") && groups.at(i).code == 5)
            largest = qMax(largest, groups.at(i).value.toULongLong(nullptr, 16));
        // The second LINE is the new one. Its groups run 0, 5, 330, so the owner is two groups
        // further on; any other code there leaves the owner empty and the comparison below fails.
        if (groups.at(i).code == 0 && groups.at(i).value == QLatin1String("LINE") && ++lines == 2)
            owner = groups.at(i + 2).code == 330 ? groups.at(i + 2).value : QString();
    }
    QCOMPARE(lines, 2);
    QVERIFY2(seed > largest, qPrintable(QStringLiteral("seed %1, handle %2").arg(seed, 0, 16).arg(largest, 0, 16)));
    QCOMPARE(owner, QStringLiteral("1F"));
}

void TestDxfEditing::closeAsksAboutUnsavedEdits_data()
{
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    // Cancel is queued although no question is expected. If one came after all, it would keep the
    // window open and the row would fail.
    QTest::newRow("nothing drawn") << false << false << int(QMessageBox::Cancel) << false << true;
    QTest::newRow("drawn, Cancel") << true << false << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("drawn, OK") << true << false << int(QMessageBox::Ok) << true << true;
    QTest::newRow("drawn and saved") << true << true << int(QMessageBox::Cancel) << false << true;
}

// The window's Close asks as the main window asks before its unsaved
// measurements go; Cancel keeps the window with the drawing as it was.
void TestDxfEditing::closeAsksAboutUnsavedEdits()
{
    QFETCH(bool, drawn);
    QFETCH(bool, saved);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QGraphicsItem *line = drawn ? draw(window()->lineButton, centre(), centre() + QPoint(80, 0)) : nullptr;
    if (saved)
        saveAs(m_copies.filePath(QStringLiteral("drawn.dxf")));
    const int before = m_prompt->messages.size();
    // Set up before the click, since a spy records only what is emitted after it was connected.
    QSignalSpy destroyed(window(), &DxfWindow::destroySignal);
    m_prompt->buttons.enqueue(QMessageBox::StandardButton(answer));
    QTest::mouseClick(window()->closeButton, Qt::LeftButton);
    QCOMPARE(m_prompt->messages.size(), before + (asked ? 1 : 0));
    if (asked)
        QVERIFY(m_prompt->messages.last().text.contains(QStringLiteral("Unsaved drawings")));
    // The signal and the visibility must agree: a close that went through has told its listeners
    // once and hidden the window, a refused one has done neither. m_window owns the object in both
    // cases.
    QCOMPARE(destroyed.size(), closed ? 1 : 0);
    QCOMPARE(window()->isVisible(), !closed);
    if (!closed) {
        // Only rows with something drawn expect the window to stay, so line is not null here.
        QVERIFY(line->isVisible());
        QVERIFY(window()->overlay()->items().contains(line));
        QVERIFY(window()->hasUnsavedDrawing());
    }
}

void TestDxfEditing::unsavedWorkIsAskedAboutBeforeItGoes_data()
{
    QTest::addColumn<QString>("work"); // steps, in order
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("asked");
    // Work held before the command, and whether the command must then ask. Saving clears the need,
    // new work after a save brings it back, and a drawing merely opened has none.
    const struct
    {
        const char *work;
        bool asked;
    } works[] = {
        {"outlines", true},
        {"outlines, saved", false},
        {"outlines, saved, outlines", true},
        {"line", true},
        {"line, saved", false},
        {"line, saved, line", true},
        {"opened", false},
        {"opened, line, saved", false},
    };
    // Three commands that would replace or drop the content, each after the eight kinds of work:
    // 24 rows.
    for (const char *command : {"Close", "Open DXF File", "Optical Edge Detection"}) {
        for (const auto &row : works)
            QTest::newRow(qPrintable(QStringLiteral("%1 after %2").arg(command, row.work)))
                << QString(row.work) << QString(command) << row.asked;
    }
}

// Whatever the window holds that no file has (outlines found in the picture,
// a drawing edited) is asked about before a command lets it go, and only
// then: right after a save, or with a drawing as its file has it, the
// command goes ahead unasked. The question's refusal leaves everything as it was.
void TestDxfEditing::unsavedWorkIsAskedAboutBeforeItGoes()
{
    QFETCH(QString, work);
    QFETCH(QString, command);
    QFETCH(bool, asked);
    const QByteArray plain = DxfFixtures::drawing(DxfFixtures::line(1, 2, 30, 40, 1));
    // Puts every line drawn 10 pixels lower for each step, so a second line does not start on top
    // of the first.
    int step = 0;
    for (const QString &part : work.split(QStringLiteral(", "))) {
        ++step;
        if (part == QLatin1String("outlines"))
            QVERIFY(outline());
        else if (part == QLatin1String("line"))
            QVERIFY(draw(window()->lineButton, centre() + QPoint(0, 10 * step), centre() + QPoint(80, 10 * step)));
        else if (part == QLatin1String("opened"))
            QVERIFY(open(QStringLiteral("opened.dxf"), plain));
        else if (part == QLatin1String("saved"))
            saveAs(m_copies.filePath(QStringLiteral("saved.dxf")));
    }
    // The preparation must have gone through without a message, so that the count after the
    // command is the command's own.
    QVERIFY2(m_prompt->messages.isEmpty(), qPrintable(m_prompt->messages.value(0).text));
    QCOMPARE(window()->hasUnsavedDrawing(), asked);
    // A snapshot of what the refusal must leave as it is: the items and their order, the file
    // shown and the number of dialogs opened.
    const QList<QGraphicsItem *> items = window()->overlay()->items();
    const QString label = window()->fileLabel->text();
    const int dialogs = m_prompt->dialogTitles.size();
    const QString next = m_copies.filePath(QStringLiteral("next.dxf"));
    QVERIFY(!DxfFixtures::write(m_copies.path(), QStringLiteral("next.dxf"), plain).isEmpty());
    QSignalSpy closed(window(), &DxfWindow::destroySignal);
    // The refusing answer differs: the question on Close offers Cancel, the other two offer No.
    if (asked)
        m_prompt->buttons.enqueue(command == QLatin1String("Close") ? QMessageBox::Cancel : QMessageBox::No);
    if (command == QLatin1String("Close")) {
        QTest::mouseClick(window()->closeButton, Qt::LeftButton);
    } else if (command == QLatin1String("Open DXF File")) {
        m_prompt->files.enqueue(next);
        QTest::mouseClick(window()->openButton, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([this] { return !window()->isReadingDrawing(); }, 30000));
    } else {
        QTest::mouseClick(window()->edgeButton, Qt::LeftButton);
    }
    QCOMPARE(m_prompt->messages.size(), asked ? 1 : 0);
    if (!asked) {
        // The command went ahead.
        if (command == QLatin1String("Close"))
            QCOMPARE(closed.size(), 1);
        else if (command == QLatin1String("Open DXF File"))
            QCOMPARE(window()->fileLabel->text(), next);
        else
            QCOMPARE(m_prompt->dialogTitles.size(), dialogs + 1);
        return;
    }
    // Without its first letter, so that it matches at the start of a sentence as well as inside
    // one.
    QVERIFY2(m_prompt->messages.first().text.contains(QStringLiteral("nsaved drawings will be erased")),
             qPrintable(m_prompt->messages.first().text));
    QCOMPARE(closed.size(), 0);
    QVERIFY(window()->isVisible());
    // The file queued for the open command is still there, which means the question came before
    // the file dialog and its refusal kept that dialog from opening.
    QCOMPARE(m_prompt->files.size(), command == QLatin1String("Open DXF File") ? 1 : 0);
    QCOMPARE(m_prompt->dialogTitles.size(), dialogs);
    QCOMPARE(window()->overlay()->items(), items);
    for (QGraphicsItem *item : items)
        QVERIFY(item->isVisible());
    QCOMPARE(window()->fileLabel->text(), label);
    QVERIFY(window()->hasUnsavedDrawing());
}

void TestDxfEditing::eraseQuestionsTakeNoKeyTypedBeforeThem_data()
{
    QTest::addColumn<QString>("command");
    // Whether the question's default answer lets the line go. Together with answered it gives the
    // outcome expected after the keys.
    QTest::addColumn<bool>("defaultErases"); // the question's default gives the line up
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("answered");
    const struct
    {
        const char *command;
        bool defaultErases;
    } commands[] = {
        {"Close", false},
        {"Open DXF File", true},
        {"Optical Edge Detection", true},
        {"Delete All", true},
        {"F10 over a drawing whose entities have no end", false},
    };
    const struct
    {
        // A key and the time after the question appears, read by the helpers in QuestionKeys. Five
        // commands with four entries each make 20 rows.
        const char *keys;
        bool answered;
    } typed[] = {
        {"Return@0", false},
        {"Space@0", false},
        {"held Space@1000", false},
        {"Return@1000", true},
    };
    for (const auto &command : commands) {
        for (const auto &keys : typed)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(command.command, keys.keys)))
                << QString(command.command) << command.defaultErases << QString(keys.keys) << keys.answered;
    }
}

// The real question over the real window: a key pressed as it appears, or
// held from before, was meant for the window and answers nothing; one
// pressed once it has been seen gives its default answer.
void TestDxfEditing::eraseQuestionsTakeNoKeyTypedBeforeThem()
{
    QFETCH(QString, command);
    QFETCH(bool, defaultErases);
    QFETCH(QString, keys);
    QFETCH(bool, answered);
    const bool saving = command.startsWith(QLatin1String("F10"));
    const QString path = m_copies.filePath(QStringLiteral("open.dxf"));
    if (saving) {
        // The entities lack their ENDSEC. A save cannot copy such a drawing around the new line,
        // so F10 has to ask first.
        const QByteArray unended = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n0\nEOF\n";
        QVERIFY(open(QStringLiteral("open.dxf"), unended));
    }
    QGraphicsItem *line = draw(window()->lineButton, centre(), centre() + QPoint(80, 0));
    QVERIFY(line);
    QVERIFY(m_prompt->messages.isEmpty());
    QFile file(path);
    // Rows that do not save have no need of this file, and an empty value is fine for them as it
    // is compared only when saving.
    const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    const QString next = m_copies.filePath(QStringLiteral("next.dxf"));
    QVERIFY(!DxfFixtures::write(m_copies.path(), QStringLiteral("next.dxf"),
                                DxfFixtures::drawing(DxfFixtures::line(1, 2, 30, 40, 1)))
                 .isEmpty());
    m_prompt->files.enqueue(saving ? path : next);

    // Messages as the program shows them; file dialogs and the rest still scripted.
    struct ShownMessages : FakePrompt
    {
        // The handler that really shows message boxes. The override below records the message
        // first, so it can be counted, and then passes it on and returns the user's answer.
        Prompt::Handler *real = nullptr;
        QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                            const QString &text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) override
        {
            messages.append({icon, title, text, parent ? parent->window() : nullptr});
            return real->message(icon, parent, title, text, buttons, defaultButton);
        }
    };
    // The order matters. The queued files are taken over before the old prompt goes, and the real
    // handler is fetched while no scripted one is set; fetched later it would be this object
    // itself, and message would call itself without end.
    auto shown = std::make_unique<ShownMessages>();
    shown->files = m_prompt->files;
    m_prompt.reset();
    Prompt::setHandler(nullptr);
    shown->real = Prompt::handler();
    Prompt::setHandler(shown.get());

    // A clock the test moves by hand, so a wait of a second costs no time and does not depend on
    // the machine's speed. The guard holds a reference to this variable, so the clock is given
    // back below before the function ends.
    qint64 now = 100000;
    EarlyKeyGuard::setClock([&now] { return now; });
    // Guarded, because the keys may close the question and destroy it. The pointer then becomes
    // null and is tested before it is used again.
    QPointer<QMessageBox> asked;
    bool typed = false;
    bool leftOpen = false;
    QTimer typing;
    // The command's click does not return while the question is open, so the keys have to come
    // from a timer running in the question's own event loop. It fires every 10 ms until a visible
    // message box is found, and types once.
    connect(&typing, &QTimer::timeout, [&] {
        asked = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!asked || typed || !asked->isVisible())
            return;
        typed = true;
        // Moved on before the keys are typed, so that the guard measures the row's delay between
        // the question's appearance and the key.
        now += QuestionKeys::delayMs(keys);
        QuestionKeys::type(asked, keys);
        // Left open by the keys: the user refuses it with the pointer.
        leftOpen = asked && asked->isVisible();
        if (leftOpen) {
            // Keys that were not accepted leave the question open, and the click under way would
            // wait for ever. Cancel is pressed where the question has it, otherwise No.
            QAbstractButton *refuse = asked->button(QMessageBox::Cancel) ? asked->button(QMessageBox::Cancel)
                                                                          : asked->button(QMessageBox::No);
            refuse->click();
        }
    });
    typing.start(10);
    if (command == QLatin1String("Close"))
        QTest::mouseClick(window()->closeButton, Qt::LeftButton);
    else if (command == QLatin1String("Open DXF File"))
        QTest::mouseClick(window()->openButton, Qt::LeftButton);
    else if (command == QLatin1String("Optical Edge Detection"))
        QTest::mouseClick(window()->edgeButton, Qt::LeftButton);
    else if (command == QLatin1String("Delete All"))
        QTest::mouseClick(window()->eraseButton, Qt::LeftButton);
    else
        QTest::keyClick(window(), Qt::Key_F10);
    // An accepted answer may start reading or saving a file, which goes on after the click.
    // Results are read only once both are over.
    QVERIFY(QTest::qWaitFor([this] { return !window()->isReadingDrawing() && !window()->isSavingDrawing(); }, 30000));
    typing.stop();
    EarlyKeyGuard::setClock({});
    // Read before the handler is deleted on the next line. A new scripted prompt then takes its
    // place, so that no real message box can stop the run while the window is taken down.
    const int messages = shown->messages.size();
    shown.reset();
    m_prompt = std::make_unique<FakePrompt>();
    QVERIFY(typed);
    QCOMPARE(messages, 1);
    QCOMPARE(leftOpen, !answered);
    // The line goes only if the key was taken and the default gives it up. Return after a second
    // on Close is taken, but its default keeps the window and the line.
    const bool erased = answered && defaultErases;
    // The list is searched for the address first, and the line is asked only if it is still there;
    // a line already deleted is therefore not touched.
    QCOMPARE(window()->overlay()->items().contains(line) && line->isVisible(), !erased);
    QCOMPARE(window()->hasUnsavedDrawing(), !erased);
    QCOMPARE(window()->isVisible(), true);
    if (saving) {
        // Refused either way: the file stays byte for byte.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

// Supplies main with a QApplication, which the widgets need. The .moc file has to be included here
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestDxfEditing)
#include "tst_dxfediting.moc"
