/*
 * Runs the real main window with simulated mouse and key input and checks that its measurement
 * scene and its undo, redo and clear commands act on one another. A new environment, prompt and
 * window are built before each test and taken down in reverse order after it. The command tests
 * start from a still picture with two lines drawn on it. A FakePrompt supplies the answers to
 * message boxes and records what was asked.
 */
#include "FakePrompt.h"
#include "SceneInput.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "capture/BrelvantaLiveScene.h"
#include "items/BrelvantaMeasurementsSegment.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/SceneHost.h"
#include "window/MainWindowCameraControls.h"

#include <QTest>
#include <memory>

// The main window with the real scene classes: its measurement scene reaches
// the window's undo, redo and clear commands, and they reach the scene.
class TestSceneWiring : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<MainWindowCameraControls> m_window;
    // Not owned: init() takes it from the new window, which is its parent, so it must not be used
    // once cleanup() has reset m_window.
    BrelvantaMeasurementsHandler *m_scene = nullptr;

    // A still picture on display with two distance lines drawn on it.
    void measureTwoLines()
    {
        QPixmap picture(800, 600);
        picture.fill(Qt::darkGray);
        m_scene->addPixmap(picture);
        m_scene->setSceneRect(0, 0, 800, 600);
        m_window->currentScene = m_scene;
        m_window->imageMode = 2;
        for (int y : {100, 200}) {
            // Set again for the second line, so that its drag does not depend on the tool the
            // first one leaves selected.
            m_window->sceneData.currentTool = SIMPLE_LINE_ACTION;
            SceneInput::drag(m_scene, QPointF(100, y), QPointF(400, y));
        }
        QCOMPARE(m_scene->itemList.size(), 2);
    }

    int visibleItems() const
    {
        int n = 0;
        for (BrelvantaMeasurementsSegment *item : m_scene->itemList)
            n += item->isVisible() ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_window = std::make_unique<MainWindowCameraControls>();
        m_scene = m_window->measurementScene;
    }

    void cleanup()
    {
        m_window.reset();
        m_prompt.reset();
        m_env.reset();
    }

    void realScenes()
    {
        QVERIFY(m_scene);
        QCOMPARE(m_scene->parent(), m_window.get());
        // Compared by address: the scene has to work on the window's own data, not on a copy, or
        // the tool and the saved flag that these tests set through the window would not reach it.
        QCOMPARE(m_scene->sceneData, &m_window->sceneData);
        QVERIFY(m_scene->sceneHost());
        QVERIFY(m_window->imageView->adjustmentDialog);
        QCOMPARE(m_window->imageView->scene(), static_cast<QGraphicsScene *>(m_scene));
        QCOMPARE(m_window->liveScene->sceneData, &m_window->sceneData);
        QCOMPARE(m_window->sceneData.title, QStringLiteral("Untitled"));
    }

    void undoAndRedoCommands()
    {
        measureTwoLines();
        m_window->undoButtonClicked();
        QCOMPARE(visibleItems(), 1);
        m_window->redoButtonClicked();
        QCOMPARE(visibleItems(), 2);
        // Only on a still picture.
        m_window->imageMode = 0;
        // With imageMode 0 the same command must do nothing: the count stays at the 2 that the
        // redo brought back.
        m_window->undoButtonClicked();
        QCOMPARE(visibleItems(), 2);
    }

    void clearCommand_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("itemsLeft");
        QTest::newRow("unsaved, Ok") << false << int(QMessageBox::Ok) << true << 0;
        QTest::newRow("unsaved, Cancel") << false << int(QMessageBox::Cancel) << true << 2;
        // Saved measurements are in a file: they go without a question.
        QTest::newRow("saved: cleared without a question") << true << int(QMessageBox::Ok) << false << 0;
    }

    void clearCommand()
    {
        QFETCH(bool, saved);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(int, itemsLeft);
        measureTwoLines();
        // Drawing itself must have cleared the flag; this has to be checked here, as the next line
        // overwrites it with the row's value.
        QVERIFY(!m_window->sceneData.saved);
        m_window->sceneData.saved = saved;
        m_prompt->buttons << QMessageBox::StandardButton(answer);

        // Ctrl+Delete on the scene is the window's clear command.
        SceneInput::key(m_scene, Qt::Key_Delete, Qt::ControlModifier);

        QCOMPARE(m_prompt->messages.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Clear all"));
            QCOMPARE(m_prompt->messages.first().text,
                     QStringLiteral("Measurements data will be deleted.\nAre you sure you want to continue?"));
        }
        QCOMPARE(m_scene->itemList.size(), itemsLeft);
        // Cancel on unsaved lines is the one row that ends unsaved: false || Cancel == Ok gives
        // false.
        QCOMPARE(m_window->sceneData.saved, saved || answer == QMessageBox::Ok);
    }
};

QTEST_MAIN(TestSceneWiring)
#include "tst_scenewiring.moc"
