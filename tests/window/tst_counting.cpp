/*
 * Exercises the counting tool end to end: simulated clicks in the scene go in under a checked
 * category button, and the results come out in the measurement table, the counter fields, the
 * labels on the picture and the totals in the settings file. A test puts settings in with store
 * first, because openWindow reads them while it builds the window. It then calls countingClicked
 * to arm the tool, and only after that do the clicks made by count leave marks. The window is
 * local to its test, while the environment and the fake prompt are renewed around each run.
 */
#include "CountingFormTexts.h"
#include "FakePrompt.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "items/BrelvantaColorCounting.h"
#include "platform/SettingsFile.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureDocument.h"
#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <memory>

namespace {

using Window = MainWindowCameraControls;

void store(const QVariantMap &keys)
{
    SettingsFile settings;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

// The counting window as the start builds it, when the window has none yet.
void ensureCountingWindow(Window &w)
{
    // A window that already has its form keeps it, since replacing these pointers would cut the
    // button group off from the buttons on screen.
    if (w.countingWindow)
        return;
    w.countingWindow = new QWidget;
    w.countingForm = new Ui::CountingForm;
    w.countingForm->setupUi(w.countingWindow);
    w.countingButtons = new QButtonGroup;
    const QList<QAbstractButton *> buttons{w.countingForm->cataButton, w.countingForm->catbButton,
                                           w.countingForm->catcButton, w.countingForm->catdButton,
                                           w.countingForm->cateButton, w.countingForm->catfButton};
    // The ids run from 0 to 5 in list order, and the tests use the same numbers as category
    // indexes: id 2 is the C button and belongs to the settings key Capillary/id2.
    for (int id = 0; id < buttons.size(); ++id)
        w.countingButtons->addButton(buttons.at(id), id);
}

// Builds a window in the state it has with a still picture on display, without a camera or a
// picture file. The settings have to be in place before the call.
std::unique_ptr<Window> openWindow()
{
    auto w = std::make_unique<Window>();
    w->readSettings();
    w->frameWidth = 800;
    w->measurementTable = new MeasurementTableView(w.get());
    ensureCountingWindow(*w);
    BrelvantaMeasurementsHandler *scene = w->measurementScene;
    QPixmap picture(800, 600);
    picture.fill(Qt::darkGray);
    scene->addPixmap(picture);
    // The pixmap lies at the origin and the fixed rectangle keeps the scene from growing with its
    // items, so scene coordinates equal picture pixels.
    scene->setSceneRect(0, 0, 800, 600);
    w->imageMode = 1;
    w->currentScene = scene;
    return w;
}

// Gives each row as its first four cells joined by spaces, so that one string comparison covers
// name, kind, value and unit, as in "C Objects 1 pcs".
QStringList tableText(const MeasurementTableView *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << table->text(r, c);
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

// Makes marks on a grid so that no two fall on one point: category 5 clicked twice hits (20, 290)
// and (50, 290). A second call for the same category would start again at the first point. With
// times at 0 the category is still checked, but nothing is clicked.
void count(Window &w, int category, int times)
{
    w.countingButtons->button(category)->setChecked(true);
    for (int i = 0; i < times; ++i)
        SceneInput::click(w.measurementScene, QPointF(20 + 30 * i, 40 + 50 * category));
}

// The totals in the settings file once the window has stored its state, as
// it does when it closes.
QList<int> storedTotals(Window &w)
{
    // The totals reach the file only through this call, so reading them also writes the window's
    // state. A missing key reads as 0 and looks the same as a stored zero.
    w.saveProgState();
    SettingsFile settings;
    QList<int> totals;
    for (int k = 0; k < 6; ++k)
        totals << settings.value(QStringLiteral("Capillary/id%1").arg(k)).toInt();
    return totals;
}

} // namespace

// Qt Test runs the slots in turn. A slot ending in _data supplies the rows for the test of the
// same name, and init and cleanup run around every row, so no row sees the settings of another.
class TestCounting : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
    }

    // Takes things down in the reverse order of init. The test's window is already gone by then,
    // even after a failed check, because it is a local of the test function.
    void cleanup()
    {
        m_prompt.reset();
        m_env.reset();
    }

    void firstCountWithoutStoredNames()
    {
        auto w = openWindow();
        w->countingClicked();
        QCOMPARE(CountingFormTexts::labels(*w), (QStringList{"A", "B", "C", "D", "E", "F"}));
        QVERIFY(w->countingWindow->isVisible());
        QCOMPARE(w->sceneData.currentTool, int(COUNT_ACTION));

        // One click in category 2 must touch only the third counter and the third stored total.
        count(*w, 2, 1);
        QCOMPARE(tableText(w->measurementTable), QStringList{"C Objects 1 pcs"});
        QCOMPARE(CountingFormTexts::counters(*w), (QStringList{"0", "0", "1", "0", "0", "0"}));
        QCOMPARE(storedTotals(*w), (QList<int>{0, 0, 1, 0, 0, 0}));
        // Counting stays armed: the next press takes the previous tool again.
        QCOMPARE(w->sceneData.previousTool, int(COUNT_ACTION));

        // The second choice of the command returns to select mode.
        w->countingClicked();
        QVERIFY(!w->countingWindow->isVisible());
        QCOMPARE(w->sceneData.currentTool, int(IDLE_ACTION));
    }

    // A click with the tool armed but no category checked must add no row. The group reports -1
    // when none of its buttons is checked.
    void noCategoryChosenCountsNothing()
    {
        auto w = openWindow();
        w->countingClicked();
        w->uncheckCapillaryCategoryButtons();
        SceneInput::click(w->measurementScene, QPointF(50, 50));
        QCOMPARE(w->measurementTable->rowCount(), 0);
        QCOMPARE(w->countingButtons->checkedId(), -1);
    }

    // Totals per category: the rows of the counting items and rows of the
    // same name that came with the picture, above the current row.
    void totals_data()
    {
        QTest::addColumn<QStringList>("loadedRows");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("three and two") << QStringList() << QList<int>{3, 0, 0, 0, 0, 2}
                                       << QStringList{"3", "0", "0", "0", "0", "2"};
        // Each category gets a different number, so two swapped counters would show.
        QTest::newRow("every category") << QStringList() << QList<int>{1, 2, 3, 4, 5, 6}
                                        << QStringList{"1", "2", "3", "4", "5", "6"};
        // Loaded values add to the clicks: A gives 4 + 2 = 6, and F gives 3.0 + 1 = 4, so a value
        // written with decimals counts too. The length row and the lower-case "a" belong to no
        // category, because names are matched by case.
        QTest::newRow("loaded rows of the same name add")
            << QStringList{"A;Objects;4;pcs", "F;Objects;3.0;pcs", "Line 1;Length;7;mm", "a;Objects;9;pcs"}
            << QList<int>{2, 0, 0, 0, 0, 1} << QStringList{"6", "0", "0", "0", "0", "4"};
    }

    void totals()
    {
        QFETCH(QStringList, loadedRows);
        QFETCH(QList<int>, clicks);
        QFETCH(QStringList, expected);

        auto w = openWindow();
        for (const QString &row : loadedRows) {
            const QStringList cells = row.split(QLatin1Char(';'));
            const int r = w->measurementTable->rowCount();
            w->measurementTable->setRowCount(r + 1);
            for (int c = 0; c < 4; ++c)
                w->measurementTable->setCell(r, c, (cells.at(c)));
        }
        // Puts the current row just past the loaded rows, so all of them lie above it and enter
        // the totals. With no loaded rows this is row 0.
        w->measurementScene->setCurrentRow(loadedRows.size());
        w->countingClicked();
        for (int k = 0; k < clicks.size(); ++k)
            count(*w, k, clicks.at(k));
        QCOMPARE(CountingFormTexts::counters(*w), expected);
        QList<int> numbers;
        for (const QString &text : expected)
            numbers << text.toInt();
        QCOMPARE(storedTotals(*w), numbers);

        // Undo takes the newest count back.
        w->undoButtonClicked();
        // Finds the last category that was clicked, which holds the newest mark. The search runs
        // from the back: for {3, 0, 0, 0, 0, 2} it stops after 0 steps, giving 6 - 1 - 0 = 5. A
        // data row without any click would give -1, so each row needs at least one.
        const int last = clicks.size() - 1 - int(std::find_if(clicks.crbegin(), clicks.crend(),
                                                               [](int n) { return n > 0; }) - clicks.crbegin());
        // Only the clicked share shrinks: with loaded rows, F goes from 4 to 3 and the loaded 3
        // stays.
        numbers[last] -= 1;
        QCOMPARE(storedTotals(*w), numbers);
        QCOMPARE(CountingFormTexts::counters(*w).at(last), QString::number(numbers.at(last)));
    }

    void categoryNames_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("firstRow");

        QTest::newRow("stored names")
            << QVariantMap{{"Brelvanta/Category/0", "Normal"},   {"Brelvanta/Category/1", "Tortuous"},
                           {"Brelvanta/Category/2", "Enlarged"}, {"Brelvanta/Category/3", "Giant"},
                           {"Brelvanta/Category/4", "Bleeding"}, {"Brelvanta/Category/5", "Avascular"}}
            << QStringList{"Normal", "Tortuous", "Enlarged", "Giant", "Bleeding", "Avascular"}
            << "Normal Objects 1 pcs";
        QTest::newRow("missing and empty names keep the default")
            << QVariantMap{{"Brelvanta/Category/0", ""}, {"Brelvanta/Category/2", "Giant"}}
            << QStringList{"A", "B", "Giant", "D", "E", "F"} << "A Objects 1 pcs";
        // The label shows the stored word as it is, while the table row falls back to the letter
        // A.
        QTest::newRow("the word Category counts under the default letter")
            << QVariantMap{{"Brelvanta/Category/0", "Category"}}
            << QStringList{"Category", "B", "C", "D", "E", "F"} << "A Objects 1 pcs";
        QTest::newRow("markup is shown as text")
            << QVariantMap{{"Brelvanta/Category/0", "<b>X</b>"}}
            << QStringList{"<b>X</b>", "B", "C", "D", "E", "F"} << "<b>X</b> Objects 1 pcs";
    }

    void categoryNames()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QStringList, labels);
        QFETCH(QString, firstRow);

        store(settings);
        auto w = openWindow();
        w->countingClicked();
        QCOMPARE(CountingFormTexts::labels(*w), labels);
        // By default a QLabel detects markup and would draw "<b>X</b>" as a bold X, so the format
        // has to be set to plain text.
        QCOMPARE(w->countingForm->cataLabel->textFormat(), Qt::PlainText);
        count(*w, 0, 1);
        // value(0) yields an empty string when the table has no row, so a missing count fails the
        // comparison instead of reading out of range.
        QCOMPARE(tableText(w->measurementTable).value(0), firstRow);
    }

    void storedCounts_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("picture with a table") << true << QStringList{"1", "0", "0", "0", "0", "2"};
        QTest::newRow("picture without") << false << QStringList{"0", "0", "0", "0", "0", "0"};
    }

    // The same three clicks are made in both rows; only the flag for a loaded table decides
    // whether the counts or zeros are written.
    void storedCounts()
    {
        QFETCH(bool, loaded);
        QFETCH(QStringList, expected);

        auto w = openWindow();
        w->countingClicked();
        count(*w, 0, 1);
        count(*w, 5, 2);
        w->pictureTableLoaded = loaded;
        w->saveCapillaryValues();
        SettingsFile settings;
        QCOMPARE(settings.value(QStringLiteral("CapValues/Switch")).toBool(), loaded);
        QStringList values;
        // Read as text on purpose: a key that was not written gives an empty string, not "0", so
        // the zeros must really be stored.
        for (int k = 0; k < 6; ++k)
            values << settings.value(QStringLiteral("CapValues/CapillaryObject%1").arg(k)).toString();
        QCOMPARE(values, expected);
    }

    // A reopened picture's counts go on from the stored ones from the first
    // new mark on, whichever names the counting window showed before.
    void countsGoOnFromAReopenedPicture_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::addColumn<QString>("name");
        QTest::newRow("default names") << QVariantMap{} << "A";
        QTest::newRow("stored names") << QVariantMap{{"Brelvanta/Category/0", "Normal"}} << "Normal";
    }

    // The picture carries its table as text entries: a flag, the row count, and one entry per cell
    // keyed by row and column, so "02" holds the 15 of row 0. The image is handed over in memory.
    void countsGoOnFromAReopenedPicture()
    {
        QFETCH(QVariantMap, settings);
        QFETCH(QString, name);
        store(settings);
        auto w = openWindow();
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        const QStringList cells{name, "Objects", "15", "pcs"};
        picture.setText(QStringLiteral("SaveFlag"), QStringLiteral("1"));
        picture.setText(QStringLiteral("rowCount"), QStringLiteral("1"));
        for (int c = 0; c < 4; ++c)
            picture.setText(QStringLiteral("0%1").arg(c), cells.at(c));
        w->pictureDocument->readTable(picture, m_env->root() + QStringLiteral("/stored.png"), nullptr,
                                      *w->measurementTable);
        QCOMPARE(tableText(w->measurementTable).value(0), name + " Objects 15 pcs");

        w->countingClicked();
        count(*w, 0, 3);
        QStringList labels;
        for (QGraphicsItem *item : w->measurementScene->items())
            if (auto *counting = dynamic_cast<BrelvantaColorCounting *>(item))
                labels << counting->labelTexts();
        const QString letter = name.left(1);
        // Numbering goes on from the stored 15, so three marks get 16, 17 and 18. The label uses
        // just the first letter of the name: "Normal" gives N16.
        QCOMPARE(labels, (QStringList{letter + "16", letter + "17", letter + "18"}));
        // The total goes on too.
        QCOMPARE(storedTotals(*w).value(0), 18);
    }

    // Every digit of a count is on screen, up to five digits.
    void countersShowEveryDigit()
    {
        auto w = openWindow();
        w->countingClicked();
        // The form has its final layout only once it is on screen, and the widths measured below
        // depend on that.
        QVERIFY(QTest::qWaitForWindowExposed(w->countingWindow));
        const QList<QLineEdit *> edits{w->countingForm->NormalEdit,   w->countingForm->TortuousEdit,
                                       w->countingForm->EnlargedEdit, w->countingForm->GiantEdit,
                                       w->countingForm->HemorrhageEdit, w->countingForm->AvascularEdit};
        for (QLineEdit *edit : edits) {
            edit->setText(QStringLiteral("10000"));
            QStyleOptionFrame frame;
            // Rebuilds the style option the field is drawn with, so that the style itself says how
            // much width its frame leaves for text. A field without a frame counts a line width of
            // 0.
            frame.initFrom(edit);
            frame.rect = edit->rect();
            frame.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            const QMargins margins = edit->textMargins();
            // The line edit keeps 2 pixels clear on either side of its text.
            const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).width()
                             - margins.left() - margins.right() - 4;
            QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) <= room, qPrintable(edit->objectName()));
            // right() is the last pixel inside the field, so it must stay below the window's width
            // or the field would be cut off at the edge.
            QVERIFY(edit->geometry().right() < w->countingWindow->width());
        }
    }

    void selectModeUnchecksTheCategories()
    {
        auto w = openWindow();
        w->countingClicked();
        w->countingButtons->button(3)->setChecked(true);
        w->changeCursor(true);
        QCOMPARE(w->countingButtons->checkedId(), -1);
        // An exclusive group does not let its checked button be unchecked directly, so clearing
        // the choice may have lifted that rule. It must hold again afterwards, or two categories
        // could be checked at once.
        QVERIFY(w->countingButtons->exclusive());
    }
};

// Supplies main with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCounting)
#include "tst_counting.moc"
