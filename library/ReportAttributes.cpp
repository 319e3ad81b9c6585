/*
 * Fills the picture slots of the report form and turns the form and its pictures into one PDF.
 * createPDF drives the rest: it checks the target, puts the form into its print state, renders it
 * on one or two pages, then builds a text document for each filled slot through addPicture,
 * addTable and addComments and draws it page by page. The PDF grows in a memory buffer and goes to
 * the file only after drawing has ended and the form is restored. prepareforPrint and
 * restoreAfterPrint form a pair around the drawing. The info text kept with a picture supplies
 * heading, table and comments, mostly by line position.
 */
#include "library/ReportAttributes.h"

#include "library/LibraryLog.h"
#include "library/LoadingDialog.h"
#include "library/ReportView.h"
#include "platform/FileSaver.h"
#include "widgets/BrelvantaCustom.h"
#include "widgets/Prompt.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace {

// addImages lays the slots out in rows of four, so sixteen make four rows.
constexpr int slotCount = 16;
// Device pixels per pixel of the form: its 640 by 980 become about 2250 by 3446, which has to stay
// inside the printable area set up in createPDF.
constexpr double windowScale = 3.516;
// Picture pages are drawn slightly larger than one device pixel per unit.
constexpr double pictureScale = 0.2927400468384075;
// The character that text decoders put in for bytes they cannot read; repairUnit looks for it
// beside an "m".
const QChar replacement(0xFFFD);
// Height kept free below the text of a picture page, in the units of its text document and not in
// device pixels.
constexpr double footer = 200;

QStringList linesOf(const QString &text)
{
    // Empty lines are kept because getInfo and tableRows address lines by position: "a\r\n\r\nb"
    // gives "a", "" and "b".
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// A document laid out in printer pixels would take a point for a screen
// pixel and print its texts at about a quarter of their size: there the
// size is given in the document's own units.
QTextCharFormat textFormat(int pointSize, bool bold, double unitsPerPoint)
{
    QTextCharFormat format;
    if (unitsPerPoint > 0) {
        // Only the pixel size is set on this font, and only properties set on it go into the
        // format, so the family stays that of the document. QFont takes no pixel size below 1,
        // hence the lower bound.
        QFont font;
        font.setPixelSize(qMax(1, qRound(pointSize * unitsPerPoint)));
        format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    } else {
        format.setFontPointSize(pointSize);
    }
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// Draws in the units of the painter's current transform, so page and offsetX must be given in
// those units. The counter belongs to the caller and goes up here, which lets one count run
// through form pages and picture pages.
void numberPage(QPainter &painter, const QRect &page, int offsetX, int &pageNumber)
{
    painter.drawText(page.bottomRight() - QPoint(offsetX, 134), QString::number(pageNumber));
    ++pageNumber;
}

} // namespace

ReportAttributes::ReportAttributes()
{
    // The base constructor has built the form by now, so the layout for the slots exists. Called
    // from a constructor, this virtual method runs in the version of this class even when a
    // derived class overrides it.
    addImages();
    // Has no parent widget, so the destructor deletes it.
    m_loading = new LoadingDialog;
    m_openWithDesktop = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
}

ReportAttributes::~ReportAttributes()
{
    delete m_loading;
}

void ReportAttributes::addImages()
{
    // Slot 6, for example, goes to row 1, column 2. Four slots of 152 and three gaps of 3 make 617
    // pixels, which just fits the 620 of the images area; a wider slot would need a wider area.
    for (int i = 0; i < slotCount; ++i) {
        auto *view = new ReportView(i, 1.0, 152, 88);
        connect(view, &ReportView::emptySlotClicked, this, [this] {
            Prompt::information(this, tr("Report"),
                                tr("To put a picture into the report, open it in the main window (click it in "
                                   "the picture browser) while this window is open. It takes the first free "
                                   "place. A click on a picture here takes it out again."));
        });
        m_slots << view;
        form().imagesLayout->addWidget(view, i / 4, i % 4);
    }
}

// The opener must be callable, since createPDF invokes it without testing it first. A result of
// false is only logged.
void ReportAttributes::setDesktopOpener(std::function<bool(const QString &)> opener)
{
    m_openWithDesktop = std::move(opener);
}

// Puts the picture into the first free slot and stops there, even if that slot refuses it: the
// slots are built alike and would refuse it too. When all slots are taken, nothing changes.
void ReportAttributes::addReportImages(const QPixmap &picture, const QString &fileName, const QString &infoText)
{
    for (ReportView *view : qAsConst(m_slots)) {
        if (view->isImage())
            continue;
        // The info text is stored only with an accepted picture, so a slot never gets the text of
        // a refused one.
        if (view->addImage(picture, fileName))
            view->addTextFile(infoText);
        return;
    }
}

QString ReportAttributes::getInfo(const QString &text, int n)
{
    const QStringList lines = linesOf(text);
    const QString line = n < lines.size() ? lines.at(n) : QString();
    const int colon = line.indexOf(QLatin1Char(':'));
    const QString after = colon < 0 ? QString() : line.mid(colon + 1);
    switch (n) {
    case 0:
        return after;
    case 2:
        return after.mid(2) + QLatin1Char('\n');
    case 3:
    case 4:
    case 5:
        return after.mid(1) + QLatin1Char('\n');
    default:
        return QString();
    }
}

// The first eight lines are the head of the text. "Comments:" among them means that there is no
// table; otherwise the rows start at index 8 and end before the first empty line or the first one
// with "Comments" in it. A text of fewer than eight lines without that word counts as having a
// table with no rows.
QList<QStringList> ReportAttributes::tableRows(const QString &text, bool *hasTable)
{
    const QStringList lines = linesOf(text);
    bool table = true;
    for (int i = 0; i < 8 && i < lines.size(); ++i)
        if (lines.at(i).contains(QLatin1String("Comments:")))
            table = false;
    if (hasTable)
        *hasTable = table;
    QList<QStringList> rows;
    if (!table)
        return rows;
    for (int i = 8; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty() || line.contains(QLatin1String("Comments")))
            break;
        // Fields after the fourth are dropped. The line is not empty, so there is at least one
        // field and last() below is valid: "A\tB" becomes A, B, B, B.
        QStringList fields = line.split(QLatin1Char('\t')).mid(0, 4);
        // A short row repeats its last field in the cells left.
        while (fields.size() < 4)
            fields << fields.last();
        // Comes after the filling up, so index 3 exists and a repeated field is repaired as well.
        fields[3] = repairUnit(fields.at(3));
        rows << fields;
    }
    return rows;
}

// The side on which the lost character stands tells which one it was: before the "m" it becomes
// "µ", after it "²". With a lost character on both sides the result is "µm²".
QString ReportAttributes::repairUnit(QString unit)
{
    unit.replace(QString(replacement) + QLatin1Char('m'), QString::fromUtf8("µm"));
    unit.replace(QLatin1Char('m') + QString(replacement), QString::fromUtf8("m²"));
    return unit;
}

// Appends heading, rule and picture to the cursor's document and leaves the cursor behind the
// picture. The image resource has a fixed name, so a document can take one picture only: a second
// call would replace the image of the first.
void ReportAttributes::addPicture(const QPixmap &picture, const QString &heading, QTextCursor &cursor,
                                  double unitsPerPoint)
{
    QTextDocument *document = cursor.document();
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat block;
    block.setTopMargin(0);
    block.setBottomMargin(0);
    block.setLeftMargin(0);
    QTextCharFormat title = textFormat(18, true, unitsPerPoint);
    title.setFontFamily(document->defaultFont().family());
    cursor.insertBlock(block, title);
    cursor.insertText(heading, title);

    // An empty frame with a black background serves as the rule under the heading; the negative
    // top margin pulls it up towards the text.
    QTextFrameFormat bar;
    bar.setWidth(2350);
    bar.setHeight(10);
    bar.setBackground(Qt::black);
    bar.setLeftMargin(0);
    bar.setBottomMargin(20);
    bar.setTopMargin(-15);
    cursor.insertFrame(bar);

    // insertFrame leaves the cursor inside the frame. A new cursor at the end of the document gets
    // out of it, otherwise the picture would land in the rule.
    cursor = QTextCursor(document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    centred.setTopMargin(0);
    centred.setBottomMargin(0);
    centred.setLeftMargin(0);
    centred.setIndent(0);
    cursor.insertBlock(centred);
    // Each picture gets the same width, small ones being enlarged, and the height follows: 1000 by
    // 500 becomes 2000 by 1000. On the printed page, 2000 units stay inside a width of about 2380.
    const QImage image = picture.toImage().scaledToWidth(2000, Qt::FastTransformation);
    const QString name = QStringLiteral("report-picture");
    document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    cursor.insertImage(format);
}

// Does nothing for a text without a table. A table with no rows still gets its title and the
// header row.
void ReportAttributes::addTable(const QString &text, QTextCursor &cursor, double unitsPerPoint)
{
    bool hasTable = false;
    const QList<QStringList> rows = tableRows(text, &hasTable);
    if (!hasTable)
        return;
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat block;
    block.setBottomMargin(9);
    block.setTopMargin(0);
    block.setLeftMargin(0);
    cursor.insertBlock(block);
    cursor.insertText(QStringLiteral("\n\n\n") + tr("Measurement Results") + QLatin1Char('\n'), textFormat(20, true, unitsPerPoint));

    QTextTableFormat format;
    format.setCellPadding(5);
    // The negative spacing lets the borders of neighbouring cells lie over each other, so that the
    // grid shows single lines.
    format.setCellSpacing(-1);
    format.setHeaderRowCount(0);
    format.setBorder(1);
    format.setBorderBrush(QBrush(Qt::black, Qt::SolidPattern));
    format.setAlignment(Qt::AlignCenter);
    format.setTopMargin(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 90));
    QTextTable *table = cursor.insertTable(1, 4, format);
    const QStringList header{tr("Tool"), tr("Parameter"), tr("Value"), tr("Unit")};
    const QTextCharFormat headerFormat = textFormat(16, true, unitsPerPoint);
    const QTextCharFormat cellFormat = textFormat(16, false, unitsPerPoint);
    for (int column = 0; column < 4; ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(header.at(column), headerFormat);
    for (const QStringList &fields : rows) {
        table->appendRows(1);
        const int row = table->rows() - 1;
        for (int column = 0; column < 4; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(fields.at(column), cellFormat);
    }
    cursor.movePosition(QTextCursor::End);
}

// Takes everything after the first "Comments:" and drops one line break or blank at its start, so
// "Comments: fine" gives "fine". If nothing is left, the heading is left out too.
void ReportAttributes::addComments(const QString &text, QTextCursor &cursor, double unitsPerPoint)
{
    const QString key = QStringLiteral("Comments:");
    const int at = text.indexOf(key);
    if (at < 0)
        return;
    QString comment = text.mid(at + key.size());
    if (comment.startsWith(QLatin1Char('\n')) || comment.startsWith(QLatin1Char(' ')))
        comment.remove(0, 1);
    if (comment.isEmpty())
        return;
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat block;
    block.setTopMargin(0);
    block.setLeftMargin(0);
    cursor.insertBlock(block);
    cursor.insertText(QStringLiteral("\n") + tr("Comments"), textFormat(23, true, unitsPerPoint));
    cursor.insertBlock(block);
    // Plain text: a comment comes from a picture file and is never markup.
    cursor.insertText(comment, textFormat(23, false, unitsPerPoint));
}

// Must run after prepareforPrint, which changes the heights added up here. With a logo of 80,
// company text of 70, details of 126, a reference picture of 200, four slot rows of 361 and a
// signature of 60 the sum is 897, and one page is enough; longer notes tip it over 900.
bool ReportAttributes::isTwoPages()
{
    const Form &f = form();
    int height = f.logoImage->height() + f.companyEdit->height() + f.detailsWidget->height()
                 + f.imagesWidget->height() + f.signatureWidget->height();
    if (hasReferenceImage())
        height += f.refImage->height();
    return height > 900;
}

void ReportAttributes::prepareforPrint()
{
    const Form &f = form();
    // 1.
    if (!hasReferenceImage())
        f.refImage->hide();
    // 2.
    for (ReportView *view : qAsConst(m_slots))
        view->preparePrint();
    // 3.
    QTextEdit *notes = notesEditor();
    // Kept for restoreAfterPrint and therefore read before the editor is resized.
    m_notesHeight = notes->height();
    const int documentHeight = int(notes->document()->size().height());
    // The notes grow to their full text, since a printed page cannot scroll. The table then needs
    // the three upper rows of 22, which make 66, plus this row with its 5 extra pixels: text
    // height + 71.
    f.detailsWidget->setRowHeight(3, documentHeight + 5);
    notes->setFixedHeight(documentHeight);
    f.detailsWidget->setFixedHeight(notes->height() + 71);
    // 4.
    int top = f.line->height() + f.logoImage->height() + f.companyEdit->height() + f.detailsWidget->height() + 24;
    if (hasReferenceImage())
        top += f.refImage->height();
    f.topWidget->setMinimumHeight(top);
    // 5.
    f.companyEdit->setStyleSheet(QStringLiteral("border:none;"));
    f.titleFrame->setStyleSheet(QStringLiteral("border:none;"));
    hidePlaceholders();
    // Lays the page out at once. Otherwise Qt would wait for the event loop, and isTwoPages and
    // the rendering would work with the old sizes.
    f.page->layout()->activate();
}

// Relies on m_notesHeight and the remembered placeholders from prepareforPrint, so it must follow
// a call of that method. The row of 60 and the table of 126 are the sizes the form is built with.
void ReportAttributes::restoreAfterPrint()
{
    const Form &f = form();
    if (!hasReferenceImage())
        f.refImage->show();
    for (ReportView *view : qAsConst(m_slots))
        view->restorePrint();
    notesEditor()->setFixedHeight(m_notesHeight);
    f.detailsWidget->setRowHeight(3, 60);
    f.detailsWidget->setFixedHeight(126);
    f.topWidget->setFixedHeight(f.detailsWidget->height() + f.companyEdit->height() + f.logoImage->height()
                                + f.line->height() + f.refImage->height() + 24);
    f.companyEdit->setStyleSheet(QStringLiteral("border:1px solid black;"));
    f.titleFrame->setStyleSheet(QStringLiteral("border:1px solid black;"));
    showPlaceholders();
}

void ReportAttributes::saveReportFunc()
{
    // The pictures' folder is one the user writes to; the last used folder may be any.
    const QString folder = !m_pictureFolder.isEmpty() && QFileInfo(m_pictureFolder).isDir()
                               ? QDir(m_pictureFolder).absolutePath()
                               : BrelvantaCustom::lastUsedFolder();
    const QString proposal = folder + QLatin1Char('/') + dateField()->text() + QStringLiteral("_report.pdf");
    const QString path = Prompt::saveFileName(this, tr("Report directory"), proposal, tr("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // Remembered before the report is written, so the choice of folder stays even if writing
    // fails. createPDF shows its own messages, which is why its result is not used here.
    BrelvantaCustom::setLastUsedFolder(QFileInfo(path).absolutePath());
    createPDF(path);
}

// Returns true only once the finished PDF has been saved. A refused target, a failed drawing and a
// failed save each show a warning and return false, while an empty name returns false silently. A
// viewer that does not open leaves the result true.
bool ReportAttributes::createPDF(const QString &fileName)
{
    // 1.
    if (fileName.isEmpty())
        return false;
    const QString shown = QDir::toNativeSeparators(fileName);
    // Drawn in memory, then written beside the target and renamed over it:
    // an earlier report is never half-overwritten.
    const QString refused = FileSaver::refusal(fileName);
    // Tested before the form is changed, so this early return has nothing to restore.
    if (!refused.isEmpty()) {
        Prompt::warning(this, tr("Report"), tr("The report could not be written to %1:\n%2")
                                                .arg(shown, refused + QLatin1Char(' ') + FileSaver::outcome(true)));
        return false;
    }
    QByteArray pdf;
    QBuffer file(&pdf);
    file.open(QIODevice::WriteOnly);
    // 2.
    const int steps = m_slots.size() + 2;
    m_loading->setLoading(0);
    // 3.
    hideMenuBar(true);
    prepareforPrint();
    bool painted = false;
    {
        // 4.
        QPdfWriter writer(&file);
        // Page size, resolution and margins must be set before the painter begins, as they shape
        // the first page and the area measured below.
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(320);
        writer.setPageMargins(QMarginsF(0.4, 0.2, 0.2, 0.33), QPageLayout::Inch);
        writer.setTitle(windowTitle());
        QPainter painter;
        if (painter.begin(&writer)) {
            painted = true;
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setRenderHint(QPainter::Antialiasing);
            // The printable area inside the margins: about 7.66 inches by 11.16 at 320 dots each,
            // so roughly 2450 by 3570 pixels.
            const QRect page(0, 0, writer.width(), writer.height());
            // Drops the form's scale for a moment, so that the number is placed in device pixels,
            // and gives the scale back for the next rendering.
            auto numberWindowPage = [&](int &number) {
                painter.save();
                painter.resetTransform();
                numberPage(painter, page, 271, number);
                painter.restore();
            };
            const QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
            painter.scale(windowScale, windowScale);
            // 5.
            int pageNumber = 1;
            int done = 0;
            const Form &f = form();
            // 6.
            if (isTwoPages()) {
                // The first page shows the top part alone, the second one the pictures and the
                // signature. After each change the layout is activated again, since render draws
                // the widgets where they stand at that moment.
                f.imagesWidget->hide();
                f.signatureWidget->hide();
                m_loading->setLoading(1);
                Prompt::information(this, tr("First page"),
                                    tr("The first page is too big to fit in one page and will be split into two."));
                f.page->layout()->activate();
                f.page->render(&painter, QPoint(), QRegion(), flags);
                numberWindowPage(pageNumber);
                writer.newPage();
                f.topWidget->hide();
                f.imagesWidget->show();
                f.signatureWidget->show();
                f.page->layout()->activate();
                f.page->render(&painter, QPoint(), QRegion(), flags);
                numberWindowPage(pageNumber);
                // The top part is shown again before the pictures are drawn, so restoreAfterPrint
                // finds the form whole.
                f.topWidget->show();
                f.imagesWidget->show();
                f.page->layout()->activate();
                done = 2;
            } else {
                f.page->render(&painter, QPoint(), QRegion(), flags);
                numberWindowPage(pageNumber);
                done = 1;
            }
            // 7.
            int total = (done + 1) * 100;
            m_loading->setLoading(total / steps);
            // 8.
            for (ReportView *view : qAsConst(m_slots)) {
                if (!view->isImage())
                    continue;
                total += 100;
                m_loading->setLoading(total / steps);
                // A new document for each picture keeps the page count and the fixed image name
                // apart from those of the last one.
                QTextDocument document;
                QTextCursor cursor(&document);
                const QString text = view->getTextFile();
                // The document's pages are the printable area seen through the picture scale,
                // so nothing drawn at that scale falls off the paper.
                const double scale = windowScale * pictureScale;
                // One document unit covers 3.516 × 0.2927, or about 1.03 device pixels. A point
                // then takes 320 / 72 / 1.03, or about 4.3 units, and the 18 point heading becomes
                // 78 units high.
                const double unitsPerPoint = writer.resolution() / 72.0 / scale;
                addPicture(view->getImage(), view->getTitle() + QStringLiteral(", ") + getInfo(text, 4) + view->getFlag(),
                           cursor, unitsPerPoint);
                addTable(text, cursor, unitsPerPoint);
                addComments(text, cursor, unitsPerPoint);
                // About 2380 by 3470 units, of which some 3270 in height are left for text above
                // the footer.
                const QSizeF pageSize(page.width() / scale, page.height() / scale);
                // The band at the foot stays free for the page number.
                document.setPageSize(QSizeF(pageSize.width(), pageSize.height() - footer));
                // A long table or comment goes on over as many pages as it needs.
                for (int i = 0; i < document.pageCount(); ++i) {
                    writer.newPage();
                    painter.save();
                    painter.scale(pictureScale, pictureScale);
                    // Page i shows its own strip of the document: the second starts at about 3270.
                    // Moving the painter up by that amount brings the strip to the top of the
                    // paper, and moving it back lets the number use page coordinates.
                    const QRectF clip(0, i * (pageSize.height() - footer), pageSize.width(), pageSize.height() - footer);
                    painter.translate(0, -clip.top());
                    document.drawContents(&painter, clip);
                    painter.translate(0, clip.top());
                    numberPage(painter, QRect(QPoint(0, 0), pageSize.toSize()), 281, pageNumber);
                    painter.restore();
                }
            }
            // 9.
            painted = painter.end() && painted;
        }
    }
    // Runs whether or not the drawing worked, and before a message can appear, so the form is
    // never left in its print state.
    restoreAfterPrint();
    hideMenuBar(false);
    m_loading->setLoading(100);
    if (!painted) {
        Prompt::warning(this, tr("Report"),
                        tr("The report could not be written to %1:\n%2").arg(shown, tr("the PDF could not be drawn.")));
        return false;
    }
    QString reason;
    // A PDF that could not be drawn has returned above, so only a finished document is handed over
    // for saving.
    if (!FileSaver::save(fileName, pdf, &reason)) {
        Prompt::warning(this, tr("Report"), tr("The report could not be written to %1:\n%2").arg(shown, reason));
        return false;
    }
    // 10.
    if (!isMailing() && !m_openWithDesktop(fileName))
        qCDebug(lcLibrary) << "fail";
    return true;
}
