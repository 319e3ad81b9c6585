/*
 * Drives a FocusStackingWidget through clicks, key presses, context-menu events and direct
 * addImage calls, then checks its list, message label, progress bar and signals. Qt Test calls
 * init and cleanup around each test row, so every row gets a fresh environment, prompt, temporary
 * folder and shown window. Pictures are written to that folder and reach the window through
 * addImage or a file choice queued in the prompt. Reading and stacking finish asynchronously, so
 * the tests wait with checked() or stacked() before comparing final state.
 */
#include "FakePrompt.h"
#include "FocusBandStack.h"
#include "JpegFixture.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "formats/PictureLoading.h"
#include "imaging/FocusStacking.h"
#include "imaging/ImageEditing.h"
#include "library/FocusStackingWidget.h"
#include "platform/SettingsFile.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <opencv2/imgcodecs.hpp>

#include <memory>

// The focus-stacking window as the user drives it.
class TestFocusStackingWidget : public QObject
{
    Q_OBJECT

private:
    // All four are rebuilt by init for every test row. The window is declared last and reset
    // first, so the folder, prompt and environment are still there while it is being destroyed.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<FocusStackingWidget> m_window;

    // The trailing slash lets a file name be appended directly, and the resulting string is
    // compared as it stands with the entries of pictures().
    QString folder() const { return m_files->path() + QLatin1Char('/'); }

    // Returns the full path of the new file. An empty matrix is the signal to write plain text
    // under a picture's name, which gives a file that exists but cannot be decoded.
    QString write(const QString &name, const cv::Mat &picture)
    {
        const QString path = folder() + name;
        if (picture.empty()) {
            QFile garbage(path);
            garbage.open(QIODevice::WriteOnly);
            garbage.write("no picture here");
        } else {
            // imwrite picks the encoder from the suffix, so the name alone decides between PNG,
            // JPEG and TIFF.
            cv::imwrite(QFile::encodeName(path).toStdString(), picture);
        }
        return path;
    }

    // cv::Size takes width first, so the default picture is 64 wide and 48 high. The tests vary
    // the seed from file to file.
    static cv::Mat colour(int seed, cv::Size size = cv::Size(64, 48))
    {
        return FocusBandStack::scene(size, uint64_t(seed));
    }

    void click(QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Every chosen picture read and checked.
    bool checked()
    {
        // qWaitFor keeps processing events until the condition holds, and returns false after 60
        // seconds, so a read that never ends fails the caller's QVERIFY instead of hanging.
        return QTest::qWaitFor([this] { return !m_window->checkingPictures(); }, 60000);
    }

    // Returns at once when no run is going, so it also serves tests where the run is declined.
    bool stacked()
    {
        return QTest::qWaitFor([this] { return !m_window->stacking(); }, 120000);
    }

    // A JPEG of 2,080 scans, whose decode the reader stops past its bound
    // after a while.
    QString manyScans(const QString &name)
    {
        const QString path = folder() + name;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(JpegFixture::slowToRead());
        return path;
    }

    // Samples the centre pixel of the item's icon. A missing icon gives an invalid QColor, which
    // differs from every colour the tests expect.
    static QColor iconColour(const QListWidgetItem *item)
    {
        const QImage icon = item->icon().pixmap(QSize(64, 64)).toImage();
        return icon.isNull() ? QColor() : icon.pixelColor(icon.width() / 2, icon.height() / 2);
    }

    QString plain(const QString &name, const QColor &colour)
    {
        // The matrix constructor takes rows before columns, so 48, 64 is a picture 64 wide. OpenCV
        // stores channels as blue, green, red, hence the reversed order of the components.
        return write(name, cv::Mat(48, 64, CV_8UC3, cv::Scalar(colour.blue(), colour.green(), colour.red())));
    }

private slots:
    // Qt Test runs this once before the first test, and so before init builds any window.
    void initTestCase()
    {
        initBrelvantaResources();
    }

    void init()
    {
        // The environment and the prompt are in place before the window is constructed, so nothing
        // the window does while being built runs without them.
        m_env = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_files = std::make_unique<QTemporaryDir>();
        m_window = std::make_unique<FocusStackingWidget>();
        m_window->show();
        // Later tests send mouse and key events by position, which needs a window that is really
        // on screen with its list laid out. A failure here skips the test row.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // Reverse of the order in init. A test may already have reset the window itself; resetting
        // an empty pointer does nothing.
        m_window.reset();
        m_files.reset();
        m_prompt.reset();
        m_env.reset();
    }

    // Each row gives two files to add, then the expected count, message and label style. Skipped
    // files, such as a duplicate, a capital suffix or a missing file, leave the message empty and
    // green; a wrong size or an undecodable file turns it red.
    void addImageAdmitsOnlyFittingPictures_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("style");
        QTest::newRow("two of one size") << "a.png" << "b.png" << 2 << "" << "color:green;";
        QTest::newRow("the same picture again") << "a.png" << "a.png" << 1 << "" << "color:green;";
        QTest::newRow("capital suffix is skipped") << "a.png" << "b.JPG" << 1 << "" << "color:green;";
        QTest::newRow("tiff") << "a.png" << "b.tiff" << 2 << "" << "color:green;";
        QTest::newRow("grey jpeg") << "a.png" << "grey.jpg" << 2 << "" << "color:green;";
        QTest::newRow("missing file") << "a.png" << "gone.png" << 1 << "" << "color:green;";
        QTest::newRow("other size") << "a.png" << "small.png" << 1 << "Images should have same Size!"
                                    << "color:red;";
        // A picture the reader refuses says the reader's reason.
        QTest::newRow("undecodable after one") << "a.png" << "broken.png" << 1 << "\"broken.png\" cannot be stacked: "
                                               << "color:red;";
        QTest::newRow("undecodable first") << "broken.png" << "" << 0 << "\"broken.png\" cannot be stacked: "
                                           << "color:red;";
    }

    void addImageAdmitsOnlyFittingPictures()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, listed);
        QFETCH(QString, message);
        QFETCH(QString, style);
        write(QStringLiteral("a.png"), colour(1));
        write(QStringLiteral("b.png"), colour(2));
        write(QStringLiteral("b.JPG"), colour(3));
        write(QStringLiteral("b.tiff"), colour(4));
        cv::Mat grey(48, 64, CV_8UC1, cv::Scalar(100));
        write(QStringLiteral("grey.jpg"), grey);
        // Same width as a.png but 40 high instead of 48, so a difference in one dimension is
        // enough for refusal.
        write(QStringLiteral("small.png"), colour(5, cv::Size(64, 40)));
        write(QStringLiteral("broken.png"), cv::Mat());

        m_window->addImage(folder(), first);
        // An empty second name means the row adds one file only.
        if (!second.isEmpty())
            m_window->addImage(folder(), second);
        QVERIFY(checked());
        QCOMPARE(m_window->pictures().size(), listed);
        QCOMPARE(m_window->pictureView->count(), listed);
        const QString text = m_window->messageLabel->text();
        // A row without a message demands an empty label. Otherwise only the beginning is
        // compared, because the reader's own reason follows the colon and its wording is not fixed
        // here.
        QVERIFY2(message.isEmpty() ? text.isEmpty() : text.startsWith(message), qPrintable(text));
        QCOMPARE(m_window->messageLabel->styleSheet(), style);
    }

    void refusesTheFortyFirstPicture()
    {
        // Indices 0 to 40 make 41 pictures of one size, so only the count can be the ground for
        // refusing one.
        for (int i = 0; i < 41; ++i)
            write(QStringLiteral("p%1.png").arg(i), colour(i, cv::Size(16, 12)));
        for (int i = 0; i < 41; ++i)
            m_window->addImage(folder(), QStringLiteral("p%1.png").arg(i));
        QVERIFY(checked());
        QCOMPARE(m_window->pictures().size(), 40);
        QCOMPARE(m_window->messageLabel->text(), QStringLiteral("Can add a Maximum of 40 Images!"));
        QCOMPARE(m_window->messageLabel->styleSheet(), QStringLiteral("color:red;"));
    }

    // Stacks three frames of one scene and checks the emitted picture for size and for sharpness
    // band by band.
    void manualRunStacksTheListedPictures()
    {
        const cv::Mat scene = FocusBandStack::scene(cv::Size(240, 300), 9);
        const std::vector<cv::Mat> frames = FocusBandStack::frames(scene, 3);
        for (int k = 0; k < 3; ++k) {
            write(QStringLiteral("f%1.png").arg(k), frames[size_t(k)]);
            m_window->addImage(folder(), QStringLiteral("f%1.png").arg(k));
        }
        QVERIFY(checked());
        QImage received;
        // The signal hands over a reference, so the picture is copied into a local that remains
        // valid after the emission has ended.
        connect(m_window.get(), &FocusStackingWidget::focusStackedImage, this,
                [&received](QImage &picture) { received = picture; });
        click(m_window->manualButton);
        QVERIFY(stacked());

        QCOMPARE(m_window->messageLabel->text(), QStringLiteral("Processed!!!"));
        QCOMPARE(m_window->progressBar->value(), 100);
        QVERIFY(!received.isNull());
        QCOMPARE(received.size(), QSize(240, 300));
        const cv::Mat result = ImageEditing::QImage2Mat(received, true);
        for (int k = 0; k < 3; ++k) {
            const cv::Rect band = FocusBandStack::band(scene.size(), 3, k, 20);
            // In band k the result is measured against frame k and must keep at least 90 percent
            // of its sharpness. If the frame measured 50 there, the result would need 45 or more.
            QVERIFY(FocusBandStack::sharpness(result, band) >= 0.9 * FocusBandStack::sharpness(frames[size_t(k)], band));
        }
    }

    void manualRunThatCannotRunSaysWhy_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<bool>("removeOne");
        QTest::addColumn<QString>("message");
        QTest::newRow("one picture") << 1 << false << "Select a minimum of 2 images!!";
        QTest::newRow("a picture vanished") << 3 << true << "Failed to Process. Check Images!!";
    }

    // Covers a run declined for too few pictures and one that fails while reading. Both must end
    // with a red message, the bar at 0 and no emitted result.
    void manualRunThatCannotRunSaysWhy()
    {
        QFETCH(int, pictures);
        QFETCH(bool, removeOne);
        QFETCH(QString, message);
        for (int k = 0; k < pictures; ++k) {
            write(QStringLiteral("f%1.png").arg(k), colour(k));
            m_window->addImage(folder(), QStringLiteral("f%1.png").arg(k));
        }
        QVERIFY(checked());
        // The file goes only after the check has passed, so f1.png is still listed and the failure
        // shows up in the run itself, not when the picture is added.
        if (removeOne)
            QVERIFY(QFile::remove(folder() + QStringLiteral("f1.png")));
        int stacked = 0;
        connect(m_window.get(), &FocusStackingWidget::focusStackedImage, this, [&stacked](QImage &) { ++stacked; });
        click(m_window->manualButton);
        // The local counter hides the method of the same name, so the call needs this->.
        QVERIFY(this->stacked());
        QCOMPARE(m_window->messageLabel->text(), message);
        QCOMPARE(m_window->messageLabel->styleSheet(), QStringLiteral("color:red;"));
        QCOMPARE(m_window->progressBar->value(), 0);
        QCOMPARE(stacked, 0);
    }

    // One choice of 47 files holds an undecodable one, one of another size and 45 that fit; the
    // first 40 fitting ones stay, in the order chosen.
    void folderButtonKeepsFortyOfOneSize()
    {
        QStringList chosen;
        chosen << write(QStringLiteral("broken.png"), cv::Mat());
        for (int i = 0; i < 45; ++i)
            chosen << write(QStringLiteral("p%1.png").arg(i), colour(i, cv::Size(16, 12)));
        // Index 3 puts odd.png after broken.png, p0.png and p1.png. By then p0.png has set the
        // size at 16 by 12, so the 12 by 16 picture does not fit.
        chosen.insert(3, write(QStringLiteral("odd.png"), colour(99, cv::Size(12, 16))));
        // One queue entry answers one file dialog; several chosen files are joined by newlines
        // within it.
        m_prompt->files.enqueue(chosen.join(QLatin1Char('\n')));
        click(m_window->folderButton);
        QVERIFY(checked());

        // With no folder remembered yet in this fresh environment, the dialog opens at the home
        // folder.
        QCOMPARE(m_prompt->fileDialogFolders, QStringList{m_env->home()});
        QCOMPARE(m_window->pictures().size(), 40);
        QCOMPARE(m_window->pictures().first(), folder() + QStringLiteral("p0.png"));
        QCOMPARE(m_window->pictures().last(), folder() + QStringLiteral("p39.png"));
        QVERIFY(!m_window->pictures().contains(folder() + QStringLiteral("odd.png")));
        // The final message is the black notice about the limit, not the red refusal of broken.png
        // or odd.png met on the way.
        QCOMPARE(m_window->messageLabel->text(), QStringLiteral("Only the first 40 Images are stored!!"));
        QCOMPARE(m_window->messageLabel->styleSheet(), QStringLiteral("color:black;"));
        // The setting holds the full path of the first picture kept, not a bare folder and not the
        // path of broken.png, which was chosen first but refused.
        QCOMPARE(SettingsFile().value(QStringLiteral("FocusStackingFolder")).toString(),
                 folder() + QStringLiteral("p0.png"));

        // Cancelling with pictures listed changes nothing.
        click(m_window->folderButton);
        QCOMPARE(m_window->pictures().size(), 40);
    }

    void viewCommands()
    {
        for (int k = 0; k < 3; ++k) {
            write(QStringLiteral("f%1.png").arg(k), colour(k));
            m_window->addImage(folder(), QStringLiteral("f%1.png").arg(k));
        }
        QVERIFY(checked());
        QSignalSpy shown(m_window.get(), &FocusStackingWidget::showFocusImage);
        QWidget *viewport = m_window->pictureView->viewport();
        // visualItemRect is in viewport coordinates, so the same point serves for the click and
        // for the context-menu event, both of which go to the viewport.
        const QPoint second = m_window->pictureView->visualItemRect(m_window->pictureView->item(1)).center();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, second);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.last().at(0).toString(), folder() + QStringLiteral("f1.png"));

        // An arrow key shows the current picture again and keeps it current.
        m_window->pictureView->setFocus();
        QTest::keyClick(m_window->pictureView, Qt::Key_Down);
        QCOMPARE(shown.size(), 2);
        // A plain list would have moved from row 1 to row 2 on the Down key.
        QCOMPARE(m_window->pictureView->currentRow(), 1);

        // The context menu request removes the picture under the pointer.
        m_window->progressBar->setValue(50);
        QContextMenuEvent onSecond(QContextMenuEvent::Mouse, second);
        QApplication::sendEvent(viewport, &onSecond);
        QCOMPARE(m_window->pictures(), QStringList({folder() + "f0.png", folder() + "f2.png"}));
        // Removing a picture also clears the progress left by an earlier run, set to 50 above to
        // make the reset visible.
        QCOMPARE(m_window->progressBar->value(), 0);
        // Three pixels from the right edge, near the top, lies beside the items, so the request
        // finds no picture and both remaining ones stay.
        QContextMenuEvent onNothing(QContextMenuEvent::Mouse, QPoint(viewport->width() - 3, 5));
        QApplication::sendEvent(viewport, &onNothing);
        QCOMPARE(m_window->pictures().size(), 2);

        QSignalSpy play(m_window.get(), &FocusStackingWidget::checkPlay);
        click(m_window->clearButton);
        QCOMPARE(play.size(), 1);
        QVERIFY(m_window->pictures().isEmpty());
        QCOMPARE(m_window->pictureView->count(), 0);
    }
    // A chosen picture of many scans is read beside the window: the window
    // answers while it is read; then the read ends in the reader's refusal,
    // is replaced by a newer choice, or goes with the closed window.
    void slowPictureLeavesTheWindowAnswering_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("read to its end") << "end";
        QTest::newRow("newer choice") << "newer";
        QTest::newRow("window closed") << "close";
    }

    void slowPictureLeavesTheWindowAnswering()
    {
        QFETCH(QString, then);
        const QString slow = manyScans(QStringLiteral("scans.jpg"));
        const QString other = plain(QStringLiteral("b.png"), Qt::green);
        m_prompt->files.enqueue(slow);
        click(m_window->folderButton);
        QVERIFY(m_window->checkingPictures());
        // The loading object is found as a child of the window while it reads. QPointer turns null
        // when the object is destroyed, which lets the later branches observe its end.
        const QPointer<PictureLoading> first = m_window->findChild<PictureLoading *>();
        QVERIFY(first);
        bool answered = false;
        bool whileReading = false;
        // A zero timer fires only when the event loop turns. It records whether the read was still
        // going at that moment, which would be false if the window had blocked until the read
        // ended.
        QTimer::singleShot(0, m_window.get(), [&] {
            answered = true;
            whileReading = m_window->checkingPictures();
        });
        QTRY_VERIFY(answered);
        QVERIFY(whileReading);
        QVERIFY(m_window->pictures().isEmpty());

        if (then == QLatin1String("end")) {
            QVERIFY(checked());
            const QString text = m_window->messageLabel->text();
            QVERIFY2(text.startsWith(QStringLiteral("\"scans.jpg\" cannot be stacked: ")) && text.contains("scans"),
                     qPrintable(text));
            QCOMPARE(m_window->messageLabel->styleSheet(), QStringLiteral("color:red;"));
            QVERIFY(m_window->pictures().isEmpty());
            QCOMPARE(m_window->pictureView->count(), 0);
        } else if (then == QLatin1String("newer")) {
            m_prompt->files.enqueue(other);
            click(m_window->folderButton);
            QVERIFY(checked());
            // The superseded loading must disappear, and the checks below show that neither its
            // picture nor its refusal reaches the list or the label.
            QTRY_VERIFY(!first);
            QCOMPARE(m_window->pictures(), QStringList{other});
            QCOMPARE(iconColour(m_window->pictureView->item(0)), QColor(Qt::green));
            QVERIFY2(!m_window->messageLabel->text().contains(QStringLiteral("scans")),
                     qPrintable(m_window->messageLabel->text()));
        } else {
            m_window->close();
            m_window.reset();
            // A QObject deletes its children, so a loading still owned by the window would be null
            // here. It must have been detached on closing, and then delete itself once its read
            // ends.
            QVERIFY(first);
            QTRY_VERIFY_WITH_TIMEOUT(!first, 10000);
        }
        // Whichever way the read ended, the prompt recorded no message; the refusal appears in the
        // label alone.
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // Pictures are listed in the order chosen, each with its own icon,
    // also when one is removed while another is still being read.
    void iconsStayOnTheirPictures()
    {
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        QStringList chosen;
        for (int k = 0; k < 3; ++k)
            chosen << plain(QStringLiteral("f%1.png").arg(k), colours[k]);
        m_prompt->files.enqueue(chosen.join('\n'));
        click(m_window->folderButton);
        QVERIFY(checked());
        QCOMPARE(m_window->pictures(), chosen);

        // f1 removed through the context menu while f3 is still being read.
        m_window->addImage(folder(), QFileInfo(plain(QStringLiteral("f3.png"), colours[3])).fileName());
        // addImage returns before the read is done, and sendEvent below delivers directly without
        // turning the event loop, so the removal falls within the read of f3.png.
        QVERIFY(m_window->checkingPictures());
        QWidget *viewport = m_window->pictureView->viewport();
        QContextMenuEvent onSecond(QContextMenuEvent::Mouse,
                                   m_window->pictureView->visualItemRect(m_window->pictureView->item(1)).center());
        QApplication::sendEvent(viewport, &onSecond);
        QVERIFY(checked());
        QCOMPARE(m_window->pictures(), QStringList({chosen[0], chosen[2], folder() + "f3.png"}));
        QCOMPARE(m_window->pictureView->count(), 3);
        // After f1 goes, the rows are red, blue and yellow. An icon placed by the row expected
        // when f3 was added, row 3, would miss, because f3 now sits in row 2.
        const QColor shown[] = {colours[0], colours[2], colours[3]};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(m_window->pictureView->item(row)->text(), QFileInfo(m_window->pictures().at(row)).fileName());
            QCOMPARE(iconColour(m_window->pictureView->item(row)), shown[row]);
        }
    }

    // The manual run reads and stacks beside the window, which answers
    // meanwhile and starts no second run; closing the window ends the run
    // without waiting for it.
    void manualRunLeavesTheWindowAnswering_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("run to its end") << false;
        QTest::newRow("window closed") << true;
    }

    void manualRunLeavesTheWindowAnswering()
    {
        QFETCH(bool, close);
        // The run must still be going when the zero timer fires below. Small frames could be
        // finished by then, and whileStacking would be false.
        const cv::Mat scene = FocusBandStack::scene(cv::Size(1600, 1200), 7);
        const std::vector<cv::Mat> frames = FocusBandStack::frames(scene, 4);
        QStringList chosen;
        for (int k = 0; k < 4; ++k)
            chosen << write(QStringLiteral("f%1.png").arg(k), frames[size_t(k)]);
        m_prompt->files.enqueue(chosen.join('\n'));
        click(m_window->folderButton);
        QVERIFY(checked());
        QCOMPARE(m_window->pictures(), chosen);
        int results = 0;
        connect(m_window.get(), &FocusStackingWidget::focusStackedImage, this, [&results](QImage &) { ++results; });

        click(m_window->manualButton);
        // The click is handled synchronously, so the busy state, the message, the bar at 50 and
        // the disabled buttons can be checked at once, without waiting.
        QVERIFY(m_window->stacking());
        QCOMPARE(m_window->messageLabel->text(), QStringLiteral("Processing...."));
        QCOMPARE(m_window->progressBar->value(), 50);
        for (QPushButton *button : {m_window->manualButton, m_window->autoButton, m_window->clearButton,
                                    m_window->folderButton})
            QVERIFY(!button->isEnabled());
        bool answered = false;
        bool whileStacking = false;
        QTimer::singleShot(0, m_window.get(), [&] {
            answered = true;
            whileStacking = m_window->stacking();
        });
        QTRY_VERIFY(answered);
        QVERIFY(whileStacking);
        // The button is disabled now, so this click must have no effect; the count of exactly one
        // result further down confirms it.
        click(m_window->manualButton);

        if (!close) {
            QVERIFY(stacked());
            QCOMPARE(results, 1);
            QCOMPARE(m_window->messageLabel->text(), QStringLiteral("Processed!!!"));
            QCOMPARE(m_window->progressBar->value(), 100);
            QVERIFY(m_window->manualButton->isEnabled());
            QVERIFY(m_window->folderButton->isEnabled());
            QVERIFY(m_window->clearButton->isEnabled());
            // Auto is back as it was before the run.
            QVERIFY(m_window->autoButton->isEnabled());
        } else {
            m_window->close();
            m_window.reset();
            // The run outlives the window on the global thread pool. Waiting for the pool here
            // makes sure the run is over before the results and the store folder are checked.
            QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
            QCOMPARE(results, 0);
        }
        // However the run ended, finished or abandoned, it must leave no files behind in the store
        // folder.
        QVERIFY(QDir(FocusStacking::defaultStoreFolder()).entryList(QDir::Files).isEmpty());
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included after it because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestFocusStackingWidget)
#include "tst_focusstackingwidget.moc"
