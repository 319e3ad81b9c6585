/*
 * Drives the picture browser through its context menu, keys and dialogs, then compares the files
 * left on disk, the messages shown and the signals sent with what each command should give. init()
 * builds a new browser over a temporary folder of known files for each test run, and cleanup()
 * takes it down again. A test first queues its answers in the fake prompt, because menus and
 * dialogs are answered while the command runs; then it gives the command with choose() or key().
 * Commands that make the browser reload are awaited with settle(), picture copies with
 * copyEnded(). The _data functions supply the rows their tests run over.
 */
#include "FakePrompt.h"
#include "FullDisk.h"
#include "HeldDisk.h"
#include "TestEnvironment.h"
#include "ThreadSignalSpy.h"
#include "WatchedDisk.h"

#include "app/BrelvantaResources.h"
#include "library/BrelvantaCopierWorker.h"
#include "library/BrelvantaPicturesLoader.h"
#include "library/FilePaste.h"
#include "library/ImageCommentsWidget.h"
#include "formats/ImageTextKeys.h"
#include "library/PictureComment.h"
#include "library/PictureCopy.h"
#include "library/PicturesWidget.h"
#include "platform/BackgroundJobs.h"
#include "platform/MailHandoff.h"
#include "platform/SettingsFile.h"
#include "widgets/BrelvantaMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An existing file is truncated, and the bytes are on their way out when the local QFile closes at
// the end. A failed QVERIFY in a helper like this one returns from the helper alone: the test is
// marked as failed but goes on with its next line.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing or cannot be opened gives the same empty array as an empty file. Tests
// that must tell the two apart therefore compare the folder listing as well.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are not listed, so checks for leftover temporary files use their own entryList with
// QDir::Hidden. The names come sorted, and expected lists must be written in that order: "a - Copy
// (2).jpg" stands before "a - Copy.jpg", because a space sorts before a dot.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The keys a saved picture carries: its calibration and a two-row table.
const QMap<QString, QString> storedKeys{{"SaveFlag", "1"},
                                        {"Device", "Scope"},
                                        {"Calibration", "0.0125"},
                                        {"Unit", "mm"},
                                        {"Comments", "old comment"},
                                        {"rowCount", "2"},
                                        {"columnCount", "4"},
                                        {"00", "Distance"},
                                        {"01", "Length"},
                                        {"02", "1.25"},
                                        {"03", "mm"}};

// The keys go in through QImage::setText, which Qt's writers store as text chunks in a PNG and as
// comment segments "key: value" in a JPEG. A BMP is written without them.
void writeSavedPicture(const QString &path, const char *format)
{
    // saveACopyOfAPicture relies on this size: it finds 64 x 40 in the copy where a picture of 300
    // x 200 stood before.
    QImage image(64, 40, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    for (auto it = storedKeys.cbegin(); it != storedKeys.cend(); ++it)
        image.setText(it.key(), it.value());
    QVERIFY(image.save(path, format, 95));
}

// The parts of a JPEG (its segments, then its coded data to the end) or of
// a PNG (its chunks), read without the program's own parser; the segments
// or chunks of the keys named are left out.
QList<QByteArray> partsOtherThan(const QByteArray &bytes, const QList<QByteArray> &keys)
{
    // The key is compared together with the character that ends it, a colon in a JPEG comment or a
    // zero byte in a PNG chunk. "Comments: old comment" thus matches the key "Comments", while a
    // longer key that merely begins with the same letters does not.
    const auto named = [&keys](const QByteArray &text, char end) {
        return std::any_of(keys.cbegin(), keys.cend(), [&](const QByteArray &key) {
            return text.startsWith(key + end);
        });
    };
    QList<QByteArray> parts;
    // Reads a big-endian number, as both formats store their lengths: the bytes 0x01 0x2C give 1 *
    // 256 + 44 = 300. It does not check the range, so the loops below first make sure that the
    // length field lies inside the bytes.
    const auto number = [&bytes](int at, int size) {
        quint32 v = 0;
        for (int k = 0; k < size; ++k)
            v = v << 8 | uchar(bytes[at + k]);
        return int(v);
    };
    if (bytes.startsWith("\xFF\xD8")) {
        int at = 2;
        // Marker 0xDA starts the scan. The coded data after it has no length fields to walk by, so
        // the loop stops there, or when fewer than the four bytes of a marker and a length remain.
        while (at + 4 <= bytes.size() && uchar(bytes[at + 1]) != 0xDA) {
            // A JPEG segment's length counts its own two bytes but not the two of the marker. A
            // segment at offset 2 with length 16 therefore ends at 2 + 2 + 16 = 20, where the next
            // marker stands.
            const int end = at + 2 + number(at + 2, 2);
            const QByteArray segment = bytes.mid(at, end - at);
            // 0xFFFE marks a comment segment; its text begins after two bytes of marker and two of
            // length. Segments of other kinds are kept without looking at their contents.
            if (!segment.startsWith("\xFF\xFE") || !named(segment.mid(4), ':'))
                parts << segment;
            at = end;
        }
        // The scan and what follows go in as one part, so encoding the picture again would show up
        // as a difference here.
        parts << bytes.mid(at);
    } else if (bytes.startsWith("\x89PNG")) {
        int at = 8;
        // Twelve bytes are the least a PNG chunk takes: four of length, four of type and four of
        // checksum. The length counts the data alone, so a first chunk with 13 bytes of data runs
        // from 8 to 8 + 12 + 13 = 33.
        while (at + 12 <= bytes.size()) {
            const int end = at + 12 + number(at, 4);
            const QByteArray chunk = bytes.mid(at, end - at);
            // The data begins after the length and the type. The checksum is still at its end,
            // which does no harm, as only the start is compared with the keys.
            const QByteArray body = chunk.mid(8);
            if (!(chunk.mid(4, 4) == "tEXt" || chunk.mid(4, 4) == "zTXt" || chunk.mid(4, 4) == "iTXt")
                || !named(body, '\0'))
                parts << chunk;
            at = end;
        }
    }
    // Bytes that are neither JPEG nor PNG give an empty list. Two such lists would compare equal
    // whatever the files hold, so a caller has to check that the list it compares with is not
    // empty.
    return parts;
}

// Records, with each message, the windows that would cover it: visible,
// kept on top, and not the message itself.
class CoveredPrompt : public FakePrompt
{
public:
    // Holds one entry for each message, in the order the messages came; an empty entry means that
    // no window kept on top was visible at that moment.
    QList<QStringList> coveredBy;
    QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        QStringList above;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            if (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                above << QString::fromLatin1(window->metaObject()->className());
        // Class names rather than pointers are stored, so that a failed comparison prints which
        // window was in the way and the list stays valid after the window is gone.
        coveredBy << above;
        return FakePrompt::message(icon, parent, title, text, buttons, defaultButton);
    }
};

// Takes the place of the mail program: it notes the paths and calls finished before send()
// returns. What the browser does with the result has therefore happened by the time the menu
// command is over, and the test needs no wait. Set answer before the command; it decides between
// HandedOver and Failed.
class FakeMail : public MailHandoff
{
public:
    QList<QStringList> sent;
    bool answer = true;
    void send(const QStringList &paths, Finished finished) override
    {
        sent << paths;
        finished(answer ? HandedOver : Failed);
    }
};

// Stands for the focus-stacking window: what reaches its slots, and its signals.
class FakeStackingWindow : public QWidget
{
    Q_OBJECT

public:
    // Folder and name are joined as they come, so an entry is a full path only if the folder was
    // passed with its closing slash.
    QStringList added;
    QStringList removed;

public slots:
    void addImage(QString folder, QString name) { added << folder + name; }
    void removeFile(QString path) { removed << path; }

signals:
    void focusStackedImage(QImage &image);
    void showFocusImage(QString path);
};

} // namespace

// The file commands of the browser, given as a user gives them: the context
// menu over an item, the keys, the dialogs' buttons.
class TestPictureFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<QTemporaryDir> m_dir;
    // A second folder outside the one being browsed. It starts empty, so what a test finds in it
    // was put there by that test or by the command under test.
    std::unique_ptr<QTemporaryDir> m_other;
    std::unique_ptr<FakePrompt> m_prompt;
    std::unique_ptr<PicturesWidget> m_browser;
    // Paths the browser handed to the desktop opener, in order; init() installs an opener that
    // records them instead of starting a program.
    QStringList m_opened;

    // Counts the loader's done signals, one for each loading pass that has ended. Together with
    // m_passesSeen it is the state that settle() works on.
    std::unique_ptr<ThreadSignalSpy> m_done;
    // How many of the passes counted by m_done earlier calls of settle() have already used up. A
    // larger count in m_done means that a pass has ended which no test step has waited for yet.
    int m_passesSeen = 0;

    // Ends with a slash, so names can be appended directly. m_other->path() has none, and tests
    // add it where they need one.
    QString folder() const { return m_dir->path() + QLatin1Char('/'); }

    // Loads the folder and waits until its pass has ended, so that entry() finds the items. False
    // means the pass did not end within the limit in settle().
    bool show(const QString &shown)
    {
        m_browser->loadPictures(shown);
        return settle();
    }

    // The browser reloads itself after a command; wait for that pass.
    bool settle()
    {
        // A pass that ended before this call counts too, so nothing is missed between a command
        // and the wait for it. Call this only after something that reloads the browser: without a
        // new pass it waits the full ten seconds and returns false.
        if (!QTest::qWaitFor([this] { return m_done->count() > m_passesSeen; }, 10000))
            return false;
        // Takes over the whole count, not just one pass. With 1 seen and 3 counted, the call
        // returns at once and notes 3, and the next call waits for a fourth. Several reloads after
        // one command therefore need a single settle().
        m_passesSeen = m_done->count();
        // The browser's own copy of done() was posted before the spy saw it.
        QCoreApplication::processEvents();
        return true;
    }

    // A picture's Save A Copy runs beside the window: its end, with its message.
    bool copyEnded()
    {
        // Returns at once when no copy is running, also when none was ever started. That a copy
        // took place must be checked by its files or messages.
        return QTest::qWaitFor([this] { return !m_browser->pictureCopyRunning(); }, 10000);
    }

    // The match is on the whole name, and the result is null when the browser has no such item;
    // value(0) allows for the empty list. Reloading may replace the items, so ask again after
    // settle() rather than keep the pointer.
    QListWidgetItem *entry(const QString &name) const
    {
        return m_browser->findItems(name, Qt::MatchExactly).value(0);
    }

    // Clicks the item and opens the context menu over it, choosing an entry
    // (none: the menu is dismissed).
    void choose(const QString &name, const QString &command, bool click = true)
    {
        QListWidgetItem *item = entry(name);
        QVERIFY2(item, qPrintable(name));
        // The item must be in view before its rectangle is taken: visualItemRect gives viewport
        // coordinates, and the click and the menu event below go to that point.
        m_browser->scrollToItem(item);
        const QPoint at = m_browser->visualItemRect(item).center();
        // A plain click reduces the selection to this item. Callers that have built a larger
        // selection pass false, so that the menu command applies to the whole of it.
        if (click)
            QTest::mouseClick(m_browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // Queued before the event is sent, since sendEvent delivers it directly and the menu asks
        // for its answer during that call. With no command nothing is queued, and the menu's
        // entries can still be read from the prompt afterwards.
        if (!command.isEmpty())
            m_prompt->menuChoices.enqueue(command);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_browser->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(m_browser->viewport(), &event);
    }

    void key(const QKeySequence &sequence)
    {
        // The keys go to the browser widget itself, and its current selection decides what they
        // act on.
        m_browser->setFocus();
        QTest::keySequence(m_browser.get(), sequence);
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    // QtTest runs this before every test and every data row, so no row sees files or settings left
    // by another. The order matters: the environment and the fake prompt stand before the browser
    // is built, and the spy needs the browser's loader.
    void init()
    {
        m_environment = std::make_unique<TestEnvironment>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_other = std::make_unique<QTemporaryDir>();
        m_prompt = std::make_unique<FakePrompt>();
        m_browser = std::make_unique<PicturesWidget>();
        // The spy has to exist before the first show() below, or the pass started there would go
        // uncounted and settle() would time out.
        m_done = std::make_unique<ThreadSignalSpy>(m_browser->loader(), &BrelvantaPicturesLoader::done);
        m_passesSeen = 0;
        m_opened.clear();
        m_browser->setDesktopOpener([this](const QString &path) {
            m_opened << path;
            return true;
        });
        // The fixture: a JPEG with a side file, a PNG with a text file of its name, and c.jpg,
        // which holds plain text instead of a picture and has no side file. Tests that list the
        // folder expect exactly these five names beside their own.
        writeSavedPicture(m_dir->filePath("a.jpg"), "JPG");
        writeBytes(m_dir->filePath("a.txt"), "side file of a");
        writeSavedPicture(m_dir->filePath("p.png"), "PNG");
        writeBytes(m_dir->filePath("p.txt"), "side file of p");
        writeBytes(m_dir->filePath("c.jpg"), "another picture");
        // cutMovesAndEndsPaste opens a menu at the point (260, 690), which has to lie inside this
        // size and away from the items.
        m_browser->resize(270, 700);
        m_browser->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_browser.get()));
        QVERIFY(show(folder()));
    }

    // Runs also after a failed test. The chunk hook goes first, because a test that returned early
    // may have left one that refers to its own local variables. The rest is taken down in the
    // reverse of the order in init(), the spy before the browser whose loader it watches.
    void cleanup()
    {
        BrelvantaCopierWorker::setChunkHook({});
        m_done.reset();
        m_browser.reset();
        m_prompt.reset();
        m_other.reset();
        m_dir.reset();
        m_environment.reset();
    }

    // The column "added" lists the names expected in the target folder, those of "existing"
    // included when a row has any. Its first entry must be the pasted picture, since the test
    // compares that file with the source byte for byte.
    void pasteNames_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<bool>("ownFolder");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<int>("pastes");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("own folder") << "a.jpg" << true << QStringList() << 1
                                    << QStringList{"a - Copy.jpg", "a - Copy.txt"};
        QTest::newRow("own folder, twice")
            << "a.jpg" << true << QStringList() << 2
            << QStringList{"a - Copy (2).jpg", "a - Copy (2).txt", "a - Copy.jpg", "a - Copy.txt"};
        QTest::newRow("other folder") << "a.jpg" << false << QStringList() << 1 << QStringList{"a.jpg", "a.txt"};
        // The picture and its comment file take one name together, and a
        // comment file already there never becomes the pasted picture's.
        QTest::newRow("other folder holding the name")
            << "a.jpg" << false << QStringList{"a.jpg"} << 1 << QStringList{"a - Copy.jpg", "a - Copy.txt", "a.jpg"};
        QTest::newRow("other folder holding a comment file of the name")
            << "a.jpg" << false << QStringList{"a.txt"} << 1 << QStringList{"a - Copy.jpg", "a - Copy.txt", "a.txt"};
        QTest::newRow("picture without a comment file, comment file of the name there")
            << "c.jpg" << false << QStringList{"c.txt"} << 1 << QStringList{"c - Copy.jpg", "c.txt"};
        // p.txt has the name of the picture, yet pasting the PNG brings one new file only. The
        // JPEG rows above bring two.
        QTest::newRow("a PNG leaves its side file") << "p.png" << true << QStringList() << 1
                                                    << QStringList{"p - Copy.png"};
    }

    void pasteNames()
    {
        QFETCH(QString, picked);
        QFETCH(bool, ownFolder);
        QFETCH(QStringList, existing);
        QFETCH(int, pastes);
        QFETCH(QStringList, added);
        const QString target = ownFolder ? folder() : m_other->path() + QLatin1Char('/');
        for (const QString &name : existing)
            writeBytes(target + name, "already there");
        // Taken after the files of "existing" are written, so that what the paste adds can be told
        // from what was there.
        const QStringList before = filesIn(target);

        choose(picked, "Copy");
        QVERIFY(m_browser->pasteAvailable());
        if (!ownFolder)
            QVERIFY(show(target));
        // Waiting after each paste lets the next one see the names the last one took; the second
        // paste into the same folder then has to go on to "a - Copy (2)". The clipboard stays
        // filled after pasting a copy, in contrast to a cut.
        for (int i = 0; i < pastes; ++i) {
            key(QKeySequence::Paste);
            QVERIFY(settle());
        }
        // Both lists are reduced to the new names. With a.jpg already in the other folder, the
        // listing loses a.jpg and leaves "a - Copy.jpg" and "a - Copy.txt"; the expected list
        // loses a.jpg in the same way and must be equal.
        QStringList now = filesIn(target);
        for (const QString &name : before)
            now.removeOne(name);
        QStringList expected = added;
        for (const QString &name : existing)
            expected.removeOne(name);
        QCOMPARE(now, expected);
        QCOMPARE(bytesOf(target + added.first()), bytesOf(folder() + picked));
        for (const QString &name : existing)
            QCOMPARE(bytesOf(target + name), QByteArray("already there"));
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // A cut moves the picture with its comment file; into its own folder it changes nothing.
    void cutMovesAndEndsPaste_data()
    {
        QTest::addColumn<bool>("ownFolder");
        QTest::newRow("other folder") << false;
        QTest::newRow("own folder") << true;
    }

    void cutMovesAndEndsPaste()
    {
        QFETCH(bool, ownFolder);
        // Read before the command, since after the move the source is no longer there to compare
        // with.
        const QByteArray picture = bytesOf(folder() + "a.jpg");
        choose("a.jpg", "Cut");
        const QString target = ownFolder ? folder() : m_other->path() + QLatin1Char('/');
        if (!ownFolder)
            QVERIFY(show(target));
        key(QKeySequence::Paste);
        // Pasting a cut back into its own folder is a command without effect, so this row does not
        // wait for a reload; the checks follow the key press directly.
        if (!ownFolder)
            QVERIFY(settle());
        const QStringList others{"c.jpg", "p.png", "p.txt"};
        if (ownFolder) {
            QCOMPARE(filesIn(folder()), (QStringList{"a.jpg", "a.txt"} + others));
        } else {
            QCOMPARE(filesIn(folder()), others);
            QCOMPARE(filesIn(target), (QStringList{"a.jpg", "a.txt"}));
        }
        QCOMPARE(bytesOf(target + "a.jpg"), picture);
        QCOMPARE(bytesOf(target + "a.txt"), QByteArray("side file of a"));
        QVERIFY(m_prompt->messages.isEmpty());
        // A cut can be pasted once: afterwards the clipboard no longer offers anything, in the own
        // folder as well, where no file was moved.
        QVERIFY(!m_browser->pasteAvailable());
        // Over empty space the menu offers only Paste, and not at all now.
        const int menus = m_prompt->menus.size();
        // The point is near the lower right corner of the 270 x 700 window. With nothing to paste
        // no menu may open there, so the number of recorded menus has to stay as it was.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(260, 690), QPoint(260, 690));
        QCoreApplication::sendEvent(m_browser->viewport(), &event);
        QCOMPARE(m_prompt->menus.size(), menus);
    }

    // Cut, like Delete, takes the selection: an item deselected with Ctrl+click stays where it is.
    void cutAndDeleteTakeTheSelection_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("cut") << "cut";
        QTest::newRow("delete") << "delete";
    }

    void cutAndDeleteTakeTheSelection()
    {
        QFETCH(QString, command);
        const auto at = [this](const QString &name) { return m_browser->visualItemRect(entry(name)).center(); };
        // Sets up a state in which the current item and the selection differ: the click selects
        // c.jpg, the first Ctrl+click adds a.jpg, and the second takes it out again but leaves it
        // current. A command that went by the current item would take a.jpg, and the checks
        // further down would fail.
        QTest::mouseClick(m_browser->viewport(), Qt::LeftButton, Qt::NoModifier, at("c.jpg"));
        QTest::mouseClick(m_browser->viewport(), Qt::LeftButton, Qt::ControlModifier, at("a.jpg"));
        QTest::mouseClick(m_browser->viewport(), Qt::LeftButton, Qt::ControlModifier, at("a.jpg"));
        QCOMPARE(m_browser->currentItem(), entry("a.jpg"));
        QVERIFY(!entry("a.jpg")->isSelected());
        if (command == "cut") {
            key(QKeySequence::Cut);
            QCOMPARE(m_browser->clipboardFiles(), QStringList{folder() + "c.jpg"});
            QVERIFY(show(m_other->path() + QLatin1Char('/')));
            key(QKeySequence::Paste);
            QVERIFY(settle());
            QCOMPARE(filesIn(m_other->path()), QStringList{"c.jpg"});
        } else {
            QString question;
            // The prompt calls this with the dialog it would have shown. The text is copied out
            // for the checks below, and the returned button is the user's answer.
            m_prompt->dialogs.enqueue([&question](QDialog &dialog) {
                question = qobject_cast<QMessageBox *>(&dialog)->text();
                return int(QMessageBox::Ok);
            });
            key(QKeySequence::Delete);
            QVERIFY(settle());
            QVERIFY2(question.contains("c.jpg") && !question.contains("a.jpg"), qPrintable(question));
        }
        // Both rows end alike in this folder: c.jpg is gone, and a.jpg is still there with its
        // side file.
        QCOMPARE(filesIn(folder()), (QStringList{"a.jpg", "a.txt", "p.png", "p.txt"}));
    }

    // A file another program writes under the name while the copy runs is kept:
    // the copy takes the next free name, its comment file with it.
    void aFileThatAppearsMeanwhileIsKept_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("appearing");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("video") << "big.avi" << "big.avi" << QStringList{"big - Copy.avi", "big.avi"};
        QTest::newRow("picture") << "a.jpg" << "a.jpg" << QStringList{"a - Copy.jpg", "a - Copy.txt", "a.jpg"};
        QTest::newRow("comment file") << "a.jpg" << "a.txt" << QStringList{"a - Copy.jpg", "a - Copy.txt", "a.txt"};
    }

    void aFileThatAppearsMeanwhileIsKept()
    {
        QFETCH(QString, picked);
        QFETCH(QString, appearing);
        QFETCH(QStringList, files);
        // 3 << 20 is 3,145,728 bytes. The file is written for each row, but only the video row
        // copies it.
        QByteArray video(3 << 20, 'v');
        writeBytes(folder() + "big.avi", video);
        QVERIFY(show(folder()));
        const QString target = m_other->path() + QLatin1Char('/');
        // The hook is called while the copy is under way and makes the rival file once, as later
        // calls find it there. It captures its strings by value, so it does not depend on this
        // function's variables.
        BrelvantaCopierWorker::setChunkHook([target, appearing] {
            QFile other(target + appearing);
            if (!other.exists() && other.open(QIODevice::WriteOnly))
                other.write("another program's file");
        });
        choose(picked, "Copy");
        QVERIFY(show(target));
        key(QKeySequence::Paste);
        QVERIFY(settle());
        BrelvantaCopierWorker::setChunkHook({});
        QCOMPARE(filesIn(target), files);
        QCOMPARE(bytesOf(target + appearing), QByteArray("another program's file"));
        QCOMPARE(bytesOf(target + files.first()), bytesOf(folder() + picked));
        // Hidden entries are counted here too, so a temporary file left by the attempt that lost
        // its name would make the number differ from the expected one.
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), files.size());
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // The paste copies on its own thread: the window answers while it runs,
    // and Cancel stops it and nothing of the copy is left, also while the
    // copy's last bytes go to the disk (the bar at 100 %).
    void pasteRunsAsideAndCancels_data()
    {
        QTest::addColumn<bool>("atTheLastSync");
        QTest::newRow("half-way") << false;
        QTest::newRow("at the last sync") << true;
    }

    // The copy is stopped at a known point by two semaphores: it reports through "reached" and
    // then waits on "release", while the test looks at the window and presses Cancel. The two rows
    // differ in where the stop is, in the chunk hook or just before a sync.
    void pasteRunsAsideAndCancels()
    {
        QFETCH(bool, atTheLastSync);
        writeBytes(folder() + "big.avi", QByteArray(3 << 20, 'v'));
        QVERIFY(show(folder()));
        QSemaphore reached, release;
        const auto hold = [&] {
            reached.release();
            // The wait ends after ten seconds at the latest, so that a check failing in the test
            // does not leave the copying thread blocked for good.
            release.tryAcquire(1, 10000);
        };
        WatchedDisk disk;
        if (atTheLastSync) {
            disk.beforeSync = [&] {
                // Syncs on the window's own thread must pass. Holding one of those would stop the
                // test itself, which is the one to release it.
                if (QThread::currentThread() != QCoreApplication::instance()->thread())
                    hold();
            };
        } else {
            BrelvantaCopierWorker::setChunkHook(hold);
        }
        choose("big.avi", "Copy");
        const QString target = m_other->path() + QLatin1Char('/');
        QVERIFY(show(target));
        key(QKeySequence::Paste);
        QVERIFY(reached.tryAcquire(1, 10000));
        // Held, the copy lets the window work: the progress shows and a menu opens.
        QVERIFY(m_browser->pasteRunning());
        auto *progress = m_browser->findChild<QProgressDialog *>();
        QVERIFY(progress);
        QTRY_VERIFY(progress->isVisible());
        // Tells the two rows apart: before the last sync all the bytes are written and the bar has
        // to reach 100, while in the chunk hook some are still to come.
        if (atTheLastSync)
            QTRY_COMPARE(progress->value(), 100);
        else
            QVERIFY(progress->value() < 100);
        QCOMPARE(m_prompt->messages.size(), 0);
        QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        // One permit frees the call that is waiting; the others let later calls of hold() pass
        // without a stop, however many chunks or syncs still follow.
        release.release(1000);
        QVERIFY(settle());
        // The hook refers to the two semaphores, which are local to this function, so it has to go
        // before the function ends.
        BrelvantaCopierWorker::setChunkHook({});
        QVERIFY(!m_browser->pasteRunning());
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QVERIFY2(m_prompt->messages.first().text.contains("cancelled"), qPrintable(m_prompt->messages.first().text));
        // Neither the video nor a hidden part file may be left in the target folder after Cancel.
        QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!m_browser->findChild<QProgressDialog *>());
    }

    // "Save A Copy" of a picture to a name that was free never replaces a
    // picture another program writes there meanwhile, and says so.
    void saveACopyKeepsAPictureThatAppears()
    {
        const QString target = m_other->path() + QStringLiteral("/new.jpg");
        // Once the copy's bytes are on their way (settings are written unwatched).
        WatchedDisk disk;
        bool copying = false;
        disk.beforeStep = [&copying](qint64, qint64, bool) { copying = true; };
        // The name is still free when the user picks it, so no question about replacing is asked.
        // The rival picture appears between the writing of the bytes and their sync, which is
        // after that decision. Checking exists() keeps a later sync from writing it twice.
        disk.beforeSync = [&target, &copying] {
            QFile other(target);
            if (copying && !other.exists() && other.open(QIODevice::WriteOnly))
                other.write("another program's picture");
        };
        m_prompt->files.enqueue(target);
        choose("a.jpg", "Save A Copy");
        QVERIFY(copyEnded());
        QCOMPARE(m_prompt->messages.size(), 1);
        const QString told = m_prompt->messages.first().text;
        QVERIFY2(told.contains("new.jpg could not be saved") && told.contains("another program saved a file"),
                 qPrintable(told));
        QCOMPARE(bytesOf(target), QByteArray("another program's picture"));
        // The side file new.txt must be missing as well: when the picture cannot take its name,
        // its measurements are not left there alone.
        QCOMPARE(QDir(m_other->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"new.jpg"});
    }

    // A clipboard file removed since it was copied is named, not passed over in silence.
    void aPasteWhoseSourceIsGoneSaysSo()
    {
        choose("c.jpg", "Copy");
        // Removed after Copy, so the clipboard now holds the path of a file that no longer exists.
        QVERIFY(QFile::remove(folder() + "c.jpg"));
        QVERIFY(show(m_other->path() + QLatin1Char('/')));
        key(QKeySequence::Paste);
        QVERIFY(settle());
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY2(m_prompt->messages.first().text.contains("c.jpg"), qPrintable(m_prompt->messages.first().text));
        // After this paste the clipboard is empty, so pressing Paste again does not bring the same
        // message a second time.
        QVERIFY(!m_browser->pasteAvailable());
        QCOMPARE(filesIn(m_other->path()), QStringList());
    }

    // A copy that fails for another reason than a taken name ends the paste with a message.
    void aFailedCopyEndsThePaste()
    {
        choose("a.jpg", "Copy");
        const QString gone = m_other->path() + QStringLiteral("/gone/");
        QVERIFY(QDir().mkpath(gone));
        QVERIFY(show(gone));
        // The folder is shown first and then removed with the browser still in it, so the paste
        // has a target path in which no file can be created.
        QVERIFY(QDir(gone).removeRecursively());
        key(QKeySequence::Paste);
        // Waits for the message instead of a loading pass, as the message is what marks the end
        // here.
        QTRY_COMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.first().text.contains("a.jpg"));
        // A failed paste must not bring the missing folder back by creating its path.
        QVERIFY(!QFileInfo::exists(gone));
    }

    // The first entry of "files" is looked up in the browser at the end of the test, so it has to
    // be the picture under the name it should then have: a.jpg in the refused rows.
    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("refused");
        const QStringList unchanged{"a.jpg", "a.txt", "c.jpg", "p.png", "p.txt"};
        QTest::newRow("new name") << "b" << QStringList{"b.jpg", "b.txt", "c.jpg", "p.png", "p.txt"} << false;
        // The picture's own suffix is put after whatever is typed. "b.png" therefore gives
        // b.png.jpg, and the side file follows as b.png.txt, so a rename cannot make a JPEG look
        // like a PNG.
        QTest::newRow("another extension becomes part of the name")
            << "b.png" << QStringList{"b.png.jpg", "b.png.txt", "c.jpg", "p.png", "p.txt"} << false;
        QTest::newRow("parent folder") << "../b" << unchanged << true;
        QTest::newRow("sub-folder") << "sub/b" << unchanged << true;
        QTest::newRow("empty") << "" << unchanged << true;
        QTest::newRow("dot") << "." << unchanged << true;
        QTest::newRow("dot dot") << ".." << unchanged << true;
        // Typing "c" leads to c.jpg, which is there already.
        QTest::newRow("name taken") << "c" << unchanged << true;
        // p.jpg would be free, but a.txt would have to become p.txt, which exists. Picture and
        // side file are renamed together or not at all.
        QTest::newRow("comment file of the name there") << "p" << unchanged << true;
    }

    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, files);
        QFETCH(bool, refused);
        QSignalSpy renamed(m_browser.get(), &PicturesWidget::renameFile);
        m_prompt->dialogs.enqueue([typed](QDialog &dialog) {
            dialog.findChild<QLineEdit *>()->setText(typed);
            return int(QDialog::Accepted);
        });
        choose("a.jpg", "Rename");
        // A refused rename changes nothing on disk and gives no pass to wait for; settle() is
        // therefore left to the rows that succeed.
        if (!refused)
            QVERIFY(settle());
        QCOMPARE(filesIn(folder()), files);
        QCOMPARE(m_prompt->messages.size(), refused ? 1 : 0);
        QCOMPARE(renamed.count(), refused ? 0 : 1);
        QVERIFY(entry(files.first()));
    }

    void renamingAPngLeavesItsSideFile()
    {
        m_prompt->dialogs.enqueue([](QDialog &dialog) {
            dialog.findChild<QLineEdit *>()->setText("q");
            return int(QDialog::Accepted);
        });
        choose("p.png", "Rename");
        QVERIFY(settle());
        QCOMPARE(filesIn(folder()), (QStringList{"a.jpg", "a.txt", "c.jpg", "p.txt", "q.png"}));
    }

    void deleteAsksUntilToldNotTo()
    {
        choose("c.jpg", "Copy");
        QVERIFY(m_browser->pasteAvailable());
        // Cancel deletes nothing, and a ticked box with Cancel is not remembered.
        QStringList questions;
        // Makes an answer for the prompt's queue: it notes the question, sets the check box and
        // returns the button. The button and the tick are captured by value, because the function
        // returned here outlives the call that made it; the list of questions belongs to the test
        // and is taken by reference.
        const auto answer = [&questions](QMessageBox::StandardButton button, bool tick) {
            return [&questions, button, tick](QDialog &dialog) {
                auto *box = qobject_cast<BrelvantaMessageBox *>(&dialog);
                questions << box->text();
                box->dontShowAgainBox()->setChecked(tick);
                return int(button);
            };
        };
        m_prompt->dialogs.enqueue(answer(QMessageBox::Cancel, true));
        choose("a.jpg", "Delete");
        QCOMPARE(m_prompt->dialogTitles, QStringList{"Delete File(s)"});
        QVERIFY(questions.last().contains("a.jpg"));
        QVERIFY(QFileInfo::exists(folder() + "a.jpg"));
        // The tick counts only together with OK. A fresh SettingsFile reads what was stored, and
        // false stands for a value that was not written.
        QCOMPARE(SettingsFile().value("Hide Warning Message", false).toBool(), false);

        // OK with "Don't show this message again" ticked, by the Delete key;
        // the picture's comment file goes with it.
        m_prompt->dialogs.enqueue(answer(QMessageBox::Ok, true));
        QSignalSpy deleted(m_browser.get(), &PicturesWidget::deleteFile);
        // a.jpg is still selected from the cancelled attempt, so the key acts on it without
        // another click.
        key(QKeySequence::Delete);
        QVERIFY(settle());
        QCOMPARE(m_prompt->dialogTitles.size(), 2);
        QVERIFY(!QFileInfo::exists(folder() + "a.jpg"));
        QVERIFY(!QFileInfo::exists(folder() + "a.txt"));
        // The picture and its side file are two files on disk, but they count as one deletion for
        // those who listen to the signal.
        QCOMPARE(deleted.count(), 1);
        // c.jpg was put on the clipboard at the start and is still on disk, yet the deletion of
        // another picture ends the offer to paste.
        QVERIFY(!m_browser->pasteAvailable());
        QCOMPARE(SettingsFile().value("Hide Warning Message").toBool(), true);

        // From now on without asking.
        choose("p.png", "Delete");
        QVERIFY(settle());
        QVERIFY(!QFileInfo::exists(folder() + "p.png"));
        // The number of dialogs is still two, from the Cancel and the OK above, which shows that
        // the third deletion did not ask.
        QCOMPARE(m_prompt->dialogTitles.size(), 2);
    }

    // The question names the file, or how many go.
    void deleteQuestionNamesWhatGoes()
    {
        QString question;
        m_prompt->dialogs.enqueue([&question](QDialog &dialog) {
            question = qobject_cast<QMessageBox *>(&dialog)->text();
            return int(QMessageBox::Cancel);
        });
        // The three items are a.jpg, c.jpg and p.png. The question counts these and not the side
        // file, which it names separately: a.txt goes with its JPEG, while p.txt stays behind and
        // must not be mentioned.
        m_browser->selectAll();
        key(QKeySequence::Delete);
        QVERIFY2(question.contains("3 files") && question.contains("a.txt") && !question.contains("p.txt"),
                 qPrintable(question));
        QCOMPARE(filesIn(folder()), (QStringList{"a.jpg", "a.txt", "c.jpg", "p.png", "p.txt"}));
    }

    // A JPEG picture's side file goes with it whatever the case of its
    // suffix, and the delete question names it; one that another picture
    // beside it reads as well stays for that one (a cut or a rename copies it).
    void sideFilesFollowTheirPicture_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("extra");      // written beside the fixture's files
        QTest::addColumn<QStringList>("hereAfter");  // besides the fixture's files
        QTest::addColumn<QStringList>("thereAfter"); // in the folder pasted into
        QTest::addColumn<QString>("asked");          // in the delete question
        QTest::newRow("cut P.JPG") << "Cut" << "P.JPG" << QStringList{"P.JPG", "P.txt"} << QStringList()
                                   << QStringList{"P.JPG", "P.txt"} << "";
        QTest::newRow("copy q.jpeg") << "Copy" << "q.jpeg" << QStringList{"q.jpeg", "q.txt"}
                                     << QStringList{"q.jpeg", "q.txt"} << QStringList{"q.jpeg", "q.txt"} << "";
        QTest::newRow("rename P.JPG") << "Rename" << "P.JPG" << QStringList{"P.JPG", "P.txt"}
                                      << QStringList{"R.JPG", "R.txt"} << QStringList() << "";
        QTest::newRow("delete q.jpeg") << "Delete" << "q.jpeg" << QStringList{"q.jpeg", "q.txt"} << QStringList()
                                       << QStringList() << "Its measurements file q.txt is deleted with it.";
        // x.txt belongs to x.jpg and x.png at once, so deleting the JPEG leaves it for the PNG,
        // and the question says that it stays and why.
        QTest::newRow("delete x.jpg beside x.png")
            << "Delete" << "x.jpg" << QStringList{"x.jpg", "x.png", "x.txt"} << QStringList{"x.png", "x.txt"}
            << QStringList() << "x.txt stays: it is the measurements file of x.png as well.";
        // The shared x.txt ends up in both folders: a cut would normally take it away, but here
        // x.png still needs it, so the JPEG gets a copy.
        QTest::newRow("cut x.jpg beside x.png") << "Cut" << "x.jpg" << QStringList{"x.jpg", "x.png", "x.txt"}
                                                << QStringList{"x.png", "x.txt"} << QStringList{"x.jpg", "x.txt"}
                                                << "";
        // The same rule for a rename: R.txt is made for the renamed picture, and x.txt stays with
        // x.png.
        QTest::newRow("rename x.jpg beside x.png")
            << "Rename" << "x.jpg" << QStringList{"x.jpg", "x.png", "x.txt"}
            << QStringList{"R.jpg", "R.txt", "x.png", "x.txt"} << QStringList() << "";
    }

    void sideFilesFollowTheirPicture()
    {
        QFETCH(QString, command);
        QFETCH(QString, picked);
        QFETCH(QStringList, extra);
        QFETCH(QStringList, hereAfter);
        QFETCH(QStringList, thereAfter);
        QFETCH(QString, asked);
        // Each file holds its own name as text, so the checks at the end can tell which file a
        // moved, copied or renamed one came from.
        for (const QString &name : extra)
            writeBytes(folder() + name, "the file " + name.toUtf8());
        QVERIFY(show(folder()));
        const QString other = m_other->path() + QLatin1Char('/');
        QString question;
        if (command == "Rename") {
            m_prompt->dialogs.enqueue([](QDialog &dialog) {
                dialog.findChild<QLineEdit *>()->setText("R");
                return int(QDialog::Accepted);
            });
        } else if (command == "Delete") {
            m_prompt->dialogs.enqueue([&question](QDialog &dialog) {
                question = qobject_cast<QMessageBox *>(&dialog)->text();
                return int(QMessageBox::Ok);
            });
        }
        choose(picked, command);
        if (command == "Cut" || command == "Copy") {
            QVERIFY(show(other));
            key(QKeySequence::Paste);
        }
        QVERIFY(settle());
        QVERIFY2(question.contains(asked), qPrintable(question));
        // The sum of the two lists is not in order, and capital letters sort before small ones, so
        // P.JPG belongs in front of a.jpg. Both lists are sorted the same way before they are
        // compared.
        QStringList here = QStringList{"a.jpg", "a.txt", "c.jpg", "p.png", "p.txt"} + hereAfter;
        here.sort();
        QStringList now = filesIn(folder());
        now.sort();
        QCOMPARE(now, here);
        QCOMPARE(filesIn(other), thereAfter);
        // The side files are the picture's own, byte for byte.
        const QString side = FilePaste::baseOf(picked) + ".txt";
        // For "P.JPG" the side file is P.txt: a name ending in .txt has to hold "the file P.txt",
        // another one "the file P.JPG".
        for (const QString &name : thereAfter)
            QCOMPARE(bytesOf(other + name), "the file " + (name.endsWith(".txt") ? side : picked).toUtf8());
        // After a rename the new side file still holds the text of the old one, such as "the file
        // x.txt" in R.txt.
        if (hereAfter.contains("R.txt"))
            QCOMPARE(bytesOf(folder() + "R.txt"), "the file " + side.toUtf8());
        QVERIFY(m_prompt->messages.isEmpty());
    }

    // The comment goes into the picture; every other stored key stays, the
    // keys of a table of any size among them, and every byte outside the
    // comment is kept: the picture is never encoded again.
    void commentRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        // The value 0 means no table at all, 1 means the table of storedKeys as it stands, and a
        // larger number means cells for that many rows.
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("fromCamera");
        QTest::newRow("JPEG") << "k.jpg" << QByteArray("JPG") << 0 << false;
        QTest::newRow("PNG") << "k.png" << QByteArray("PNG") << 0 << false;
        QTest::newRow("JPEG with measurements") << "m.jpg" << QByteArray("JPG") << 1 << false;
        QTest::newRow("JPEG, 1,000 rows") << "l.jpg" << QByteArray("JPG") << 1000 << false;
        QTest::newRow("PNG, 1,000 rows") << "m.png" << QByteArray("PNG") << 1000 << false;
        QTest::newRow("JPEG from a camera, Exif and no keys") << "cam.jpeg" << QByteArray("JPG") << 0 << true;
    }

    void commentRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(int, rows);
        QFETCH(bool, fromCamera);
        QMap<QString, QString> keys = storedKeys;
        if (rows == 0) {
            for (const char *cell : {"rowCount", "columnCount", "00", "01", "02", "03"})
                keys.remove(cell);
        }
        if (rows > 1)
            keys.insert("rowCount", QString::number(rows));
        // Row 0 comes from storedKeys, so the loop begins at 1. For 1,000 rows it adds 999 * 4 =
        // 3,996 cells, the last with the text "r999c3", which is looked for again at the end of
        // the test.
        for (int r = 1; r < rows; ++r)
            for (int c = 0; c < 4; ++c)
                keys.insert(ImageTextKeys::cellKey(r, c), QStringLiteral("r%1c%2").arg(r).arg(c));
        if (fromCamera)
            keys.clear();
        {
            // Noise, so that any encoding again would change the pixels.
            QImage image(160, 120, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 3 % 256));
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                image.setText(it.key(), it.value());
            QVERIFY(image.save(folder() + name, format.constData(), 85));
        }
        if (fromCamera) {
            QByteArray bytes = bytesOf(folder() + name);
            // The size is given because the text contains zero bytes, at which a plain conversion
            // from a literal would stop.
            const QByteArray exifBody = QByteArray("Exif\0\0MM\0*\0\0\0\x08\0\0\0\0\0\0", 20);
            QByteArray app1("\xFF\xE1", 2);
            // The segment's length counts its own two bytes but not the marker: 20 + 2 = 22,
            // stored high byte first as 0x00 0x16.
            app1 += char((exifBody.size() + 2) >> 8);
            app1 += char((exifBody.size() + 2) & 0xFF);
            // Offset 2 is directly behind the start marker of the JPEG, which has to stay first in
            // the file.
            bytes.insert(2, app1 + exifBody);
            writeBytes(folder() + name, bytes);
        }
        const QByteArray before = bytesOf(folder() + name);
        // A picture from elsewhere is marked as one with keys.
        const QList<QByteArray> changed = fromCamera ? QList<QByteArray>{"Comments", "SaveFlag"}
                                                     : QList<QByteArray>{"Comments"};
        const QList<QByteArray> partsBefore = partsOtherThan(before, changed);
        // An empty list would make the comparison after the edit true for any result, so the split
        // has to have found parts here.
        QVERIFY(!partsBefore.isEmpty());
        QVERIFY(show(folder()));
        choose(name, "Comments");
        ImageCommentsWidget *editor = m_browser->commentsEditor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->textEdit()->toPlainText(), fromCamera ? QString() : QStringLiteral("old comment"));
        // The text tries three things at once: markup that must stay plain text, a line break, and
        // a character outside ASCII.
        const QString comment = QStringLiteral("Crack at the <b>left</b> edge\nsecond line: µm");
        editor->textEdit()->clear();
        QTest::keyClicks(editor->textEdit(), "Crack at the <b>left</b> edge");
        QTest::keyClick(editor->textEdit(), Qt::Key_Return);
        QTest::keyClicks(editor->textEdit(), "second line: µm");
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        QVERIFY(settle());
        QVERIFY(m_prompt->messages.isEmpty());

        const QByteArray after = bytesOf(folder() + name);
        // Everything but the comment byte for byte, in its order: the picture
        // data, the other keys, the Exif segment.
        QCOMPARE(partsOtherThan(after, changed), partsBefore);
        // Leaves room for the new comment and, in the camera row, for the added keys. A file that
        // had been encoded again or had its keys written twice would be likely to exceed it.
        QVERIFY(after.size() < before.size() + 200);
        QImage shownBefore, shownAfter;
        QVERIFY(shownBefore.loadFromData(before) && shownAfter.loadFromData(after));
        QCOMPARE(shownAfter, shownBefore);
        if (rows <= 1) {
            QImageReader reader(folder() + name);
            const QImage picture = reader.read();
            QCOMPARE(picture.text("Comments"), comment);
            for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
                if (it.key() != QLatin1String("Comments"))
                    QCOMPARE(picture.text(it.key()), it.value());
            }
        }

        // The same as an independent reader sees it.
        const QString exiftool = QStandardPaths::findExecutable("exiftool");
        // By now the program's own checks have passed or failed; where the tool is not installed,
        // only the second reading is skipped, and the row is reported as skipped.
        if (exiftool.isEmpty())
            QSKIP("exiftool (libimage-exiftool-perl) is not installed");
        QProcess process;
        // The option -a makes exiftool print repeated tags too. A JPEG holds one comment segment
        // for each key, and an old comment left beside the new one would otherwise stay hidden.
        process.start(exiftool, {"-a", "-S", folder() + name});
        QVERIFY(process.waitForFinished(20000));
        const QByteArray output = process.readAllStandardOutput();
        // JPEG comment segments hold "key: value"; PNG text chunks are tags of their own.
        QVERIFY2(output.contains("Crack at the <b>left</b> edge"), output.constData());
        QVERIFY2(!output.contains("old comment"), output.constData());
        if (fromCamera)
            return;
        QVERIFY2(output.contains("0.0125"), output.constData());
        const QString last = QStringLiteral("r%1c3").arg(rows - 1);
        if (rows > 1)
            QVERIFY2(output.contains(last.toUtf8()), qPrintable(last));
        if (rows == 0)
            return;
        QVERIFY2(output.contains("Distance"), output.constData());
        const QByteArray rowCount = keys.value("rowCount").toUtf8();
        // The key is found in two spellings: a JPEG comment holds the text "rowCount: 1000" as
        // written, while exiftool prints the PNG key as a tag name of its own with a capital
        // letter.
        QVERIFY2(output.contains("rowCount: " + rowCount) || output.contains("RowCount: " + rowCount),
                 output.right(400).constData());
    }

    // The comments editor answers the keyboard: Tab leaves the text for its
    // buttons, Return presses the one with the focus, Escape cancels.
    void commentsEditorAnswersTheKeyboard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("written");
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("Tab to OK, Return") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << true;
        // The first Tab leads from the text to OK and the second to Cancel, so Enter then discards
        // what was typed.
        QTest::newRow("Tab to Cancel, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter} << false;
    }

    void commentsEditorAnswersTheKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, written);
        writeSavedPicture(folder() + QStringLiteral("k.png"), "PNG");
        const QByteArray before = bytesOf(folder() + QStringLiteral("k.png"));
        const QString commentBefore = QImage(folder() + QStringLiteral("k.png")).text(QStringLiteral("Comments"));
        QVERIFY(show(folder()));
        choose(QStringLiteral("k.png"), "Comments");
        // Closing may destroy the editor, and a QPointer then turns null instead of pointing at a
        // deleted widget; the wait below accepts both a hidden editor and a null one.
        const QPointer<ImageCommentsWidget> editor = m_browser->commentsEditor();
        QVERIFY(editor && editor->isVisible());
        // Keys are sent to the widget with the focus, and there is one only while the window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(editor.data()));
        QTest::keyClicks(editor->textEdit(), "typed");
        // Nothing was cleared first, yet the text is just "typed": the first key replaces the
        // comment the editor opened with.
        QCOMPARE(editor->textEdit()->toPlainText(), QStringLiteral("typed"));
        for (int key : keys) {
            // Asked for again before each key, because Tab moves the focus and the next key has to
            // go where it went.
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus && focus->window() == editor);
            QTest::keyClick(focus, Qt::Key(key));
        }
        QTRY_VERIFY(!editor || !editor->isVisible());
        // A written comment makes the browser reload, which settle() waits for. When nothing is
        // written there is no pass to wait for, and a short pause gives an unwanted write the time
        // to show in the checks below.
        if (written)
            QVERIFY(settle());
        else
            QTest::qWait(300);
        QCOMPARE(bytesOf(folder() + QStringLiteral("k.png")) != before, written);
        QCOMPARE(QImage(folder() + QStringLiteral("k.png")).text(QStringLiteral("Comments")),
                 written ? QStringLiteral("typed") : commentBefore);
    }

    // A name as long as the file system allows is edited (its temporary
    // file's name is shortened); a picture with another hard link is
    // refused, unchanged under both names, with the reason.
    void aCommentOfALongNameOrALinkedPicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hardLink");
        // 250 letters and ".jpg" make 254 bytes, one less than the 255 that common Linux file
        // systems allow for a name. A temporary name made by adding to it would be too long.
        QTest::newRow("254 bytes") << QString(250, QLatin1Char('n')) + QStringLiteral(".jpg") << false;
        // Each of these letters takes two bytes in UTF-8, so 125 of them and the suffix come to
        // 254 bytes again, although the name has only 129 characters. Shortening has to count
        // bytes.
        QTest::newRow("125 Cyrillic letters") << QString(125, QChar(0x0436)) + QStringLiteral(".jpg") << false;
        QTest::newRow("another hard link") << QStringLiteral("linked.jpg") << true;
    }

    void aCommentOfALongNameOrALinkedPicture()
    {
        QFETCH(QString, name);
        QFETCH(bool, hardLink);
        writeSavedPicture(folder() + name, "JPG");
        // The second name lies in the other temporary folder. link() needs both on one file system
        // and returns 0 when it has made the link.
        if (hardLink)
            QVERIFY(::link(QFile::encodeName(folder() + name).constData(),
                           QFile::encodeName(m_other->path() + "/other.jpg").constData())
                    == 0);
        const QByteArray before = bytesOf(folder() + name);
        QVERIFY(show(folder()));
        choose(name, "Comments");
        ImageCommentsWidget *editor = m_browser->commentsEditor();
        QVERIFY(editor);
        QTest::keyClicks(editor->textEdit(), " more");
        QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        // Five files of the fixture and this picture make six, so no temporary file is left under
        // a visible name in either outcome.
        QCOMPARE(filesIn(folder()).size(), 6);
        if (!hardLink) {
            QCOMPARE(m_prompt->messages.size(), 0);
            QVERIFY(PictureComment::read(folder() + name).endsWith(QStringLiteral(" more")));
            QVERIFY(bytesOf(folder() + name) != before);
            return;
        }
        QCOMPARE(m_prompt->messages.size(), 1);
        const QString text = m_prompt->messages.first().text;
        QVERIFY2(text.contains("hard links") && text.endsWith("The file as it was is unchanged."), qPrintable(text));
        QCOMPARE(bytesOf(folder() + name), before);
        // Both names lead to the same data, so an edit written in place would have changed this
        // one too, while replacing the file would have parted the two.
        QCOMPARE(bytesOf(m_other->path() + "/other.jpg"), before);
    }

    // A comment that does not fit on the disk, or may not be written: the
    // picture keeps every byte, nothing is left beside it, the message says
    // why and is not under the editor, and the comment as typed comes back.
    void aRefusedCommentIsToldAboveTheEditor_data()
    {
        QTest::addColumn<QString>("name");
        // The number of bytes the disk still takes. A negative value is counted from the size of
        // the picture as it is, so -8 means eight bytes fewer than that.
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("failSync");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("why");
        QTest::newRow("PNG, disk full part-way") << "q.png" << qint64(300) << false << false << "the disk is full";
        QTest::newRow("JPEG, disk full part-way") << "q.jpg" << qint64(300) << false << false << "the disk is full";
        QTest::newRow("JPEG, short of the last bytes") << "q.jpg" << qint64(-8) << false << false << "the disk is full";
        // 1 << 20 is 1,048,576 bytes, far more than this small picture needs, so in these last two
        // rows the failure comes from the sync or the permissions and not from the room.
        QTest::newRow("PNG, the sync fails") << "q.png" << qint64(1 << 20) << true << false << "could not be read or written";
        QTest::newRow("PNG, read-only file") << "q.png" << qint64(1 << 20) << false << true << "read-only";
    }

    void aRefusedCommentIsToldAboveTheEditor()
    {
        QFETCH(QString, name);
        QFETCH(qint64, room);
        QFETCH(bool, failSync);
        QFETCH(bool, readOnly);
        QFETCH(QString, why);
        // The old prompt is destroyed before the new one is made, so the two never exist side by
        // side; reset(new ...) alone would build the second while the first is still there.
        m_prompt.reset();
        auto *prompt = new CoveredPrompt;
        // m_prompt owns the object from here on. The plain pointer is kept only to reach
        // coveredBy, which the base class does not have.
        m_prompt.reset(prompt);
        const QString path = folder() + name;
        writeSavedPicture(path, name.endsWith(QLatin1String(".png")) ? "PNG" : "JPG");
        QVERIFY(show(folder()));
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = bytesOf(path);
        const QStringList filesBefore = filesIn(folder());
        // The edited picture is a few bytes longer than the one there.
        const qint64 fits = room < 0 ? before.size() + room : room;

        choose(name, "Comments");
        ImageCommentsWidget *editor = m_browser->commentsEditor();
        QVERIFY(editor && editor->isVisible());
        editor->textEdit()->clear();
        QTest::keyClicks(editor->textEdit(), "kept as typed");
        {
            // The block limits the full disk to the click on OK. The reload and the checks that
            // follow work on the ordinary disk again.
            FullDisk disk(fits, failSync);
            QTest::mouseClick(editor->okButton(), Qt::LeftButton);
        }
        QVERIFY(settle());

        QCOMPARE(prompt->messages.size(), 1);
        const QString text = prompt->messages.first().text;
        QVERIFY2(text.contains(name) && text.contains(why), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("The file as it was is unchanged.")), qPrintable(text));
        // An empty entry means that the editor was out of the way when the message came. Had it
        // stayed above the message, its class name would be listed here.
        QCOMPARE(prompt->coveredBy.first(), QStringList());
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), filesBefore);

        // The editor comes back after the message with the typed text, so the user can try again
        // or cancel; what was typed is not lost with the failed write.
        ImageCommentsWidget *again = m_browser->commentsEditor();
        QVERIFY(again && again->isVisible());
        QCOMPARE(again->textEdit()->toPlainText(), QStringLiteral("kept as typed"));
        QTest::mouseClick(again->cancelButton(), Qt::LeftButton);
        QVERIFY(!again->isVisible());
        QCOMPARE(bytesOf(path), before);
    }

    void commentsOfOtherPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opened");
        // With a.txt beside it, the JPEG's comment is kept in that file, and the command opens it
        // through the desktop instead of showing the editor. Tests that need the editor therefore
        // use pictures without a side file.
        QTest::newRow("JPEG with a side file") << "a.jpg" << "a.txt";
        QTest::newRow("BMP: nothing") << "m.bmp" << "";
    }

    void commentsOfOtherPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, opened);
        // a.jpg comes from the fixture; the BMP has to be written and the folder loaded again
        // before the item can be clicked.
        if (!QFileInfo::exists(folder() + name)) {
            writeSavedPicture(folder() + name, "BMP");
            QVERIFY(show(folder()));
        }
        choose(name, "Comments");
        QCOMPARE(m_opened, opened.isEmpty() ? QStringList() : QStringList{folder() + opened});
        QVERIFY(!m_browser->commentsEditor());
    }

    // "Comments" is offered only where the comment is kept: a BMP or a TIFF
    // was offered it, and choosing it did nothing.
    void commentsAreOfferedWhereTheyAreKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("offered");
        QTest::newRow("JPEG") << "j.jpg" << QByteArray("JPG") << true;
        QTest::newRow("JPEG, upper case") << "J.JPEG" << QByteArray("JPG") << true;
        QTest::newRow("PNG") << "n.png" << QByteArray("PNG") << true;
        QTest::newRow("BMP") << "m.bmp" << QByteArray("BMP") << false;
        QTest::newRow("TIFF") << "t.tif" << QByteArray("TIFF") << false;
        QTest::newRow("TIFF, long suffix") << "t.tiff" << QByteArray("TIFF") << false;
    }

    void commentsAreOfferedWhereTheyAreKept()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, offered);
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // Checked first, so that a missing image plug-in is reported as such. Qt lists the formats
        // in lower case, and the test asks for JPEG under its longer name.
        QVERIFY(QImageWriter::supportedImageFormats().contains(format.toLower() == "jpg" ? "jpeg" : format.toLower()));
        QVERIFY(image.save(folder() + name, format.constData()));
        QVERIFY(show(folder()));
        // Without a command the menu is just opened and dismissed; the prompt keeps its entries
        // for the checks.
        choose(name, QString());
        QVERIFY(!m_prompt->menus.isEmpty());
        const QStringList entries = m_prompt->menus.last();
        // "Rename" shows that this is the menu of an item. Without that check, a missing
        // "Comments" could also come from the wrong menu.
        QVERIFY2(entries.contains("Rename"), qPrintable(entries.join(", ")));
        QCOMPARE(entries.contains("Comments"), offered);
        if (offered) {
            choose(name, "Comments");
            QVERIFY(m_browser->commentsEditor());
        }
    }

    void cancelInTheEditorChangesNothing()
    {
        writeSavedPicture(folder() + "q.png", "PNG");
        QVERIFY(show(folder()));
        const QByteArray before = bytesOf(folder() + "q.png");
        choose("q.png", "Comments");
        ImageCommentsWidget *editor = m_browser->commentsEditor();
        QVERIFY(editor);
        QTest::keyClicks(editor->textEdit(), "never stored");
        QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
        QVERIFY(!editor->isVisible());
        QCOMPARE(bytesOf(folder() + "q.png"), before);
    }

    void mailGetsTheChosenFiles_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("messages");
        QTest::newRow("handed over") << true << 0;
        QTest::newRow("no mail client") << false << 1;
    }

    void mailGetsTheChosenFiles()
    {
        QFETCH(bool, answer);
        QFETCH(int, messages);
        FakeMail mail;
        mail.answer = answer;
        // The fake lives on this function's stack, so it is taken out again right after the
        // command, before the first comparison that could end the function early.
        MailHandoff::setInstance(&mail);
        QListWidgetItem *second = entry("p.png");
        // Brings p.png into view before the clicks, as the Ctrl+click below goes straight to its
        // position and not through choose().
        m_browser->scrollToItem(second);
        choose("a.jpg", "Open");
        QTest::mouseClick(m_browser->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          m_browser->visualItemRect(second).center());
        // Passing false leaves out the click, which would drop a.jpg from the selection; the menu
        // opens over p.png with both still selected.
        choose("p.png", "Send As Email", false);
        MailHandoff::setInstance(nullptr);
        QCOMPARE(mail.sent.size(), 1);
        QStringList sent = mail.sent.first();
        // Sorted because the order in which the selection is handed over is not part of what is
        // tested.
        sent.sort();
        QCOMPARE(sent, (QStringList{folder() + "a.jpg", folder() + "p.png"}));
        QCOMPARE(m_prompt->messages.size(), messages);
        if (messages)
            QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Error!"));
    }

    // While focus stacking is on, opened pictures join its window and deleted ones leave it.
    void focusStackingFollowsOpeningAndDeleting()
    {
        // Turns null when the window is destroyed, which is how the test sees that
        // stopFocusStacking() has deleted it.
        QPointer<FakeStackingWindow> window;
        PicturesWidget::setFocusStackingWindowMaker([&window] { return window = new FakeStackingWindow; });
        // Opened before stacking starts, c.jpg must not appear among the images added to the
        // window.
        choose("c.jpg", "Open");
        m_browser->startFocusStacking();
        // The maker is shared by all browsers and refers to a local variable, so it is taken back
        // as soon as the window has been made.
        PicturesWidget::setFocusStackingWindowMaker(nullptr);
        QVERIFY(window && m_browser->focusStackingWidget == window);
        choose("a.jpg", QString()); // a click opens it; the menu is dismissed
        m_browser->addFocusStackingImage(folder(), "p.png");
        QCOMPARE(window->added, (QStringList{folder() + "a.jpg", folder() + "p.png"}));

        // With the warning switched off the deletion asks nothing, so no answer has to be queued.
        SettingsFile().setValue("Hide Warning Message", true);
        choose("a.jpg", "Delete");
        QVERIFY(settle());
        QCOMPARE(window->removed, QStringList{folder() + "a.jpg"});

        QSignalSpy shown(m_browser.get(), &PicturesWidget::selectImage);
        // A path sent by the stacking window has to come out once as the browser's own selectImage
        // signal.
        emit window->showFocusImage(folder() + "p.png");
        QCOMPARE(shown.count(), 1);

        m_browser->stopFocusStacking();
        QVERIFY(!window);
        QVERIFY(!m_browser->focusStackingWidget);
        // With the window gone, adding an image and stopping a second time must both pass without
        // effect.
        m_browser->addFocusStackingImage(folder(), "p.png");
        m_browser->stopFocusStacking();
    }

    void saveACopyNamesTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("signal");
        QTest::newRow("video") << "clip.avi" << "video";
        QTest::newRow("audio note") << "note.wav" << "audio";
    }

    void saveACopyNamesTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, signal);
        // The contents are not playable; the suffix of the name decides between the video and the
        // audio signal.
        writeBytes(folder() + "clip.avi", "RIFF");
        writeBytes(folder() + "note.wav", "RIFF");
        QVERIFY(show(folder()));
        QSignalSpy video(m_browser.get(), &PicturesWidget::saveVideoAs);
        QSignalSpy audio(m_browser.get(), &PicturesWidget::saveAudioAs);
        choose(name, "Save A Copy");
        // Each row also checks that the other signal stayed silent. For these files the browser
        // only announces the name, and whoever is connected does the saving.
        QCOMPARE(video.count(), signal == "video" ? 1 : 0);
        QCOMPARE(audio.count(), signal == "audio" ? 1 : 0);
        QCOMPARE((signal == "video" ? video : audio).first().at(0).toString(), name);
    }

    // "Save A Copy" on a picture copies that picture, keys and side file
    // with it, in its own kind; the file written is the one asked about,
    // once, and no other: the dialog asks about none itself, since the
    // picture's suffix may be added to the name typed.
    void saveACopyOfAPicture_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("filter");
        // NoButton marks the rows in which no question may come, so no answer is queued for them.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("pngOfTheName"); // "old.jpg.png" is there too
        const QString jpeg = "Images (*.jpg *.JPG *.jpeg *.JPEG)";
        const QString png = "Images (*.png *.PNG)";
        QTest::newRow("over an existing picture, replaced")
            << "a.jpg" << "old.jpg" << "old.jpg" << jpeg << int(QMessageBox::Yes) << 1 << true << false;
        QTest::newRow("over an existing picture, kept")
            << "a.jpg" << "old.jpg" << "old.jpg" << jpeg << int(QMessageBox::No) << 1 << false << false;
        QTest::newRow("a new name") << "a.jpg" << "new.jpg" << "new.jpg" << jpeg << int(QMessageBox::NoButton) << 0
                                    << true << false;
        QTest::newRow("no suffix: the picture's is added")
            << "a.jpg" << "new" << "new.jpg" << jpeg << int(QMessageBox::NoButton) << 0 << true << false;
        // A suffix of another kind is kept as part of the name, and the picture's own is added:
        // new.bmp becomes new.bmp.jpg, because the data is copied and not converted.
        QTest::newRow("another kind typed: the picture's is added")
            << "a.jpg" << "new.bmp" << "new.bmp.jpg" << jpeg << int(QMessageBox::NoButton) << 0 << true << false;
        QTest::newRow("no suffix, an existing picture, replaced")
            << "a.jpg" << "old" << "old.jpg" << jpeg << int(QMessageBox::Yes) << 1 << true << false;
        QTest::newRow("no suffix, an existing picture, kept")
            << "a.jpg" << "old" << "old.jpg" << jpeg << int(QMessageBox::No) << 1 << false << false;
        QTest::newRow("a PNG picture") << "p.png" << "old.png" << "old.png" << png << int(QMessageBox::Yes) << 1
                                       << true << false;
        // The name typed is that of an existing JPEG, but the file written is old.jpg.png. As that
        // name is free, no question is due, and old.jpg must keep its bytes.
        QTest::newRow("a PNG typed as an existing JPEG: nothing asked, the JPEG kept")
            << "p.png" << "old.jpg" << "old.jpg.png" << png << int(QMessageBox::NoButton) << 0 << true << false;
        // Here old.jpg.png exists too, so the one question is about that file and not about the
        // name as typed.
        QTest::newRow("a PNG typed as an existing JPEG, the PNG of that name kept")
            << "p.png" << "old.jpg" << "old.jpg.png" << png << int(QMessageBox::No) << 1 << false << true;
    }

    void saveACopyOfAPicture()
    {
        QFETCH(QString, picture);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, filter);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(bool, copied);
        QFETCH(bool, pngOfTheName);
        // The picture to be replaced is another one, larger, with a side file of its own.
        const QString other = m_other->path() + QLatin1Char('/');
        QImage large(300, 200, QImage::Format_RGB32);
        large.fill(Qt::red);
        const QString kind = QFileInfo(picture).suffix();
        QVERIFY(large.save(other + "old." + kind, kind == "png" ? "PNG" : "JPG"));
        writeBytes(other + "old.txt", "side file of old");
        if (typed == "old.jpg" && kind == "png")
            writeBytes(other + "old.jpg", "a JPEG of the user's");
        if (pngOfTheName)
            QVERIFY(large.save(other + "old.jpg.png", "PNG"));
        const QString target = other + written;
        // completeBaseName drops just the last suffix: old.jpg.png gives old.jpg.txt, while
        // old.jpg gives old.txt.
        const QString sideTarget = other + QFileInfo(written).completeBaseName() + ".txt";
        // A snapshot of the target folder before the command. It is taken after the extra files
        // are in place, so that each of them is covered by the comparison below.
        QMap<QString, QByteArray> before;
        for (const QString &name : filesIn(other))
            before[name] = bytesOf(other + name);

        m_prompt->files.enqueue(other + typed);
        if (answer != QMessageBox::NoButton)
            m_prompt->buttons.enqueue(QMessageBox::StandardButton(answer));
        choose(picture, "Save A Copy");
        QVERIFY(copyEnded());
        QCOMPARE(m_prompt->saveFileFilters, QStringList{filter});
        // The save dialog itself must not have asked about replacing. It knows the name as typed,
        // which may differ from the one written, and the user could be asked twice or about the
        // wrong file.
        QCOMPARE(m_prompt->replacementsAskedByDialogs, QStringList());
        QCOMPARE(m_prompt->messages.size(), questions);
        for (const auto &message : qAsConst(m_prompt->messages))
            QVERIFY2(message.text.startsWith(written + " already exists"), qPrintable(message.text));
        // Nothing but the copy and its side file changed.
        for (auto file = before.cbegin(); file != before.cend(); ++file) {
            // When the copy was refused, each file of the snapshot has to be unchanged; when it
            // was made, only the picture and its side file are left out of the comparison.
            if (!copied || (other + file.key() != target && other + file.key() != sideTarget))
                QCOMPARE(bytesOf(other + file.key()), file.value());
        }
        if (!copied)
            return;
        QCOMPARE(bytesOf(target), bytesOf(folder() + picture));
        QCOMPARE(bytesOf(sideTarget), bytesOf(PictureCopy::sideFileOf(folder() + picture)));
        // What another reader sees: the picture chosen, with its keys.
        QImageReader reader(target);
        // 64 x 40 is the size from writeSavedPicture; 300 x 200 would mean that the replaced
        // picture is still there.
        QCOMPARE(reader.size(), QSize(64, 40));
        QCOMPARE(reader.text("Comments"), QStringLiteral("old comment"));
        QCOMPARE(reader.text("Calibration"), QStringLiteral("0.0125"));
        QCOMPARE(filesIn(other).filter(QRegularExpression("~$")), QStringList());
    }

    // The side file of the copy is named after it without the suffix, so
    // "x.jpg" and "x.png" share "x.txt". One already there is replaced
    // unasked only when it is that of the picture the user agreed to
    // replace and of no other picture; otherwise the user is asked before
    // anything is written, with the names: Yes replaces it, No copies the
    // picture alone and keeps it, Cancel (the default) copies nothing.
    void saveACopyBesideASideFileOfAnother_data()
    {
        QTest::addColumn<QStringList>("there");   // beside x.txt in the target folder
        QTest::addColumn<int>("answer");          // NoButton: none asked, or the default taken
        QTest::addColumn<QString>("asked");       // what the question says x.txt is; empty: none
        QTest::addColumn<bool>("pictureCopied");
        QTest::addColumn<bool>("sideReplaced");
        const QString png = QStringLiteral("measurements file of x.png");
        const QString own = QStringLiteral("a file of your own");
        QTest::newRow("another picture's, replaced")
            << QStringList{"x.png"} << int(QMessageBox::Yes) << png << true << true;
        QTest::newRow("another picture's, kept")
            << QStringList{"x.png"} << int(QMessageBox::No) << png << true << false;
        QTest::newRow("another picture's, cancelled")
            << QStringList{"x.png"} << int(QMessageBox::Cancel) << png << false << false;
        QTest::newRow("another picture's, the default answer")
            << QStringList{"x.png"} << int(QMessageBox::NoButton) << png << false << false;
        QTest::newRow("the user's own, kept") << QStringList() << int(QMessageBox::No) << own << true << false;
        QTest::newRow("the user's own, replaced") << QStringList() << int(QMessageBox::Yes) << own << true << true;
        // Two questions follow one another here: Yes replaces x.jpg, then No keeps x.txt, because
        // x.tif uses it as well.
        QTest::newRow("over a picture, shared with another, kept")
            << QStringList{"x.jpg", "x.tif"} << int(QMessageBox::No) << QStringLiteral("measurements file of x.tif")
            << true << false;
        QTest::newRow("over the picture whose side file it is")
            << QStringList{"x.jpg"} << int(QMessageBox::NoButton) << QString() << true << true;
        // A video of the same name has no measurements in x.txt, so the side file counts as that
        // of x.jpg alone and is replaced without a further question.
        QTest::newRow("over the picture, beside a video of its name")
            << QStringList{"x.jpg", "x.avi"} << int(QMessageBox::NoButton) << QString() << true << true;
    }

    void saveACopyBesideASideFileOfAnother()
    {
        QFETCH(QStringList, there);
        QFETCH(int, answer);
        QFETCH(QString, asked);
        QFETCH(bool, pictureCopied);
        QFETCH(bool, sideReplaced);
        const QString other = m_other->path() + QLatin1Char('/');
        for (const QString &name : there)
            writeBytes(other + name, "already there: " + name.toUtf8());
        writeBytes(other + "x.txt", "already there: x.txt");
        // Empty when x.jpg is not there yet. The comparison at the end then also holds for a file
        // that was not created, and the folder listing confirms it.
        const QByteArray before = bytesOf(other + "x.jpg");

        // Over a picture, its replacement is asked about first.
        const bool overPicture = there.contains("x.jpg");
        m_prompt->files.enqueue(other + "x.jpg");
        // The answers are taken in the order they are queued, so the one for the picture goes in
        // before the one for its side file.
        if (overPicture)
            m_prompt->buttons.enqueue(QMessageBox::Yes);
        // NoButton leaves the queue empty; if a question comes all the same, the prompt gives the
        // default answer, which is the case the cancelling row tests.
        if (answer != QMessageBox::NoButton)
            m_prompt->buttons.enqueue(QMessageBox::StandardButton(answer));
        choose("a.jpg", "Save A Copy");
        QVERIFY(copyEnded());

        // One message for replacing the picture and one for the side file. For x.jpg beside x.tif
        // that makes 1 + 1 = 2, for a free name with nothing to ask about the side file 0.
        QCOMPARE(m_prompt->messages.size(), (overPicture ? 1 : 0) + (asked.isEmpty() ? 0 : 1));
        if (overPicture)
            QVERIFY(m_prompt->messages.first().text.startsWith("x.jpg already exists. Do you want to replace it?"));
        if (!asked.isEmpty()) {
            const QString question = m_prompt->messages.last().text;
            for (const QString &part : {QStringLiteral("x.txt already exists"), asked,
                                        QStringLiteral("measurements of a.jpg"), QStringLiteral("No saves x.jpg")})
                QVERIFY2(question.contains(part), qPrintable(question));
        }
        QCOMPARE(bytesOf(other + "x.jpg"), pictureCopied ? bytesOf(folder() + "a.jpg") : before);
        QCOMPARE(bytesOf(other + "x.txt"),
                 sideReplaced ? QByteArray("side file of a") : QByteArray("already there: x.txt"));
        for (const QString &name : there) {
            if (name != "x.jpg")
                QCOMPARE(bytesOf(other + name), "already there: " + name.toUtf8());
        }
        // Nothing of the copy's making is left beside the files.
        QStringList expected = there;
        expected << "x.txt";
        if (pictureCopied && !there.contains("x.jpg"))
            expected << "x.jpg";
        expected.sort();
        QCOMPARE(QDir(other).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
    }

    // A side file that appears under the copy's side file name after the
    // copy was decided on is kept, and the user is told that the
    // measurements were not copied; one nobody decided about likewise.
    void aSideFileThatAppearsIsKept_data()
    {
        QTest::addColumn<int>("decided");
        QTest::addColumn<QString>("told");
        QTest::newRow("appeared meanwhile") << int(PictureCopy::SideFile::New) << "x.txt appeared meanwhile";
        QTest::newRow("not decided about") << int(PictureCopy::SideFile::Taken) << "x.txt already exists";
    }

    void aSideFileThatAppearsIsKept()
    {
        QFETCH(int, decided);
        QFETCH(QString, told);
        const QString other = m_other->path() + QLatin1Char('/');
        // With x.txt not there yet the decision is New. Writing the file on the next line makes
        // that decision out of date before the copy begins.
        QCOMPARE(PictureCopy::sideFileFor(folder() + "a.jpg", other + "x.jpg", false), PictureCopy::SideFile::New);
        writeBytes(other + "x.txt", "notes of the user");
        QString error;
        // The result is false although the picture is saved: it tells that the measurements are
        // missing, and the error text says which part succeeded.
        QVERIFY(!PictureCopy::copy(folder() + "a.jpg", other + "x.jpg", false, PictureCopy::SideFile(decided), &error));
        QVERIFY2(error.contains("x.jpg was saved without its measurements") && error.contains(told), qPrintable(error));
        QCOMPARE(bytesOf(other + "x.jpg"), bytesOf(folder() + "a.jpg"));
        QCOMPARE(bytesOf(other + "x.txt"), QByteArray("notes of the user"));
        QCOMPARE(QDir(other).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"x.jpg", "x.txt"}));
    }

    // The copy's wait for the disk holds neither the window nor its stop.
    // While the picture's sync is held the window answers and refuses a
    // second copy, naming the first; let go, the picture and its side file
    // are in place; stopped, the copy ends while the disk still holds it,
    // with no message, and neither the picture nor a part file is left.
    void saveACopyWaitsOnTheDiskBesideTheWindow_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("let go") << false;
        QTest::newRow("stopped") << true;
    }

    void saveACopyWaitsOnTheDiskBesideTheWindow()
    {
        QFETCH(bool, stopped);
        // Blocks the first sync until "go" is released. The object signals "started" when the copy
        // has arrived there and sets syncEnded once the sync is over.
        HeldDisk disk(HeldDisk::FirstSync);
        const QString other = m_other->path() + QLatin1Char('/');
        m_prompt->files.enqueue(other + "x.jpg");
        choose("a.jpg", "Save A Copy");
        // From here on the copy is known to be waiting on the disk, so the checks that follow do
        // not depend on how fast it runs.
        QVERIFY(disk.started.tryAcquire(1, 10000));
        QVERIFY(m_browser->pictureCopyRunning());
        QVERIFY2(m_browser->pictureCopyDescription().contains("x.jpg"), qPrintable(m_browser->pictureCopyDescription()));

        // The window's thread is here, the copy waits on the disk: a second copy is told, not started.
        choose("c.jpg", "Save A Copy");
        QCOMPARE(m_prompt->messages.size(), 1);
        const QString told = m_prompt->messages.first().text;
        QVERIFY2(told.contains("still being saved") && told.contains("x.jpg"), qPrintable(told));
        QCOMPARE(m_prompt->files.size(), 0);
        QCOMPARE(m_browser->currentItem()->text(), QStringLiteral("c.jpg"));

        const auto entries = [&other] {
            return QDir(other).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        };
        if (stopped) {
            // Connected before the stop, because the signal comes while cancelPictureCopy() is
            // still running, and the count is checked straight after it.
            QSignalSpy ended(m_browser.get(), &PicturesWidget::pictureCopyEnded);
            m_browser->cancelPictureCopy();
            QCOMPARE(ended.count(), 1);
            QVERIFY(!m_browser->pictureCopyRunning());
            // Its job ends while the sync is still held.
            QTRY_VERIFY(!BackgroundJobs::running().contains("picture copy"));
            // Shows that the job ended on its own and not because the disk had let go in the
            // meantime.
            QVERIFY(!disk.syncEnded);
            QCOMPARE(entries(), QStringList());
        }
        // Needed in both rows: even when the copy was stopped, a sync is still being held and has
        // to come to its end before the test leaves.
        disk.go.release();
        QTRY_VERIFY(disk.syncEnded);
        QVERIFY(copyEnded());
        QTRY_VERIFY(!BackgroundJobs::running().contains("picture copy"));
        // Removing part files may be a job of its own, so the listing waits for it. Otherwise a
        // file about to be deleted could still be found.
        QTRY_VERIFY(!BackgroundJobs::running().contains("staging leftovers"));
        // The one message is the refusal of the second copy. Neither finishing nor stopping the
        // first one adds another.
        QCOMPARE(m_prompt->messages.size(), 1);
        if (stopped) {
            QCOMPARE(entries(), QStringList());
            return;
        }
        QCOMPARE(entries(), (QStringList{"x.jpg", "x.txt"}));
        QCOMPARE(bytesOf(other + "x.jpg"), bytesOf(folder() + "a.jpg"));
        QCOMPARE(bytesOf(other + "x.txt"), bytesOf(folder() + "a.txt"));
    }

    // Without an e-mail program the user is told so at once, with the files
    // to attach by hand; xdg-email is not started to try browsers for seconds.
    void noMailProgramIsToldAtOnce()
    {
        // The check is shared by the whole program, so it is put back right after the command,
        // before the comparisons that could end the test early.
        XdgEmailHandoff::setMailProgramCheck([] { return false; });
        choose("a.jpg", "Send As Email");
        XdgEmailHandoff::setMailProgramCheck(nullptr);
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().title, QStringLiteral("Send As Email"));
        const QString text = m_prompt->messages.first().text;
        QVERIFY2(text.contains("No e-mail program is set up"), qPrintable(text));
        QVERIFY2(text.contains(folder() + "a.jpg"), qPrintable(text));
    }

    // What the desktop's files say about a handler of mailto links.
    void mailProgramFromTheDesktopFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<bool>("found");
        QTest::newRow("nothing") << "" << "" << false;
        // The file lists types it can open, but no mailto handler among them.
        QTest::newRow("a program without mailto") << "data/applications/viewer.desktop"
                                                  << "[Desktop Entry]\nMimeType=image/png;text/plain;\n" << false;
        QTest::newRow("a mail program") << "data/applications/mail.desktop"
                                        << "[Desktop Entry]\nMimeType=message/rfc822;x-scheme-handler/mailto;\n"
                                        << true;
        // The default names gone.desktop, and no such file is in the folders searched; an entry in
        // the list alone does not count as a mail program.
        QTest::newRow("a default that is not installed")
            << "config/mimeapps.list" << "[Default Applications]\nx-scheme-handler/mailto=gone.desktop\n" << false;
    }

    void mailProgramFromTheDesktopFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, contents);
        QFETCH(bool, found);
        QTemporaryDir desktop;
        // The folders stand for the user's data, the user's settings and the system's share. They
        // replace the real ones through the variables below, so programs installed on the machine
        // do not influence the answer.
        QDir().mkpath(desktop.filePath("data/applications"));
        QDir().mkpath(desktop.filePath("config"));
        QDir().mkpath(desktop.filePath("system"));
        if (!file.isEmpty())
            writeBytes(desktop.filePath(file), contents.toUtf8());
        const QByteArray names[] = {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"};
        const QString values[] = {desktop.filePath("data"), desktop.filePath("system"), desktop.filePath("config"),
                                  desktop.filePath("system")};
        QByteArray kept[4];
        for (int i = 0; i < 4; ++i) {
            // qgetenv gives a null array for a variable that is not set, in contrast to an empty
            // one. The loop further down uses this to unset such a variable again instead of
            // leaving it set to nothing.
            kept[i] = qgetenv(names[i]);
            qputenv(names[i], values[i].toUtf8());
        }
        // The answer is kept and compared only after the variables are restored, as a failed
        // QCOMPARE returns at once and later tests would run with the temporary folders.
        const bool answer = XdgEmailHandoff::desktopHasMailProgram();
        for (int i = 0; i < 4; ++i) {
            if (kept[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], kept[i]);
        }
        QCOMPARE(answer, found);
    }

    void xdgEmailGetsOneArgumentPerWord()
    {
        const QStringList arguments =
            XdgEmailHandoff::arguments({"/pics/a b;c.jpg", "/pics/$(touch x).png"});
        // A space, a semicolon and a $(...) stay inside one argument, so each path arrives as it
        // is and is not split or run as a command. Every file gets an --attach of its own in
        // front.
        QCOMPARE(arguments, (QStringList{"--utf8", "--attach", "/pics/a b;c.jpg", "--attach", "/pics/$(touch x).png"}));
    }
};

// Makes a QApplication, which the widgets need, and runs the private slots as tests. The .moc file
// is included after the classes because they use Q_OBJECT and are declared in a .cpp file rather
// than in a header.
QTEST_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
