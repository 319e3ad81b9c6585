/*
 * Drives the report window as a user would and checks what it prints, stores and says. init()
 * gives each test a new environment, prompt, folder and window; answers to dialogs are queued in
 * the prompt before the action that asks, and the messages shown are collected there. Printed
 * reports are read back from the PDF with the poppler command line tools, and tests that cannot do
 * without them are skipped where they are missing. Templates live in a settings file, so tests
 * also write or read that file directly and open a second window to see what it takes from it.
 */
#include "FakePrompt.h"
#include "FullDisk.h"
#include "TestEnvironment.h"

#include "app/BrelvantaResources.h"
#include "library/ReportAttributes.h"
#include "library/ReportView.h"
#include "platform/MailHandoff.h"
#include "platform/SettingsFile.h"
#include "scene/PictureInfoText.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QSettings>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <memory>

namespace {

// Both tools have to be on the search path. The one other tool used, pdfimages, is looked for
// where it is needed.
bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// Returns what the program wrote to standard output within 30 seconds. A program that cannot start
// gives an empty string, so callers find no match instead of getting an error.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Takes the number after "Pages:" from pdfinfo. Without such a line, as for a file that is missing
// or no PDF, the result is -1, which equals none of the expected counts.
int pdfPages(const QString &path)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The closing "-" sends the text to standard output, where run() picks it up; -layout keeps words
// of one line side by side as on the page.
QString pdfText(const QString &path)
{
    return run("pdftotext", {"-layout", path, "-"});
}

// The words of a PDF with their boxes in points, as pdftotext -bbox reads them.
struct PdfWord
{
    // Counts from 1, so page 1 is the report's first page and the pictures come after it.
    int page;
    // As it stands in the tool's HTML: escapes such as &amp; are not turned back into characters.
    QString text;
    QRectF box;
};

QList<PdfWord> pdfWords(const QString &path)
{
    const QString html = run("pdftotext", {"-bbox", path, "-"});
    QList<PdfWord> words;
    int page = 0;
    // One pattern finds page starts and words alike, so the matches come in document order and a
    // word belongs to the page counted last. Page, word, page, word gives the pages 1 and 2. For a
    // page start the capture groups are empty, which is why it is handled first.
    static const QRegularExpression item(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words << PdfWord{page, m.captured(5), QRectF(from, to)};
    }
    return words;
}

// A picture saved the way the program saves it, with its table and comment in its keys.
QStringList wordsAndPlaces(const QString &path)
{
    // Makes one string a word, such as "2 Length 70.5,120 40x16": page, text, position, size. Two
    // reports give equal lists only if their words are the same, in the same order and in the same
    // places.
    QStringList words;
    for (const PdfWord &word : pdfWords(path))
        words << QStringLiteral("%1 %2 %3,%4 %5x%6")
                     .arg(word.page)
                     .arg(word.text)
                     .arg(word.box.x())
                     .arg(word.box.y())
                     .arg(word.box.width())
                     .arg(word.box.height());
    return words;
}

// Writes a PNG whose text keys carry the table and the comment, and returns its path so that the
// call can stand inside offer(). declaredRows makes rowCount differ from the rows really written,
// as in a damaged file; at -1 the two agree. With no rows of either kind the table's keys are left
// out.
QString savePicture(const QString &path, int rows, const QString &comment, int declaredRows = -1)
{
    QImage image(320, 180, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    // The painter is a temporary and ends with this statement, so the image is no longer being
    // painted on when it is written.
    QPainter(&image).fillRect(0, 0, 100, 60, Qt::yellow);
    QImageWriter writer(path, "PNG");
    const QList<QPair<QString, QString>> keys{{"SaveFlag", "1"},        {"Device", "Scope"},
                                              {"Format", "1920x1080"},   {"Magnification", "20x"},
                                              {"Calibration", "0.0125"}, {"Unit", "mm"},
                                              {"Comments", comment}};
    for (const auto &key : keys)
        writer.setText(key.first, key.second);
    if (rows > 0 || declaredRows > 0) {
        writer.setText("rowCount", QString::number(declaredRows < 0 ? rows : declaredRows));
        writer.setText("columnCount", "4");
        for (int row = 0; row < rows; ++row) {
            writer.setText(QString::number(row) + "0", QStringLiteral("Line %1").arg(row + 1));
            writer.setText(QString::number(row) + "1", "Length");
            writer.setText(QString::number(row) + "2", QStringLiteral("%1.5").arg(row + 10));
            writer.setText(QString::number(row) + "3", "mm");
        }
    }
    writer.write(image);
    return path;
}

// Records the file each save dialog proposes.
class ProposalPrompt : public FakePrompt
{
public:
    QStringList proposals;
    QString saveFileName(QWidget *parent, const QString &title, const QString &proposal,
                         const QString &filter) override
    {
        // Notes the proposal and then answers as the base class does, so answers queued in files
        // still apply.
        proposals << proposal;
        return FakePrompt::saveFileName(parent, title, proposal, filter);
    }
};

class FakeMail : public MailHandoff
{
public:
    // One entry for each call of send(), holding the paths that were handed over.
    QList<QStringList> sent;
    void send(const QStringList &paths, Finished finished) override
    {
        sent << paths;
        // Reports success before send() returns, so a mailing is already over when the action that
        // started it comes back.
        finished(HandedOver);
    }
};

} // namespace

// A report on a screen of the given available area.
class ReportOnScreen : public ReportAttributes
{
public:
    // The area stands in for the screen's, which lets a test try screens of sizes the machine does
    // not have.
    explicit ReportOnScreen(const QRect &area)
        : m_area(area)
    {
    }

protected:
    QRect availableArea() const override { return m_area; }

private:
    QRect m_area;
};

// Qt Test runs all tests and all data rows on one object of this class. What must not pass from
// one to the next has to be reset in init() or cleanup().
class TestReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_environment;
    // Holds queues of answers (files, texts, buttons) and the messages shown. An empty list of
    // messages is how the tests tell that an action went through quietly.
    std::unique_ptr<FakePrompt> m_prompt;
    // Takes the pictures and PDFs of one test and removes them with itself.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The window under test; openReport() replaces it, also in the middle of a test.
    std::unique_ptr<ReportAttributes> m_report;
    // The paths the window wanted to show on the desktop, collected by the opener set in
    // openReport(); init() empties it.
    QStringList m_opened;
    // Filled by the first row of pictureTextsKeepTheirPointSizes and used by the later ones, so
    // init() must not clear it.
    QList<PdfWord> m_sizedWords;

    // Opens a new window in place of the current one. The new one is built before the old one is
    // destroyed, and it learns of earlier work through the settings file only, which is what the
    // template tests build on. A null area stands for the real screen.
    void openReport(const QRect &area = QRect())
    {
        if (area.isNull())
            m_report = std::make_unique<ReportAttributes>();
        else
            m_report = std::make_unique<ReportOnScreen>(area);
        // Set before anything can be saved, so no PDF viewer starts during the tests. Returning
        // true reports the file as opened.
        m_report->setDesktopOpener([this](const QString &path) {
            m_opened << path;
            return true;
        });
        m_report->show();
        // Later clicks and visibility checks need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_report.get()));
    }

    // As the main window offers an opened picture: by the slot's name.
    void offer(const QString &path)
    {
        // A call by name is matched at run time, so a renamed slot or a changed parameter type
        // shows up here as a failure, not when compiling. A path that cannot be read arrives as a
        // null pixmap.
        QVERIFY(QMetaObject::invokeMethod(m_report.get(), "addReportImages", Qt::DirectConnection,
                                          Q_ARG(QPixmap, QPixmap(path)), Q_ARG(QString, QFileInfo(path).fileName()),
                                          Q_ARG(QString, PictureInfoText::fromPath(path))));
    }

    // Queues the answer to the file dialog before the action, since the dialog is answered while
    // trigger() runs. The path comes back whether or not a file was written, so callers check for
    // it themselves.
    QString saveAsPdf(const QString &name)
    {
        const QString path = m_dir->filePath(name);
        m_prompt->files.enqueue(path);
        m_report->saveAsPdfAction()->trigger();
        return path;
    }

    // The texts in menu order, with mnemonic marks as the actions hold them.
    QStringList templateNames() const
    {
        QStringList names;
        for (QAction *action : m_report->templateMenu()->actions())
            names << action->text();
        return names;
    }

private slots:
    void initTestCase() { initBrelvantaResources(); }

    // The environment comes first, because the window reads the templates' settings when it opens,
    // and the prompt is in place before a window could ask anything.
    void init()
    {
        m_environment = std::make_unique<TestEnvironment>();
        m_prompt = std::make_unique<FakePrompt>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_opened.clear();
        openReport();
    }

    void cleanup()
    {
        // The window goes first, while the prompt, folder and environment it may still use exist.
        // The environment goes last.
        m_report.reset();
        m_prompt.reset();
        m_dir.reset();
        m_environment.reset();
    }

    void pagesOfTheReport_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // One first page and one page for each picture, so three pictures make 4. In the last row
        // the table of 30 rows takes two pages: 1 + 2 = 3.
        QTest::newRow("no picture") << 0 << 3 << 1;
        QTest::newRow("one picture") << 1 << 3 << 2;
        QTest::newRow("three pictures") << 3 << 3 << 4;
        QTest::newRow("table over two pages") << 1 << 30 << 3;
    }

    void pagesOfTheReport()
    {
        if (!havePoppler())
            QSKIP("pdfinfo/pdftotext (poppler-utils) are not installed");
        QFETCH(int, pictures);
        QFETCH(int, rows);
        QFETCH(int, pages);
        for (int i = 0; i < pictures; ++i)
            offer(savePicture(m_dir->filePath(QStringLiteral("pic%1.png").arg(i)), rows, "seen"));
        const QString pdf = saveAsPdf("r.pdf");
        // Checked before the PDF is read, so that a refused save shows as such and not as a wrong
        // page count.
        QVERIFY(m_prompt->messages.isEmpty());
        QCOMPARE(pdfPages(pdf), pages);
        // Opened exactly once, and under the path that was chosen.
        QCOMPARE(m_opened, QStringList{pdf});
        const QString text = pdfText(pdf);
        QVERIFY(text.contains("ADD TITLE"));
        // The heading comes once for each picture, not for each page: the table that runs over two
        // pages still counts one.
        QCOMPARE(text.count("Measurement Results"), pictures);
        if (pictures > 0) {
            QVERIFY(text.contains("pic0.png"));
            // The last row comes through, whatever page it lands on.
            QVERIFY(text.contains(QStringLiteral("Line %1").arg(rows)));
            // Rows count from 0 and their values start at 10.5, so the last of 30 rows holds 29 +
            // 10 = 39, printed as "39.5".
            QVERIFY(text.contains(QStringLiteral("%1.5").arg(rows + 9)));
        }
        // The window is back in its screen styling.
        QVERIFY(m_report->form().refImage->isVisibleTo(m_report.get()));
        QVERIFY(m_report->pictureSlots().last()->isVisibleTo(m_report.get()));
    }

    // The texts of a picture page have their point sizes on paper: a word's
    // box is its font's height, a little more than the point size.
    void pictureTextsKeepTheirPointSizes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("pointSize");
        // The comma belongs to the word as it is printed in the heading, and the word has to match
        // whole.
        QTest::newRow("heading") << "sized.png," << 18;
        QTest::newRow("table heading") << "Measurement" << 20;
        QTest::newRow("table header") << "Parameter" << 16;
        QTest::newRow("table cell") << "Length" << 16;
        QTest::newRow("comment") << "remarkable" << 23;
    }

    void pictureTextsKeepTheirPointSizes()
    {
        if (!havePoppler())
            QSKIP("pdfinfo/pdftotext (poppler-utils) are not installed");
        QFETCH(QString, word);
        QFETCH(int, pointSize);
        // One report serves every row: each checks a word of its own.
        if (m_sizedWords.isEmpty()) {
            // init() opens a new window for each row, but the list of words lives in the test
            // object and survives that, so the report is saved and read only once.
            offer(savePicture(m_dir->filePath("sized.png"), 2, "remarkable"));
            const QString pdf = saveAsPdf("r.pdf");
            QVERIFY(m_prompt->messages.isEmpty());
            m_sizedWords = pdfWords(pdf);
        }
        const QList<PdfWord> &words = m_sizedWords;
        // Leaves out page 1, where the same word might stand in another size.
        const auto found = std::find_if(words.cbegin(), words.cend(),
                                        [&](const PdfWord &w) { return w.page >= 2 && w.text == word; });
        QVERIFY2(found != words.cend(), qPrintable(word));
        const double height = found->box.height();
        // For 16 pt the box may be between 15.2 and 25.6 pt high. The range allows for line
        // heights that differ between fonts, yet it shows a page scaled by half or by two.
        QVERIFY2(height > pointSize * 0.95 && height < pointSize * 1.6,
                 qPrintable(QStringLiteral("%1: %2 pt high for %3 pt").arg(word).arg(height).arg(pointSize)));
        // Inside the paper (A4: 595 × 842 pt).
        QVERIFY(QRectF(0, 0, 595, 842).contains(found->box));
    }

    // An empty template's placeholders only invite input: they are not
    // printed, and they are back on screen afterwards. What the user typed is printed.
    void placeholdersAreNotPrinted()
    {
        if (!havePoppler())
            QSKIP("pdfinfo/pdftotext (poppler-utils) are not installed");
        // Starts from the empty template, whose fields hold nothing but placeholders.
        m_report->newTemplateAction()->trigger();
        QString text = pdfText(saveAsPdf("empty.pdf"));
        // The comparison minds capitals, so "ubtitle" without its first letter finds both
        // spellings.
        for (const char *placeholder : {"Click here", "add logo", "ubtitle", "Company/institute", "telephone",
                                        "Click on", "to insert"})
            QVERIFY2(!text.contains(placeholder), placeholder);
        // The title's own default text is an exception and is printed.
        QVERIFY(text.contains("ADD TITLE"));
        // Printing took the placeholders out for the time being; these three checks see them, and
        // the frame of the empty logo box, back on screen.
        QCOMPARE(m_report->form().subtitleEdit->text(), QStringLiteral("subtitle"));
        QVERIFY(m_report->form().companyEdit->toPlainText().startsWith("Company/institute"));
        QCOMPARE(m_report->form().logoImage->frameShape(), QFrame::Box);

        m_report->form().subtitleEdit->setText("Bench 4");
        m_report->form().companyEdit->setPlainText("Lab A, 12 Road");
        text = pdfText(saveAsPdf("typed.pdf"));
        QVERIFY(text.contains("Bench 4"));
        QVERIFY(text.contains("Lab A, 12 Road"));
    }

    // Save As PDF proposes the pictures' folder, a folder the user writes to.
    void saveAsPdfOpensInThePictureFolder()
    {
        // Created while the prompt of init() still exists. The window has to ask this newer one,
        // or the list of proposals stays empty.
        ProposalPrompt prompt;
        m_report->setPictureFolder(m_dir->path() + "/");
        // The date field becomes the start of the proposed name, in front of "_report.pdf".
        m_report->dateField()->setText("2026-01-02");
        m_report->saveAsPdfAction()->trigger();
        QCOMPARE(prompt.proposals, QStringList{m_dir->filePath("2026-01-02_report.pdf")});
    }

    // A click on an empty slot tells how a picture gets there.
    void emptySlotTellsHowToInsert()
    {
        ReportView *slot = m_report->pictureSlots().first();
        // Clicks go to the viewport, the widget inside a graphics view that receives the mouse.
        QTest::mouseClick(slot->viewport(), Qt::LeftButton);
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY2(m_prompt->messages.first().text.contains("picture browser"),
                 qPrintable(m_prompt->messages.first().text));
        QVERIFY(!slot->isImage());
    }

    void longNotesSplitTheFirstPage()
    {
        if (!havePoppler())
            QSKIP("pdfinfo/pdftotext (poppler-utils) are not installed");
        QStringList lines;
        // Thirty lines are more than the first page holds beside its other parts, so it is split
        // in two. With the picture's page that makes the 3 pages expected below.
        for (int i = 1; i <= 30; ++i)
            lines << QStringLiteral("note line %1").arg(i);
        m_report->notesEditor()->setPlainText(lines.join('\n'));
        offer(savePicture(m_dir->filePath("p.png"), 1, "c"));
        const QString pdf = saveAsPdf("r.pdf");
        // The split is not silent: one message tells of it, and the report is written all the
        // same.
        QCOMPARE(m_prompt->messages.size(), 1);
        QCOMPARE(m_prompt->messages.first().title, QStringLiteral("First page"));
        QCOMPARE(pdfPages(pdf), 3);
        const QString text = pdfText(pdf);
        // The last line of the notes and the signature line both have to survive the split.
        QVERIFY(text.contains("note line 30"));
        QVERIFY(text.contains("Signature"));
        // Back on screen the notes row has its own height again.
        QCOMPARE(m_report->form().detailsWidget->rowHeight(3), 60);
        QCOMPARE(m_report->form().detailsWidget->height(), 126);
        QVERIFY(m_report->form().topWidget->isVisibleTo(m_report.get()));
    }

    void picturesTextIsPrintedAsText_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("declaredRows");
        QTest::addColumn<QString>("expected");
        // The tags themselves are expected in the printed text, which shows that the comment was
        // not taken as markup. The image tag names a local file that must not be loaded.
        QTest::newRow("markup") << "<b>bold</b> <img src=\"file:///etc/hostname\">" << -1 << "<b>bold</b>";
        // The file declares 5000 rows and holds two. The comment that follows the table and the
        // second row must both still be printed.
        QTest::newRow("damaged table") << "after the table" << 5000 << "after the table";
        // Long enough to run over pages of its own.
        QTest::newRow("12000 characters") << QString(12000, QLatin1Char('w')).replace(QRegularExpression("(w{60})"), "\\1 ") + "LASTWORD"
                                          << -1 << "LASTWORD";
    }

    void picturesTextIsPrintedAsText()
    {
        if (!havePoppler())
            QSKIP("pdfinfo/pdftotext (poppler-utils) are not installed");
        QFETCH(QString, comment);
        QFETCH(int, declaredRows);
        QFETCH(QString, expected);
        offer(savePicture(m_dir->filePath("p.png"), 2, comment, declaredRows));
        const QString pdf = saveAsPdf("r.pdf");
        QVERIFY(m_prompt->messages.isEmpty());
        // A lower bound only, since the comment of 12000 characters runs over pages of its own. A
        // space after each sixty letters lets that text break into lines, and LASTWORD marks its
        // end.
        QVERIFY(pdfPages(pdf) >= 2);
        const QString text = pdfText(pdf);
        // A failure shows the last 500 characters, where a text that was cut off would end.
        QVERIFY2(text.contains(expected), qPrintable(text.right(500)));
        QVERIFY(text.contains("Line 2"));
    }

    void unwritableReportIsReportedWithPathAndReason()
    {
        offer(savePicture(m_dir->filePath("p.png"), 2, "c"));
        const QString earlier = m_dir->filePath("kept.pdf");
        QFile keep(earlier);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        // Deliberately unlike the start of a PDF, so the check for "%PDF" below can tell the new
        // file from this one.
        keep.write("earlier report");
        keep.close();
        // The folder "missing" does not exist, so the file cannot be created.
        const QString pdf = saveAsPdf("missing/r.pdf");
        QCOMPARE(m_prompt->messages.size(), 1);
        // The path is looked for with the platform's own separators, the form the message shows it
        // in.
        QVERIFY(m_prompt->messages.first().text.contains(QDir::toNativeSeparators(pdf)));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(m_opened.isEmpty());
        // The window is usable again, and a report written over an earlier one replaces it whole.
        QVERIFY(m_report->form().refImage->isVisibleTo(m_report.get()));
        saveAsPdf("kept.pdf");
        QFile written(earlier);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().startsWith("%PDF"));
        // The second star in the filter also catches leftovers with something added behind the
        // name.
        QCOMPARE(QDir(m_dir->path()).entryList({"*.pdf*"}, QDir::Files), QStringList{"kept.pdf"});
    }

    // A disk that fills while the report is written: the earlier report of
    // that name stays as it was, nothing else is left, nothing is opened.
    void aFullDiskKeepsTheEarlierReport_data()
    {
        // The space the simulated disk has left, in bytes. The last row has 1 GiB, far more than
        // this report needs, so there the failure comes from the sync alone.
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("failSync");
        QTest::addColumn<QString>("why");
        QTest::newRow("no room") << qint64(0) << false << "the disk is full";
        QTest::newRow("full part-way") << qint64(4096) << false << "the disk is full";
        QTest::newRow("the sync fails") << qint64(1 << 30) << true << "could not be read or written";
    }

    void aFullDiskKeepsTheEarlierReport()
    {
        QFETCH(qint64, room);
        QFETCH(bool, failSync);
        QFETCH(QString, why);
        offer(savePicture(m_dir->filePath("p.png"), 2, "c"));
        const QString earlier = m_dir->filePath("kept.pdf");
        QFile keep(earlier);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("%PDF earlier report");
        keep.close();
        {
            // The simulated fault lasts for the inner block only; the checks after it work with
            // the disk as it really is.
            FullDisk disk(room, failSync);
            saveAsPdf("kept.pdf");
        }
        QCOMPARE(m_prompt->messages.size(), 1);
        const QString text = m_prompt->messages.first().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(earlier)) && text.contains(why), qPrintable(text));
        // The message has to end by telling the user that the earlier file is still there, which
        // the comparison of its bytes then confirms.
        QVERIFY2(text.endsWith(QStringLiteral("The file as it was is unchanged.")), qPrintable(text));
        QVERIFY(m_opened.isEmpty());
        QFile kept(earlier);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("%PDF earlier report"));
        // Hidden files are listed too, so that a temporary file whose name starts with a dot
        // cannot go unnoticed.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"kept.pdf", "p.png"}));
    }

    // The templates' file is rewritten whole or kept: a full disk loses no template.
    void templatesOnAFullDiskKeepTheirFile()
    {
        // The template's name is asked for while the action runs, so it has to be queued first.
        m_prompt->texts.enqueue("Lab A");
        m_report->saveTemplateAction()->trigger();
        QVERIFY(m_prompt->messages.isEmpty());
        QCOMPARE(templateNames(), QStringList{"Lab A"});
        // A saved template is locked, and its save action is off until a new template is begun.
        m_report->newTemplateAction()->trigger();
        const QString path = SettingsFile::pathFor(SimpleReport::templatesApplication);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // In the file the group separator is a backslash and a space in a key becomes %20, so the
        // key title/Lab A reads title\Lab%20A.
        QVERIFY(before.contains("title\\Lab%20A"));

        m_prompt->texts.enqueue("Lab B");
        {
            // Sixteen bytes are fewer than the file already holds, so rewriting it must fail
            // part-way.
            FullDisk disk(16);
            m_report->saveTemplateAction()->trigger();
        }
        QVERIFY(!m_prompt->messages.isEmpty());
        const QString text = m_prompt->messages.last().text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)) && text.contains("the disk is full"), qPrintable(text));
        // Opened again by its path, so this reads whatever file bears the name now, even if it had
        // been replaced.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
    }

    void slotsTakeAndGivePictures()
    {
        const QString path = savePicture(m_dir->filePath("p.png"), 1, "c");
        // One offer more than there are slots: the 17th finds all of them taken and must not
        // disturb the rest.
        for (int i = 0; i < 17; ++i)
            offer(path);
        const QList<ReportView *> views = m_report->pictureSlots();
        QCOMPARE(views.size(), 16);
        for (ReportView *view : views)
            QVERIFY(view->isImage());
        // A middle click keeps the picture, any other click empties the slot.
        QTest::mouseClick(views.at(2)->viewport(), Qt::MiddleButton);
        QVERIFY(views.at(2)->isImage());
        QTest::mouseClick(views.at(2)->viewport(), Qt::RightButton);
        QVERIFY(!views.at(2)->isImage());
        // An emptied slot gives up its title as well as its picture.
        QCOMPARE(views.at(2)->getTitle(), QString());
        // A new picture goes to the free slot, here the third, and not behind the last one.
        offer(savePicture(m_dir->filePath("q.png"), 1, "c"));
        QCOMPARE(views.at(2)->getTitle(), QStringLiteral("q.png"));
        QVERIFY(views.at(2)->getTextFile().contains("Line 1"));
        // A picture that cannot be read leaves the slot empty.
        QTest::mouseClick(views.at(5)->viewport(), Qt::LeftButton);
        // No such file was written, so the pixmap offered is null.
        offer(m_dir->filePath("none.png"));
        QVERIFY(!views.at(5)->isImage());
    }

    void fieldsKeepTheirLimits()
    {
        QLineEdit *title = m_report->form().titleEdit;
        // With the old text selected, the first key replaces it, and the 38 letters then fill the
        // field to its limit. The X after them must be refused.
        title->selectAll();
        QTest::keyClicks(title, QString(38, QLatin1Char('t')));
        QTest::keyClicks(title, "X");
        QCOMPARE(title->text(), QString(38, QLatin1Char('t')));
        // Text set from code is cut as well: 150 letters leave 100.
        m_report->form().companyEdit->setPlainText(QString(150, QLatin1Char('c')));
        QCOMPARE(m_report->form().companyEdit->toPlainText().size(), 100);
    }

    void templateLifecycle()
    {
        // Each test starts with an environment of its own, so the list is empty here.
        QCOMPARE(templateNames(), QStringList());
        QVERIFY(!m_report->deleteTemplateAction()->isEnabled());
        m_report->form().titleEdit->setText("Lab report");
        m_report->form().companyEdit->setPlainText("Lab A\n12 Road");
        m_prompt->texts.enqueue("Lab A");
        m_report->saveTemplateAction()->trigger();
        QCOMPARE(templateNames(), QStringList{"Lab A"});
        QVERIFY(m_report->deleteTemplateAction()->isEnabled());
        // After saving, only delete is on offer; save comes back with a new template.
        QVERIFY(!m_report->saveTemplateAction()->isEnabled());

        // Names already taken, empty or holding a separator store nothing.
        m_report->newTemplateAction()->trigger();
        // Four names, four refusals, so four messages are expected below. The slash would
        // otherwise start a group of its own in the settings.
        for (const QString &name : {QStringLiteral("Lab A"), QString(), QStringLiteral("a/b"), QStringLiteral("..")}) {
            m_prompt->texts.enqueue(name);
            m_report->saveTemplateAction()->trigger();
        }
        QCOMPARE(m_prompt->messages.size(), 4);
        QCOMPARE(templateNames(), QStringList{"Lab A"});
        QFile ini(SettingsFile::pathFor(SimpleReport::templatesApplication));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray stored = ini.readAll();
        QVERIFY(stored.contains("Lab%20A"));
        // Looks for the slash as written and for its percent-encoded form, so the name cannot have
        // slipped in either way.
        QVERIFY(!stored.contains("a/b") && !stored.contains("a%2Fb"));
        // Saving a template does not make it the current one; choosing it in the menu does, as the
        // next step shows.
        QVERIFY(!stored.contains("currentTemplate"));

        // A new report opens the current template, locked.
        m_prompt->texts.clear();
        QCOMPARE(m_report->currentTemplate(), QString());
        // Choosing the entry stores it as the current template, which the window opened next
        // reads.
        m_report->templateMenu()->actions().first()->trigger();
        openReport();
        QCOMPARE(m_report->currentTemplate(), QStringLiteral("Lab A"));
        QCOMPARE(m_report->form().titleEdit->text(), QStringLiteral("Lab report"));
        QCOMPARE(m_report->form().companyEdit->toPlainText(), QStringLiteral("Lab A\n12 Road"));
        QVERIFY(m_report->form().titleEdit->isReadOnly());
        QVERIFY(m_report->deleteTemplateAction()->isEnabled());

        // No keeps it; Yes deletes it and resets the header.
        m_prompt->buttons.enqueue(QMessageBox::No);
        m_report->deleteTemplateAction()->trigger();
        QCOMPARE(templateNames(), QStringList{"Lab A"});
        m_prompt->buttons.enqueue(QMessageBox::Yes);
        m_report->deleteTemplateAction()->trigger();
        QCOMPARE(templateNames(), QStringList());
        QCOMPARE(m_report->form().titleEdit->text(), QStringLiteral("ADD TITLE"));
        QVERIFY(!m_report->form().titleEdit->isReadOnly());
        SettingsFile settings(SimpleReport::templatesApplication);
        // Deleting leaves no key behind, and that includes the note of which template is current.
        QVERIFY(settings.allKeys().isEmpty());
    }

    void logoAndReferenceImage()
    {
        const QString picture = savePicture(m_dir->filePath("logo.png"), 0, "c");
        QGraphicsView *reference = m_report->form().refImage;
        // A right press without a reference image asks nothing.
        QTest::mouseClick(reference->viewport(), Qt::RightButton);
        QVERIFY(m_prompt->messages.isEmpty());
        // The file for the dialog that the left click opens.
        m_prompt->files.enqueue(picture);
        QTest::mouseClick(reference->viewport(), Qt::LeftButton);
        // The picture is not read within the click itself, so this polls until the image is there
        // or the time limit of QTRY_VERIFY runs out.
        QTRY_VERIFY(m_report->hasReferenceImage());
        m_prompt->buttons.enqueue(QMessageBox::No);
        // With a reference image in place a right click asks whether to remove it: No keeps the
        // image, Yes takes it out.
        QTest::mouseClick(reference->viewport(), Qt::RightButton);
        QVERIFY(m_report->hasReferenceImage());
        m_prompt->buttons.enqueue(QMessageBox::Yes);
        QTest::mouseClick(reference->viewport(), Qt::RightButton);
        QVERIFY(!m_report->hasReferenceImage());

        // The logo chosen is the one the template keeps; once saved it is locked.
        m_prompt->files.enqueue(picture);
        QTest::mouseClick(m_report->form().logoImage->viewport(), Qt::LeftButton);
        // The template must not be saved before the logo has been read, or it would be stored
        // without it.
        QTRY_VERIFY(!m_report->readingPicture());
        m_prompt->texts.enqueue("With logo");
        m_report->saveTemplateAction()->trigger();
        QVERIFY(m_prompt->files.isEmpty());
        m_prompt->messages.clear();
        // Serves as a probe: if a click on the locked logo opened a file dialog, it would take
        // this entry. That one file is still queued afterwards shows that none did.
        m_prompt->files.enqueue(picture);
        QTest::mouseClick(m_report->form().logoImage->viewport(), Qt::RightButton);
        QTest::mouseClick(m_report->form().logoImage->viewport(), Qt::LeftButton);
        QVERIFY(m_prompt->messages.isEmpty());
        QCOMPARE(m_prompt->files.size(), 1);
        SettingsFile settings(SimpleReport::templatesApplication);
        // The size of the chosen picture itself, so the logo is stored unscaled and not as shown
        // in its box.
        QCOMPARE(settings.value("report/logo/With logo").value<QPixmap>().size(), QSize(320, 180));
    }

    // A template's logo fills its box without being cut at the box's edge.
    void templateLogoFitsItsBox()
    {
        // Four times as wide as high, so the width decides how it fits the box.
        QImage logo(400, 100, QImage::Format_RGB32);
        logo.fill(Qt::red);
        {
            // The settings object ends with this block, so its values are in the file before the
            // window reads them.
            SettingsFile settings(SimpleReport::templatesApplication);
            settings.setValue("report/logo/Lab", QPixmap::fromImage(logo));
            settings.setValue("report/title/Lab", "Lab report");
            // Makes the window show this template as soon as it opens, without a choice in the
            // menu.
            settings.setValue("report/currentTemplate", "Lab");
            settings.sync();
        }
        openReport();
        QGraphicsView *view = m_report->form().logoImage;
        QGraphicsItem *shownLogo = nullptr;
        // The scene may hold other items than the logo; the cast gives null for what is no pixmap.
        for (QGraphicsItem *item : view->scene()->items())
            if (qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
                shownLogo = item;
        QVERIFY(shownLogo);
        // Brings the logo's box from scene to view coordinates, with the scaling applied, so it
        // can be held against the viewport.
        const QRect shown = view->mapFromScene(shownLogo->sceneBoundingRect()).boundingRect();
        QVERIFY2(view->viewport()->rect().contains(shown),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // Not being cut would also hold for a tiny logo, so it must fill the width up to 8 pixels.
        QVERIFY(shown.width() >= view->viewport()->width() - 8);
    }

    // Another running copy of the program saved a template after this
    // window listed them: this window's save of the name (or one that looks
    // the same) overwrote it without a word. It is refused as taken, the
    // other copy's template joins the menu, and a template of another name
    // is saved beside it.
    void templateOfAnotherCopyIsKept()
    {
        const QString path = SettingsFile::pathFor(SimpleReport::templatesApplication);
        {
            // The other copy, writing the file on its own.
            QSettings other(path, QSettings::IniFormat);
            // The window is already open from init() and made its list without this template. The
            // end of the block writes the values out.
            other.setValue("report/title/Lab B", "B's own title");
            other.setValue("report/companyDetails/Lab B", "B's address");
        }
        m_report->form().titleEdit->setText("Mine");
        // The blank in front makes it another key but the same name to the eye, so it counts as
        // taken.
        m_prompt->texts.enqueue(" Lab B");
        m_report->saveTemplateAction()->trigger();
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.first().text.contains("already exists"));
        // The refused save brought the other copy's template into this window's menu, and nothing
        // of its own.
        QCOMPARE(templateNames(), QStringList{"Lab B"});

        m_prompt->texts.enqueue("Lab C");
        m_report->saveTemplateAction()->trigger();
        // Still the one message from before, so the second save went through without any.
        QCOMPARE(m_prompt->messages.size(), 1);
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value("report/title/Lab B").toString(), QStringLiteral("B's own title"));
        QCOMPARE(file.value("report/companyDetails/Lab B").toString(), QStringLiteral("B's address"));
        QCOMPARE(file.value("report/title/Lab C").toString(), QStringLiteral("Mine"));
        // The refused name must not have been stored with its blank either.
        QVERIFY(!file.contains("report/title/ Lab B"));
    }

    // A name shows in the menu as typed ("&" marks no shortcut there) and
    // opens its own template; one that differs from another in blanks alone
    // would look the same, and is refused.
    void templateNamesShowAsTyped()
    {
        // QAction takes a single "&" as the mark of a shortcut, so this name would show as "RD" if
        // it were passed on as it is.
        m_report->form().titleEdit->setText("R&D report");
        m_prompt->texts.enqueue("R&D");
        m_report->saveTemplateAction()->trigger();
        m_report->newTemplateAction()->trigger();
        // Blanks on both sides this time; what is left once they are taken off is already in use.
        m_prompt->texts.enqueue(" R&D ");
        m_report->saveTemplateAction()->trigger();
        QCOMPARE(m_prompt->messages.size(), 1);
        QVERIFY(m_prompt->messages.first().text.contains("already exists"));
        openReport();
        QCOMPARE(m_report->templateMenu()->actions().size(), 1);
        // iconText() gives the text with the marks taken out, a doubled "&" becoming one, so it
        // matches what the user sees in the menu.
        QCOMPARE(m_report->templateMenu()->actions().first()->iconText(), QStringLiteral("R&D"));
        m_report->templateMenu()->actions().first()->trigger();
        QCOMPARE(m_report->currentTemplate(), QStringLiteral("R&D"));
        QCOMPARE(m_report->form().titleEdit->text(), QStringLiteral("R&D report"));
    }

    // Each template shows its own parts alone. A cut logo line, its quote
    // left open, swallowed the next template's logo, and opening a template
    // wrote the file again without it; a template whose logo was taken out
    // left the menu; one without a logo showed the previous one's.
    void eachTemplateShowsItsOwnParts()
    {
        // The two sizes tell the logos apart later: 400 x 100 belongs to A, 100 x 50 to B and C. D
        // gets an empty pixmap.
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::red);
        QImage small(100, 50, QImage::Format_RGB32);
        small.fill(Qt::blue);
        const QString path = SettingsFile::pathFor(SimpleReport::templatesApplication);
        {
            SettingsFile settings(SimpleReport::templatesApplication);
            settings.setValue("report/logo/A", QPixmap::fromImage(wide));
            settings.setValue("report/logo/B", QPixmap::fromImage(small));
            settings.setValue("report/logo/C", QPixmap::fromImage(small));
            settings.setValue("report/logo/D", QPixmap());
            for (const QString name : {"A", "B", "C", "D"}) {
                settings.setValue("report/title/" + name, "Title " + name);
                settings.setValue("report/subtitle/" + name, "Sub " + name);
                settings.setValue("report/companyDetails/" + name, "Lab " + name + ", 1 Road");
            }
            // A is shown first, so its logo is the one that could linger when another template is
            // chosen.
            settings.setValue("report/currentTemplate", "A");
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is changed as raw bytes. Going through the settings class would write a
        // well-formed line again.
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        // Builds the cut line: an opening quote, then the first 40 bytes of B's old value with any
        // quotes removed, and no closing quote.
        for (QByteArray &line : lines)
            if (line.startsWith("logo\\B="))
                line = "logo\\B=\"" + line.mid(int(strlen("logo\\B=")), 40).replace('"', "");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
        file.close();

        // The messages must be announced before the window opens, as reading the file logs them.
        // If one of them does not come, the test fails. The dot in "logo.B" matches whichever
        // separator the message uses.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("damaged value .*logo.B"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as it was"));
        openReport();
        QCOMPARE(templateNames(), (QStringList{"A", "B", "C", "D"}));
        // Gives the size of the pixmap in the logo's scene, or an invalid QSize when there is
        // none, so a missing logo cannot be mistaken for a small one.
        const auto shownLogo = [this]() -> QSize {
            for (QGraphicsItem *item : m_report->form().logoImage->scene()->items())
                if (auto *pixmap = qgraphicsitem_cast<QGraphicsPixmapItem *>(item))
                    return pixmap->pixmap().size();
            return QSize();
        };
        QCOMPARE(shownLogo(), QSize(400, 100));
        // Printed while A is shown and kept for comparison with D's report.
        const QString pdfA = saveAsPdf("a.pdf");
        // D comes straight after A, so a logo left over from A would show. C comes last, which
        // makes it the current template checked at the end.
        for (const QString name : {"D", "B", "C"}) {
            m_report->templateMenu()->actions().at(QStringList{"A", "B", "C", "D"}.indexOf(name))->trigger();
            QCOMPARE(m_report->form().titleEdit->text(), "Title " + name);
            QCOMPARE(m_report->form().subtitleEdit->text(), "Sub " + name);
            QCOMPARE(m_report->form().companyEdit->toPlainText(), "Lab " + name + ", 1 Road");
            // Only C has a logo of these three: D's was stored empty and B's was damaged.
            QCOMPARE(shownLogo(), name == "C" ? QSize(100, 50) : QSize());
            if (name == "D" && !QStandardPaths::findExecutable("pdfimages").isEmpty()) {
                // Printed without any logo; the one of A had its own image.
                const QString images = run("pdfimages", {"-list", saveAsPdf("d.pdf")});
                // In the tool's list, width and height stand side by side with blanks between
                // them.
                QVERIFY2(!images.contains(QRegularExpression("\\b400 +100\\b")), qPrintable(images));
                // The same search must succeed on A's report; otherwise finding nothing in D's
                // would prove nothing.
                QVERIFY2(run("pdfimages", {"-list", pdfA}).contains(QRegularExpression("\\b400 +100\\b")),
                         qPrintable(run("pdfimages", {"-list", pdfA})));
            }
        }
        // What the file holds: B's cut logo alone is gone, and the copy as it was is kept.
        QSettings written(path, QSettings::IniFormat);
        // Four parts for four templates make 16 keys. B's logo is missing, which leaves 15, and
        // the current template brings it back to 16. D's empty logo keeps its key.
        QStringList expected;
        for (const QString part : {"companyDetails", "logo", "subtitle", "title"})
            for (const QString name : {"A", "B", "C", "D"})
                if (part != "logo" || name != "B")
                    expected << "report/" + part + "/" + name;
        expected << "report/currentTemplate";
        expected.sort();
        QStringList keys = written.allKeys();
        keys.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(written.value("report/logo/C").value<QPixmap>().size(), QSize(100, 50));
        QCOMPARE(written.value("report/currentTemplate").toString(), QStringLiteral("C"));
        QVERIFY(QFileInfo::exists(path + ".damaged"));
    }

    void templateFolderThatIsAFile()
    {
        const QString folder = QFileInfo(SettingsFile::pathFor(SimpleReport::templatesApplication)).absolutePath();
        // Takes the settings folder away and puts a plain file under its name, so that no settings
        // file can be made inside it.
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_prompt->texts.enqueue("Lab A");
        m_report->saveTemplateAction()->trigger();
        QCOMPARE(m_prompt->messages.size(), 1);
        // The message names the folder in the way, and the template does not appear in the menu as
        // if it had been stored.
        QVERIFY(m_prompt->messages.first().text.contains(QDir::toNativeSeparators(folder)));
        QCOMPARE(templateNames(), QStringList());
        // The report itself is still written.
        m_prompt->messages.clear();
        const QString pdf = saveAsPdf("r.pdf");
        QVERIFY(m_prompt->messages.isEmpty());
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // On a screen shorter than the page the window fits and the page scrolls
    // down to the signature line; a tall screen shows the whole page. The
    // printed page is the same whatever the window shows of it.
    void windowFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("scrolls");
        // The page is 980 high, so it has to scroll in 800 and in 870 but not in 1200. Its width
        // of 640 fits all three, hence no horizontal bar.
        QTest::newRow("1280 x 800") << QRect(0, 0, 1280, 800) << true;
        // The area starts 30 pixels down, so a window placed at the very top would lie outside it.
        QTest::newRow("1600 x 900 below a panel") << QRect(0, 30, 1600, 870) << true;
        QTest::newRow("1920 x 1200") << QRect(0, 0, 1920, 1200) << false;
    }

    void windowFitsTheScreen()
    {
        if (!havePoppler())
            QSKIP("pdfinfo/pdftotext (poppler-utils) are not installed");
        QFETCH(QRect, area);
        QFETCH(bool, scrolls);
        // A screen far larger than the page gives the print to compare with, as nothing of the
        // page is out of view there.
        openReport(QRect(0, 0, 4000, 4000));
        const QStringList whole = wordsAndPlaces(saveAsPdf("whole.pdf"));
        QVERIFY(whole.join(' ').contains("Signature"));

        openReport(area);
        // frameGeometry() includes the window's title bar and borders, so these have to fit as
        // well.
        QVERIFY(area.contains(m_report->frameGeometry()));
        QScrollArea *scrollArea = m_report->form().scrollArea;
        QCOMPARE(scrollArea->verticalScrollBar()->isVisible(), scrolls);
        QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        // The page keeps its full size on any screen; only the part in view changes.
        QCOMPARE(m_report->form().page->size(), QSize(640, 980));
        QLineEdit *signature = m_report->form().signature;
        scrollArea->ensureWidgetVisible(signature);
        // The field's rectangle as seen from the viewport. After scrolling it has to lie wholly
        // inside, not just touch the edge.
        const QRect seen(signature->mapTo(scrollArea->viewport(), QPoint()), signature->size());
        QVERIFY(scrollArea->viewport()->rect().contains(seen));

        // Saved while scrolled down to the signature. The lists are equal only if every word
        // stands where it did on the large screen.
        QCOMPARE(wordsAndPlaces(saveAsPdf("scrolled.pdf")), whole);
    }

    void mailedReportStaysPrivate()
    {
        FakeMail mail;
        MailHandoff::setInstance(&mail);
        // The separators and the blank each become "_" in the file name, so a date such as this
        // cannot lead the file into another folder: "../../a b" gives ".._.._a_b".
        m_report->dateField()->setText("../../a b");
        m_report->sendEmailAction()->trigger();
        // Taken back before any check, because a failing one returns at once and would leave a
        // pointer to an object that is gone.
        MailHandoff::setInstance(nullptr);
        QCOMPARE(mail.sent.size(), 1);
        QCOMPARE(mail.sent.first().size(), 1);
        const QFileInfo sent(mail.sent.first().first());
        QCOMPARE(sent.fileName(), QStringLiteral(".._.._a_b_report.pdf"));
        QVERIFY(sent.exists());
        QVERIFY(sent.absolutePath().startsWith(QDir::tempPath()));
        // Keeps just the read bits of group and others from the folder's permissions; none of them
        // may be set.
        QCOMPARE(QFileInfo(sent.absolutePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFileDevice::Permissions());
        // A mailed report is handed to the mail program only and is not shown on the desktop too.
        QVERIFY(m_opened.isEmpty());
        QVERIFY(!m_report->isMailing());
    }
};

// Makes an application with widgets and runs the slots. The class is declared in a .cpp file, so
// the moc code has to be included after it.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
