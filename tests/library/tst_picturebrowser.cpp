/*
 * Drives a real PicturesWidget over a temporary folder and checks what it lists, in which order,
 * what opens on a click, key or call, and how it reports files it cannot show. init() builds a new
 * environment, folder and browser before each test and cleanup() takes them down. Creation times
 * come from a map that the browser reads through a callback, so the order does not depend on the
 * disk. Most tests call show(), which starts a load and waits for the loader's done() signal,
 * before they look at items. Tests that check opening spy on selectImage and compare the path it
 * carries.
 */
#include "FakePrompt.h"
#include "TestEnvironment.h"
#include "ThreadSignalSpy.h"

#include "app/BrelvantaResources.h"
#include "library/BrelvantaPicturesLoader.h"
#include "library/PicturesWidget.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cstdio>
#include <memory>

namespace {

// The format is named, so the bytes are PNG whatever the suffix: a.jpg and same1.tif hold PNG data
// too. A failed QVERIFY here marks the test as failed but returns only from this helper, so the
// caller runs on.
void writePicture(const QString &path)
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(path, "PNG"));
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList texts(const QListWidget &list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        names << list.item(row)->text();
    return names;
}

} // namespace

// The browser on a folder of generated files whose creation times the test chooses.
class TestPictureBrowser : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<PicturesWidget> m_browser;
    // File name without its folder, to creation time in milliseconds since the epoch.
    QHash<QString, qint64> m_created;

    // Ends in a slash, so that folder() + name is the exact path expected from selectImage.
    QString folder() const { return m_dir->path() + QLatin1Char('/'); }

    void addPicture(const QString &name, qint64 created)
    {
        writePicture(m_dir->filePath(name));
        m_created.insert(name, created);
    }

    // Shows the folder and waits until every thumbnail has been read.
    bool show()
    {
        // The spy is connected before the load starts, so an early done() is not missed.
        ThreadSignalSpy done(m_browser->loader(), &BrelvantaPicturesLoader::done);
        m_browser->loadPictures(folder());
        if (!QTest::qWaitFor([&done] { return !done.isEmpty(); }, 10000))
            return false;
        // The browser's own copy of done() came first (it was connected first).
        QCoreApplication::processEvents();
        // False means either that ten seconds passed or that the list is empty, so a test that
        // expects an empty folder cannot wait with this method.
        return m_browser->count() > 0;
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    void init()
    {
        // The environment is made first and released last, so the browser lives wholly inside it.
        m_environment = std::make_unique<TestEnvironment>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_created.clear();
        m_browser = std::make_unique<PicturesWidget>();
        // The map is looked up at each call, so a test may add files after init(). A name that is
        // not in it gets 0, the epoch.
        m_browser->setCreationTimeSource([this](const QString &path) {
            return QDateTime::fromMSecsSinceEpoch(m_created.value(QFileInfo(path).fileName(), 0));
        });
        addPicture("a.jpg", 1000);
        addPicture("c.jpg", 2000);
        addPicture("b.png", 3000);
        // Two files share 1500 to force a tie, which the name settles: same2 comes before same1
        // with the latest first, and after it with the oldest first.
        addPicture("same1.tif", 1500);
        addPicture("same2.bmp", 1500);
        // Gets no creation time. The expected lists place it among the documents and clips, after
        // the five pictures in either direction.
        writePicture(m_dir->filePath("UPPER.JPG"));
        writeBytes(m_dir->filePath("report2.pdf"), "%PDF");
        writeBytes(m_dir->filePath("report10.pdf"), "%PDF");
        writeBytes(m_dir->filePath("clip.avi"), "RIFF");
        // Must stay out of the list: of the ten files made here, nine are expected.
        writeBytes(m_dir->filePath("a.txt"), "side file");
    }

    void cleanup()
    {
        // The browser goes first, while the folder it shows and the settings around it still
        // exist.
        m_browser.reset();
        m_dir.reset();
        m_environment.reset();
    }

    void order_data()
    {
        QTest::addColumn<QVariant>("iconsSorted");
        QTest::addColumn<QStringList>("expected");
        // Two groups, pictures by time and then the rest by name. Names compare without case and
        // with numbers by value: going down, UPPER precedes report10, and report10 precedes
        // report2 because 10 is more than 2. Oldest first reverses each group, but the pictures
        // still lead.
        const QStringList latestFirst{"b.png",     "c.jpg",        "same2.bmp",   "same1.tif",  "a.jpg",
                                      "UPPER.JPG", "report10.pdf", "report2.pdf", "clip.avi"};
        QTest::newRow("key missing: latest first") << QVariant() << latestFirst;
        QTest::newRow("true: latest first") << QVariant(true) << latestFirst;
        QTest::newRow("false: oldest first")
            << QVariant(false)
            << QStringList{"a.jpg",    "same1.tif",   "same2.bmp",    "c.jpg",    "b.png",
                           "clip.avi", "report2.pdf", "report10.pdf", "UPPER.JPG"};
    }

    void order()
    {
        QFETCH(QVariant, iconsSorted);
        QFETCH(QStringList, expected);
        // An invalid variant leaves the key unwritten, which tests the default. The browser
        // already exists at this point, so the false row passes only if the key is read after
        // construction.
        if (iconsSorted.isValid())
            SettingsFile().setValue("Icons Sorted", iconsSorted);
        QSignalSpy progress(m_browser.get(), &PicturesWidget::setLoading);
        QVERIFY(show());
        QCOMPARE(texts(*m_browser), expected);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        // Upper-case pictures are read like the others.
        const QListWidgetItem *upper = m_browser->findItems("UPPER.JPG", Qt::MatchExactly).value(0);
        QVERIFY(upper && !upper->icon().isNull());
    }

    // Thumbnails of mixed shapes in the window's 270-pixel column: two to a
    // row, rows lined up, every thumbnail and its name whole inside the
    // column, and no horizontal scroll bar.
    void mixedShapesLineUpInTheColumn()
    {
        const QList<QPair<QString, QSize>> shapes{{"four_three.jpg", {640, 480}},
                                                  {"sixteen_nine_with_a_long_name.jpg", {1920, 1080}},
                                                  {"portrait.png", {480, 640}},
                                                  {"square.png", {800, 800}}};
        for (const auto &[name, size] : shapes) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkRed);
            // With no format given, the suffix decides, so unlike writePicture() this writes real
            // JPEG data for the .jpg names.
            QVERIFY(image.save(m_dir->filePath(name)));
            m_created.insert(name, 5000);
        }
        writeBytes(m_dir->filePath("note.wav"), "RIFF");
        m_browser->resize(270, 700);
        m_browser->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_browser.get()));
        // This is the helper that loads the folder; the call on m_browser above only puts the
        // widget on screen.
        QVERIFY(show());
        QCoreApplication::processEvents();

        // Measured from the viewport, since a frame or a vertical scroll bar takes part of the 270
        // pixels.
        const int width = m_browser->viewport()->width();
        // Keyed by the top edge: two neighbours that are a pixel apart count as two rows and break
        // the row count below.
        QMap<int, QList<QRect>> rows;
        for (int row = 0; row < m_browser->count(); ++row) {
            QListWidgetItem *entry = m_browser->item(row);
            const QRect rect = m_browser->visualItemRect(entry);
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5 in %6")
                                      .arg(entry->text()).arg(rect.x()).arg(rect.y()).arg(rect.width())
                                      .arg(rect.height()).arg(width);
            // QRect::right() is left + width - 1, the last pixel covered, hence the strict
            // comparison with the width.
            QVERIFY2(rect.left() >= 0 && rect.right() < width, qPrintable(where));
            // The picture and a line of its name fit the item.
            const int nameHeight = QFontMetrics(entry->font()).height();
            QVERIFY2(rect.height() >= m_browser->iconSize().height() + nameHeight, qPrintable(where));
            QVERIFY2(rect.height() <= m_browser->gridSize().height(), qPrintable(where));
            rows[rect.top()] << rect;
        }
        for (const QList<QRect> &row : qAsConst(rows)) {
            QVERIFY(row.size() <= 2);
            for (const QRect &rect : row)
                QCOMPARE(rect.height(), row.first().height());
        }
        // Rounds up, so 14 items need 7 rows and 15 need 8. With at most two to a row, this leaves
        // no row but one short; a single column of 14 would give 14 rows and fail.
        QCOMPARE(rows.size(), (m_browser->count() + 1) / 2);
        QVERIFY(!m_browser->horizontalScrollBar()->isVisible());
    }

    void aClickOpensAnyFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("picture") << "c.jpg";
        QTest::newRow("document") << "report2.pdf";
    }

    void aClickOpensAnyFile()
    {
        QFETCH(QString, name);
        QVERIFY(show());
        m_browser->resize(270, 800);
        m_browser->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_browser.get()));
        QSignalSpy opened(m_browser.get(), &PicturesWidget::selectImage);
        QListWidgetItem *entry = m_browser->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY(entry);
        // The click below uses viewport coordinates, so the item has to be scrolled into view
        // first.
        m_browser->scrollToItem(entry);
        QTest::mouseClick(m_browser->viewport(), Qt::LeftButton, Qt::NoModifier,
                          m_browser->visualItemRect(entry).center());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), folder() + name);
    }

    // Next and previous visit the pictures only and stop at the ends.
    void nextAndPreviousStopAtTheEnds()
    {
        QVERIFY(show());
        QSignalSpy opened(m_browser.get(), &PicturesWidget::selectImage);
        // With no current item, going back must open nothing, and the first step forward must open
        // the first picture.
        m_browser->setCurrentItem(nullptr);
        m_browser->loadPreviousImage();
        QCOMPARE(opened.count(), 0);
        QStringList visited;
        // Seven steps over five pictures: the last two must emit nothing, neither going round nor
        // moving on to UPPER.JPG and the documents.
        for (int i = 0; i < 7; ++i)
            m_browser->loadNextImage();
        for (const QList<QVariant> &call : qAsConst(opened))
            visited << QFileInfo(call.at(0).toString()).fileName();
        QCOMPARE(visited, (QStringList{"b.png", "c.jpg", "same2.bmp", "same1.tif", "a.jpg"}));
        QCOMPARE(m_browser->currentItem()->text(), QStringLiteral("a.jpg"));
        m_browser->loadPreviousImage();
        QCOMPARE(opened.last().at(0).toString(), folder() + "same1.tif");
    }

    // Right on the last item goes round to the first; an arrow that moves opens where it lands.
    void arrowKeysOpen()
    {
        QVERIFY(show());
        m_browser->resize(270, 800);
        m_browser->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_browser.get()));
        m_browser->setFocus();
        QSignalSpy opened(m_browser.get(), &PicturesWidget::selectImage);
        // With the sort key unset this is clip.avi, so the click also covers a file that is no
        // picture. It counts as the first opening and makes the item current for the arrow keys.
        QListWidgetItem *last = m_browser->item(m_browser->count() - 1);
        m_browser->scrollToItem(last);
        QTest::mouseClick(m_browser->viewport(), Qt::LeftButton, Qt::NoModifier,
                          m_browser->visualItemRect(last).center());
        QCOMPARE(opened.count(), 1);
        QTest::keyClick(m_browser.get(), Qt::Key_Right);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.last().at(0).toString(), folder() + "b.png");
        QTest::keyClick(m_browser.get(), Qt::Key_Right);
        QCOMPARE(opened.count(), 3);
        QCOMPARE(opened.last().at(0).toString(), folder() + "c.jpg");
    }

    void aDamagedPictureIsListedAndSaysSo()
    {
        const QString name = QStringLiteral("<img src=x>damaged.jpg");
        // Starts like a JPEG but has no picture data behind it. The space matters: without it the
        // b would be read as another digit of the hex escape.
        writeBytes(m_dir->filePath(name), "\xff\xd8 broken");
        m_created.insert(name, 500);
        QVERIFY(show());
        QListWidgetItem *damaged = m_browser->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY(damaged);
        QVERIFY(damaged->icon().isNull());
        // The name shows as it is written, never as markup.
        QTextDocument tip;
        // Parsing the tip as HTML does what a rich-text tooltip does: an unescaped img tag would
        // vanish from the plain text, and the name would not be found.
        tip.setHtml(damaged->toolTip());
        QVERIFY2(tip.toPlainText().contains(name), qPrintable(tip.toPlainText()));
        QVERIFY(!m_browser->findItems("c.jpg", Qt::MatchExactly).value(0)->icon().isNull());
    }

    // Files whose names are no valid UTF-8 cannot be listed: the browser
    // says how many there are, under the icons, instead of nothing.
    void namesThatAreNoTextAreCountedUnderTheIcons()
    {
        // A lone 0xE9 opens a three-byte sequence in UTF-8, and the dot after it cannot continue
        // one. A QString cannot carry such a name faithfully, so the file is made and removed
        // through the C library with raw bytes.
        const QByteArray unlisted = QFile::encodeName(folder()) + "caf\xe9.jpg";
        FILE *file = std::fopen(unlisted.constData(), "w");
        QVERIFY(file);
        std::fclose(file);
        m_browser->resize(400, 300);
        m_browser->show();
        // Kept rather than checked at once, because a failing QVERIFY would return before the file
        // is removed.
        const bool shown = show();
        // The temporary folder cannot name it to remove it.
        std::remove(unlisted.constData());
        QVERIFY(shown);
        const auto *note = m_browser->findChild<QLabel *>("unlistedNote");
        QVERIFY(note && note->isVisible());
        QVERIFY2(note->text().contains(": 1"), qPrintable(note->text()));
        QVERIFY(note->geometry().top() >= m_browser->viewport()->geometry().bottom());

        // A folder without such names shows no note.
        std::remove(unlisted.constData());
        // The label found earlier is checked again, so a new load has to hide it, not delete it.
        QVERIFY(show());
        QVERIFY(note->isHidden());
    }

    void aFolderThatCannotBeReadIsEmptyAndSaysSo()
    {
        // Fills the list first, so that the later count of 0 shows that the old items were
        // cleared.
        QVERIFY(show());
        m_browser->loadPictures(m_dir->filePath("gone/"));
        QTRY_COMPARE(m_browser->count(), 0);
        QVERIFY(m_browser->folderUnreadable());
    }

    // Many files: the list appears before the thumbnails are all read.
    void aLargeFolderIsListedFirst()
    {
        for (int i = 0; i < 300; ++i)
            writeBytes(m_dir->filePath(QStringLiteral("n%1.pdf").arg(i)), "%PDF");
        // Does not go through show(), which would wait for done(); only the length of the list is
        // polled. The 309 are the 300 made here and the nine listed files from init().
        m_browser->loadPictures(folder());
        QTRY_COMPARE(m_browser->count(), 309);
    }
};

// Creates a QApplication, which the widgets under test need.
QTEST_MAIN(TestPictureBrowser)
#include "tst_picturebrowser.moc"
