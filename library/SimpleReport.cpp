/*
 * Builds the report dialog in code, with a page of fixed size inside a scroll area and a menu
 * above it, and looks after its templates, its logo and its reference picture. A template is a set
 * of settings keys, one for each part, and m_templateLocked keeps the logo from being changed
 * while one is open. Chosen pictures are read by PictureLoading and arrive later through its
 * finished signal, so the handlers look at the state again. Drawing the PDF is left to createPDF,
 * which sendEmail calls; hidePlaceholders and showPlaceholders enclose the drawing.
 */
#include "library/SimpleReport.h"

#include "library/LibraryLog.h"
#include "library/ReferenceScene.h"
#include "library/ReportView.h"
#include "formats/PictureLoading.h"
#include "platform/MailHandoff.h"
#include "platform/SettingsFile.h"
#include "platform/SettingsFileLock.h"
#include "widgets/BrelvantaCustom.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

// The application name under which each template function opens its settings; all of them must use
// the same one to see the same templates.
const char *const SimpleReport::templatesApplication = "Brelvanta_Templates";

namespace {

const char *const iconPath = ":/Tavrix/images/color icons/logo.png";
const char *const placeholderStyle = "color:black;background-color:white;";
// The page as it is printed.
constexpr QSize pageSize(640, 980);
// The window manager's title bar and borders, until it has told them.
constexpr QMargins usualFrame(4, 36, 4, 8);

QFont calibri(int pointSize, int weight = QFont::Normal, bool italic = false)
{
    QFont font(QStringLiteral("Calibri"), pointSize, weight, italic);
    return font;
}

// The e-mailed reports live here until the program ends: mail clients read
// the attachment after xdg-email has returned.
QString mailFolder()
{
    // A folder that could not be created is tried again on the next call. The empty result tells
    // the caller that there is none.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !folder->isValid())
        folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/brelvanta-report-XXXXXX"));
    return folder->isValid() ? folder->path() : QString();
}

// setText sends textChanged again, so the calling check runs a second time from within this call.
// By then the text is within the limit and the recursion ends.
void limitLine(QLineEdit *edit, int limit)
{
    if (edit->text().size() > limit)
        edit->setText(edit->text().left(limit));
}

// The label has no parent. Adding it to a scene hands it to a proxy item, and clearing the scene
// then deletes both.
QLabel *placeholderLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setStyleSheet(QString::fromLatin1(placeholderStyle));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// A name becomes the last part of a settings key such as "title/Name". A "/" in it would open a
// deeper group, which the childKeys call in addMenu does not list, so names must pass here before
// a key is made of them.
bool SimpleReport::isValidTemplateName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

SimpleReport::SimpleReport()
    : QDialog(nullptr)
{
    // 1.
    setupForm();
    // 2.
    m_referenceScene = new ReferenceScene(this);
    // Both scenes must exist before addMenu runs, because it may open the last template and draw
    // its logo at once.
    m_logoScene = new ReferenceScene(this);
    ui.refImage->setScene(m_referenceScene);
    ui.logoImage->setScene(m_logoScene);
    // Lets eventFilter see when the visible area of the logo changes its size.
    ui.logoImage->viewport()->installEventFilter(this);
    // 3.
    setWindowIcon(QIcon(QString::fromLatin1(iconPath)));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowStaysOnTopHint);
    // 4.
    addMenu();
    // 5.
    ui.menuLayout->addWidget(m_menuBar);
    ui.physicianWidget->hide();
    // 6.
    updateDetails();
    // 7.
    QLabel *reference = placeholderLabel(tr("Click here to insert reference / setup image"));
    QFont font = calibri(12);
    // On Qt 5's scale from 0 to 99 this is a little lighter than the normal weight of 50.
    font.setWeight(40);
    reference->setFont(font);
    reference->setFixedSize(600, 200);
    m_referenceScene->addWidget(reference);
    // 8.
    connect(m_referenceScene, &ReferenceScene::mousePress, this, &SimpleReport::referenceImage);
    connect(m_logoScene, &ReferenceScene::mousePress, this, &SimpleReport::logoImage);
}

SimpleReport::~SimpleReport()
{
    // Closing never waits for a picture still being read.
    for (PictureLoading *reading : {m_logoReading, m_referenceReading}) {
        // The finished handlers set these pointers back to null, so only a read still under way is
        // dropped here.
        if (reading)
            reading->drop();
    }
}

// Creates and arranges the widgets only. The detail editors come with updateDetails, the scenes
// are set by the constructor, and the grid for the picture slots stays empty for a derived class
// to fill.
void SimpleReport::setupForm()
{
    setObjectName(QStringLiteral("report"));
    setWindowTitle(tr("Report"));
    // These rules find their widgets by object name, so the names "page" and "pageViewport" given
    // below must match them.
    setStyleSheet(QStringLiteral("QDialog, QWidget#page, QWidget#pageViewport{background-color:#ffffff;}")
                  + BrelvantaStyle::messageBoxButtons());

    // The menu stays above the page; the page scrolls when the screen is
    // shorter than it. What is printed is the page, drawn as the window was.
    auto *window = new QVBoxLayout(this);
    window->setObjectName(QStringLiteral("windowLayout"));
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    ui.menuLayout = new QHBoxLayout;
    ui.menuLayout->setObjectName(QStringLiteral("menuLayout"));
    window->addLayout(ui.menuLayout);
    ui.scrollArea = new QScrollArea(this);
    ui.scrollArea->setObjectName(QStringLiteral("scrollArea"));
    ui.scrollArea->setFrameShape(QFrame::NoFrame);
    ui.scrollArea->viewport()->setObjectName(QStringLiteral("pageViewport"));
    window->addWidget(ui.scrollArea);

    ui.page = new QWidget;
    ui.page->setObjectName(QStringLiteral("page"));
    ui.page->setAttribute(Qt::WA_StyledBackground);
    ui.page->setFixedSize(pageSize);
    // Rows 1, 3 and 5 hold the top part, the pictures and the signature, with stretching spacers
    // between them. When a part is hidden for printing, the spacers take up the height that
    // becomes free.
    auto *grid = new QGridLayout(ui.page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // The margins the page had as a window of its own.
    grid->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
                             style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
                             style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
                             style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));

    ui.topWidget = new QWidget(ui.page);
    ui.topWidget->setObjectName(QStringLiteral("topWidget"));
    ui.topWidget->setFixedWidth(620);
    ui.topWidget->setMinimumHeight(439);
    ui.topWidget->setFont(calibri(9));
    auto *top = new QGridLayout(ui.topWidget);
    top->setObjectName(QStringLiteral("gridLayout_3"));
    top->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(ui.topWidget, 1, 0);
    grid->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);

    auto *header = new QHBoxLayout;
    header->setObjectName(QStringLiteral("horizontalLayout_2"));
    ui.logoImage = new QGraphicsView(ui.topWidget);
    ui.logoImage->setObjectName(QStringLiteral("logoImage"));
    // Both logo placeholders use the same 180 by 80, so the sizes have to change together.
    ui.logoImage->setFixedSize(180, 80);
    ui.logoImage->setFrameShape(QFrame::Box);
    ui.logoImage->setFrameShadow(QFrame::Plain);
    ui.logoImage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.logoImage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.logoImage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui.logoImage->setRenderHint(QPainter::TextAntialiasing);
    header->addWidget(ui.logoImage);

    ui.titleFrame = new QFrame(ui.topWidget);
    ui.titleFrame->setObjectName(QStringLiteral("titleFrame"));
    ui.titleFrame->setFixedHeight(80);
    ui.titleFrame->setStyleSheet(QStringLiteral("border:1px solid black;"));
    ui.titleFrame->setFrameShape(QFrame::Box);
    ui.titleFrame->setFrameShadow(QFrame::Plain);
    auto *titles = new QVBoxLayout(ui.titleFrame);
    titles->setObjectName(QStringLiteral("verticalLayout_2"));
    ui.titleEdit = new QLineEdit(tr("ADD TITLE"), ui.titleFrame);
    ui.titleEdit->setObjectName(QStringLiteral("titleEdit"));
    ui.titleEdit->setFont(calibri(16, QFont::Bold));
    ui.titleEdit->setStyleSheet(QStringLiteral("border:none;"));
    ui.titleEdit->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // newTemplateFunc writes this word with a small first letter, and hidePlaceholders recognises
    // both spellings.
    ui.subtitleEdit = new QLineEdit(tr("Subtitle"), ui.titleFrame);
    ui.subtitleEdit->setObjectName(QStringLiteral("subtitleEdit"));
    ui.subtitleEdit->setFont(calibri(11, QFont::Normal, true));
    ui.subtitleEdit->setStyleSheet(QStringLiteral("border:none;"));
    ui.subtitleEdit->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    titles->addWidget(ui.titleEdit);
    titles->addWidget(ui.subtitleEdit);
    header->addWidget(ui.titleFrame);
    top->addLayout(header, 0, 0, 1, 2);

    ui.companyEdit = new QTextEdit(ui.topWidget);
    ui.companyEdit->setObjectName(QStringLiteral("companyEdit"));
    ui.companyEdit->setFixedSize(180, 70);
    ui.companyEdit->setFont(calibri(9, QFont::Normal, true));
    ui.companyEdit->setStyleSheet(QStringLiteral("border:1px solid black;\n"));
    ui.companyEdit->setFrameShape(QFrame::Box);
    ui.companyEdit->setFrameShadow(QFrame::Plain);
    ui.companyEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.companyEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Formatting is dropped from pasted text, in line with the templates, which store this field
    // as plain text.
    ui.companyEdit->setAcceptRichText(false);
    // hidePlaceholders compares the field with exactly this text to keep it out of the PDF. A
    // change here has to be made there and in newTemplateFunc as well.
    ui.companyEdit->setPlainText(tr("Company/institute name and address,\ntelephone"));
    top->addWidget(ui.companyEdit, 1, 0, 1, 2);

    ui.line = new QFrame(ui.topWidget);
    ui.line->setObjectName(QStringLiteral("line"));
    ui.line->setFixedWidth(620);
    ui.line->setFrameShape(QFrame::HLine);
    ui.line->setFrameShadow(QFrame::Plain);
    ui.line->setLineWidth(3);
    top->addWidget(ui.line, 2, 0, 2, 2);
    auto *capi = new QVBoxLayout;
    capi->setObjectName(QStringLiteral("capiLayout"));
    capi->setSpacing(6);
    top->addLayout(capi, 4, 0);

    ui.detailsWidget = new QTableWidget(4, 2, ui.topWidget);
    ui.detailsWidget->setObjectName(QStringLiteral("detailsWidget"));
    ui.detailsWidget->setFixedSize(618, 126);
    ui.detailsWidget->horizontalHeader()->hide();
    ui.detailsWidget->verticalHeader()->hide();
    ui.detailsWidget->horizontalHeader()->setDefaultSectionSize(308);
    ui.detailsWidget->horizontalHeader()->setMinimumSectionSize(40);
    // Three rows of 22 and the notes row of 60 fill the table's 126 pixels.
    ui.detailsWidget->verticalHeader()->setMinimumSectionSize(22);
    ui.detailsWidget->verticalHeader()->setDefaultSectionSize(22);
    ui.detailsWidget->setStyleSheet(
        QStringLiteral("QTableWidget{background-color:white;color:black;gridline-color:black;border:none;}"));
    ui.detailsWidget->setFocusPolicy(Qt::NoFocus);
    ui.detailsWidget->setSelectionMode(QAbstractItemView::NoSelection);
    ui.detailsWidget->setShowGrid(true);
    ui.detailsWidget->setGridStyle(Qt::SolidLine);
    ui.detailsWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.detailsWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    top->addWidget(ui.detailsWidget, 5, 0);

    ui.refImage = new QGraphicsView(ui.topWidget);
    ui.refImage->setObjectName(QStringLiteral("refImage"));
    ui.refImage->setFixedSize(620, 200);
    ui.refImage->setFrameShape(QFrame::NoFrame);
    ui.refImage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.refImage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.refImage->setRenderHint(QPainter::TextAntialiasing);
    top->addWidget(ui.refImage, 6, 0);

    ui.imagesWidget = new QFrame(ui.page);
    ui.imagesWidget->setObjectName(QStringLiteral("imagesWidget"));
    ui.imagesWidget->setFixedWidth(620);
    ui.imagesWidget->setFont(calibri(9));
    ui.imagesWidget->setStyleSheet(QStringLiteral("background-color:#ffffff;"));
    ui.imagesWidget->setFrameShape(QFrame::NoFrame);
    auto *images = new QGridLayout(ui.imagesWidget);
    images->setObjectName(QStringLiteral("gridLayout_2"));
    images->setHorizontalSpacing(3);
    images->setVerticalSpacing(6);
    images->setContentsMargins(0, 0, 1, 0);
    ui.imagesLayout = new QGridLayout;
    ui.imagesLayout->setObjectName(QStringLiteral("imagesLayout"));
    ui.imagesLayout->setSpacing(3);
    images->addLayout(ui.imagesLayout, 0, 0);
    grid->addWidget(ui.imagesWidget, 3, 0);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);

    ui.signatureWidget = new QWidget(ui.page);
    ui.signatureWidget->setObjectName(QStringLiteral("signatureWidget"));
    ui.signatureWidget->setFixedSize(609, 60);
    auto *signatureRow = new QHBoxLayout(ui.signatureWidget);
    signatureRow->setObjectName(QStringLiteral("horizontalLayout"));
    signatureRow->setContentsMargins(0, 0, 0, 0);
    // Builds a title, an entry field and a line to write on. The field is passed back through
    // edit, which may be null when the caller does not need it, as for the physician block.
    auto signatureBlock = [this](const QString &name, const QString &label, QLineEdit **edit, bool bold) {
        auto *widget = new QWidget(ui.signatureWidget);
        widget->setObjectName(name);
        widget->setFixedSize(270, 56);
        auto *column = new QVBoxLayout(widget);
        column->setSpacing(3);
        column->setSizeConstraint(QLayout::SetFixedSize);
        column->setContentsMargins(0, 0, 0, 2);
        auto *title = new QLabel(label, widget);
        title->setFixedSize(270, 20);
        title->setFont(calibri(11, QFont::Bold));
        auto *field = new QLineEdit(widget);
        field->setFixedSize(270, 25);
        field->setFont(calibri(10, bold ? QFont::Bold : QFont::Normal));
        // Sets the frame property of the field through the style sheet, so that only the line
        // below it shows.
        field->setStyleSheet(QStringLiteral("qproperty-frame: false;"));
        field->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        auto *rule = new QFrame(widget);
        rule->setFrameShape(QFrame::HLine);
        rule->setFrameShadow(QFrame::Sunken);
        rule->setStyleSheet(QStringLiteral("background-color:black;\n"));
        column->addWidget(title);
        column->addWidget(field);
        column->addWidget(rule);
        if (edit)
            *edit = field;
        return widget;
    };
    ui.physicianWidget = signatureBlock(QStringLiteral("physicianWidget"), tr("Physician Name"), nullptr, true);
    signatureRow->addWidget(ui.physicianWidget);
    signatureRow->addItem(new QSpacerItem(90, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    signatureRow->addWidget(signatureBlock(QStringLiteral("signaturewidget"), tr("Signature"), &ui.signature, false));
    grid->addWidget(ui.signatureWidget, 5, 0);
    // The page is handed over once its layout is complete. From here on the scroll area owns it
    // and deletes it.
    ui.scrollArea->setWidget(ui.page);
}

// The date is left out because the program fills it in itself, and blanks alone do not count as
// text. The fields exist only after updateDetails has run.
bool SimpleReport::holdsTypedText() const
{
    return !m_id->text().trimmed().isEmpty() || !m_name->text().trimmed().isEmpty()
           || !m_notes->toPlainText().trimmed().isEmpty();
}

// Creates the four editors without a parent and gives them to the table, which owns them from
// setCellWidget on. It must run once only, as a second call would replace the editors and connect
// the length checks again.
void SimpleReport::updateDetails()
{
    ui.titleEdit->setAlignment(Qt::AlignCenter);
    const QFont font = calibri(10);
    m_notes = new QTextEdit;
    m_notes->setFrameShape(QFrame::NoFrame);
    m_notes->setStyleSheet(QStringLiteral("border:none;"));
    m_notes->setAcceptRichText(false);
    m_id = new QLineEdit;
    m_id->setStyleSheet(QStringLiteral("border:none; margin:2px;"));
    m_name = new QLineEdit;
    m_date = new QLineEdit;
    for (QLineEdit *edit : {m_name, m_date}) {
        edit->setMaximumHeight(20);
        edit->setStyleSheet(QStringLiteral("border:none;"));
    }
    for (QWidget *editor : {static_cast<QWidget *>(m_notes), static_cast<QWidget *>(m_id),
                            static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_date)}) {
        editor->setFont(font);
        editor->setFixedWidth(539);
    }
    // Only a proposal, as the field can be edited freely. Its text also becomes part of the file
    // name in saveReportFunc and sendEmail.
    m_date->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The columns of 75 and 541 make 616 of the table's 618 pixels, and the editors, 539 wide, fit
    // into the second one.
    ui.detailsWidget->setColumnWidth(0, 75);
    ui.detailsWidget->setColumnWidth(1, 541);
    ui.detailsWidget->setRowHeight(3, 60);
    // The row numbers must agree with the order of the labels below. The notes have to stay in row
    // 3, whose height prepareforPrint and restoreAfterPrint change by number.
    ui.detailsWidget->setCellWidget(0, 1, m_id);
    ui.detailsWidget->setCellWidget(1, 1, m_date);
    ui.detailsWidget->setCellWidget(2, 1, m_name);
    ui.detailsWidget->setCellWidget(3, 1, m_notes);
    const QStringList labels{tr("ID:"), tr("Date:"), tr("Name:"), tr("Notes:")};
    for (int row = 0; row < labels.size(); ++row) {
        auto *item = new QTableWidgetItem(labels.at(row));
        // Enabled but neither editable nor selectable, so the labels cannot be changed by the
        // user.
        item->setFlags(Qt::ItemIsEnabled);
        ui.detailsWidget->setItem(row, 0, item);
    }
    connect(ui.titleEdit, &QLineEdit::textChanged, this, &SimpleReport::checkTitleCharacters);
    connect(ui.subtitleEdit, &QLineEdit::textChanged, this, &SimpleReport::checkSubTitleCharacters);
    connect(m_name, &QLineEdit::textChanged, this, &SimpleReport::checkNameCharacters);
    connect(m_id, &QLineEdit::textChanged, this, &SimpleReport::checkIDCharacters);
    connect(ui.companyEdit, &QTextEdit::textChanged, this, &SimpleReport::checkCompanyCharacters);
}

void SimpleReport::addMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    m_mainMenu = m_menuBar->addMenu(tr("&Menu"));
    m_savePdf = m_mainMenu->addAction(tr("Save As PDF"));
    m_mainMenu->addSeparator();
    m_newTemplate = m_mainMenu->addAction(tr("New Template"));
    m_templateMenu = m_mainMenu->addMenu(tr("Open Template"));
    m_saveTemplate = m_mainMenu->addAction(tr("Save Template"));
    m_deleteTemplate = m_mainMenu->addAction(tr("Delete template"));
    m_mainMenu->addSeparator();
    m_sendEmail = m_mainMenu->addAction(tr("Send As Email"));
    // Stays off until a template is open, because deleteTemplateFunc works on the current template
    // without asking which one it is.
    m_deleteTemplate->setEnabled(false);
    // The group collects the actions of all templates, so its one connection to openTemplateFunc
    // also serves templates added later. It must exist before templateAction is called.
    m_templateGroup = new QActionGroup(this);
    connect(m_savePdf, &QAction::triggered, this, &SimpleReport::saveReportFunc);
    connect(m_newTemplate, &QAction::triggered, this, &SimpleReport::newTemplateFunc);
    connect(m_saveTemplate, &QAction::triggered, this, &SimpleReport::saveTemplateFunc);
    connect(m_deleteTemplate, &QAction::triggered, this, &SimpleReport::deleteTemplateFunc);
    connect(m_sendEmail, &QAction::triggered, this, &SimpleReport::sendEmail);
    connect(m_templateGroup, &QActionGroup::triggered, this, &SimpleReport::openTemplateFunc);

    // 1.
    SettingsFile settings(QString::fromLatin1(templatesApplication));
    settings.beginGroup(QStringLiteral("report"));
    if (settings.contains(QStringLiteral("currentTemplate")))
        m_currentTemplate = settings.value(QStringLiteral("currentTemplate")).toString();
    else
        showStartLogoPlaceholder();
    // 2. A template whose logo was damaged and taken out keeps its other
    // parts: it is named by any of them, in the order the settings list keys.
    QStringList names;
    for (const char *part : {"logo", "title", "subtitle", "companyDetails"}) {
        settings.beginGroup(QString::fromLatin1(part));
        names += settings.childKeys();
        settings.endGroup();
    }
    // A complete template appears four times in the list, once for each part. std::unique removes
    // only neighbouring duplicates, so the names have to be sorted first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    settings.endGroup();
    // The names are already copied into a list, so openTemplateFunc can open and write the
    // settings itself while this loop runs. The template used last is opened again.
    for (const QString &name : names) {
        QAction *action = templateAction(name);
        m_templateMenu->addAction(action);
        if (name == m_currentTemplate)
            openTemplateFunc(action);
    }
}

// The area leaves out the desktop's panels. Without any screen it is empty, which fitInto takes as
// having no limit.
QRect SimpleReport::availableArea() const
{
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect();
}

// Sizes the window to the whole page if it fits into the area and otherwise to the room there is,
// with space added for scroll bars, and then moves it inside.
void SimpleReport::fitInto(const QRect &area)
{
    const QSize whole(pageSize.width(), pageSize.height() + m_menuBar->sizeHint().height());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui.scrollArea);
    // The two extra widths leave room for a scroll bar on each side; beyond that a larger window
    // would show nothing more.
    setMaximumSize(whole + QSize(scrollBar, scrollBar));
    if (area.isEmpty()) {
        resize(whole);
        return;
    }
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    // The differences between the inner and the outer rectangle are the borders drawn by the
    // window manager. They are all zero before it has drawn any, and then the usual ones are
    // assumed.
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                   outer.bottom() - inner.bottom());
    if (frame.isNull())
        frame = usualFrame;
    // An area of 1366 by 768 with the usual borders leaves 1358 by 724. The page is 640 wide but
    // higher than that, so the window becomes 724 high and, with a scroll bar of 16, 656 wide.
    const QSize room = area.size().shrunkBy(frame);
    QSize size = whole.boundedTo(room);
    // A scroll bar along one side takes room the page would need across.
    if (size.height() < whole.height())
        size.setWidth(qMin(room.width(), whole.width() + scrollBar));
    // Checked after the width was enlarged, so it holds only when the room itself is too narrow
    // for the page. The bar along the bottom then needs height of its own.
    if (size.width() < whole.width())
        size.setHeight(qMin(room.height(), size.height() + scrollBar));
    resize(size);
    // A window reaching below the area is moved up into it.
    const QRect placed(pos(), size.grownBy(frame));
    if (!area.contains(placed)) {
        // QRect::right() is one less than left plus width, hence the + 1: for an area from 0 to
        // 1365 and a window of 664, x is at most 702. If the window is larger than the area, the
        // inner qMax keeps the upper bound from falling below the lower one, and the top left
        // corner stays visible.
        const int x = qBound(area.left(), placed.left(), qMax(area.left(), area.right() + 1 - placed.width()));
        const int y = qBound(area.top(), placed.top(), qMax(area.top(), area.bottom() + 1 - placed.height()));
        move(x, y);
    }
}

// Fits the window at its first showing only, so a size chosen by the user is kept later.
// Spontaneous events come from the window system, for instance when a minimised window returns,
// and do not count.
void SimpleReport::showEvent(QShowEvent *event)
{
    if (!m_fitted && !event->spontaneous()) {
        m_fitted = true;
        fitInto(availableArea());
    }
    QDialog::showEvent(event);
}

void SimpleReport::hideMenuBar(bool hide)
{
    m_menuBar->setVisible(!hide);
}

QAction *SimpleReport::templateAction(const QString &name)
{
    // The menu shows the name as typed: "&" marks no shortcut there.
    auto *action = new QAction(QString(name).replace(QLatin1Char('&'), QLatin1String("&&")), m_templateGroup);
    // The name without doubled "&" is kept as data. Comparisons and settings keys must use it and
    // not the text of the action.
    action->setData(name);
    return action;
}

// Reached from the menu and, for the template used last, from addMenu at the start. The action is
// remembered so that deleteTemplateFunc can take it out of the menu.
void SimpleReport::openTemplateFunc(QAction *action)
{
    m_currentTemplateAction = action;
    setTemplate(action->data().toString());
    m_deleteTemplate->setEnabled(true);
    m_saveTemplate->setEnabled(false);
}

// Loads the four parts of a stored template into the form and locks them against changes. The name
// is written back as the current template, so the next report window opens with it. If that cannot
// be written, the user is told, but the template stays open.
void SimpleReport::setTemplate(const QString &name)
{
    // 1.
    m_currentTemplate = name;
    m_saveTemplate->setEnabled(false);
    m_templateLocked = true;
    // 2.
    SettingsFile settings(QString::fromLatin1(templatesApplication));
    settings.beginGroup(QStringLiteral("report"));
    settings.setValue(QStringLiteral("currentTemplate"), name);
    // 3.
    const QPixmap logo = settings.value(QStringLiteral("logo/") + name).value<QPixmap>();
    if (logo.isNull()) {
        qCDebug(lcLibrary) << "Failed to load logo Image";
        // A template without a logo shows none, not the one shown before.
        m_logoScene->clear();
        ui.logoImage->setFrameShape(QFrame::Box);
    } else {
        showLogo(logo);
    }
    // 4.
    ui.titleEdit->setText(settings.value(QStringLiteral("title/") + name).toString());
    ui.subtitleEdit->setText(settings.value(QStringLiteral("subtitle/") + name).toString());
    ui.companyEdit->setPlainText(settings.value(QStringLiteral("companyDetails/") + name).toString());
    // An open template can only be looked at and used; newTemplateFunc makes the fields editable
    // again.
    ui.titleEdit->setReadOnly(true);
    ui.subtitleEdit->setReadOnly(true);
    ui.companyEdit->setReadOnly(true);
    settings.endGroup();
    syncTemplates(settings);
}

// Expects the settings to be inside the "report" group, as the keys are compared without that
// prefix. Returns the name as it is stored, which may differ from the given one: "My  Form" is
// found for "My Form". The result is empty when the name is free.
QString SimpleReport::storedTemplateName(const QSettings &settings, const QString &name)
{
    // Any part names a template; names that differ in blanks alone look the same.
    const QStringList keys = settings.allKeys();
    for (const char *part : {"logo", "title", "subtitle", "companyDetails"}) {
        const QString prefix = QString::fromLatin1(part) + QLatin1Char('/');
        for (const QString &key : keys) {
            if (key.startsWith(prefix) && key.mid(prefix.size()).simplified() == name.simplified())
                return key.mid(prefix.size());
        }
    }
    return QString();
}

// QSettings may put off writing, and a failure would then go unseen. Syncing here makes the status
// tell about this change. Returns false after the user has been told.
bool SimpleReport::syncTemplates(SettingsFile &settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    tellTemplatesNotWritten(settings.fileName(), settings.failure());
    return false;
}

void SimpleReport::tellTemplatesNotWritten(const QString &path, const QString &failure)
{
    Prompt::warning(this, tr("Templates"),
                    tr("The templates could not be written to %1.\nCheck that its folder exists and can be written.")
                            .arg(QDir::toNativeSeparators(path))
                        + QLatin1Char('\n') + failure);
}

void SimpleReport::showLogo(const QPixmap &logo)
{
    m_logoScene->clear();
    ui.logoImage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QGraphicsPixmapItem *item = m_logoScene->addPixmap(logo);
    // The rectangle that a scene works out by itself only grows, so after a larger logo it would
    // keep the old area. Setting it ties the scene to the new picture.
    m_logoScene->setSceneRect(item->boundingRect());
    ui.logoImage->fitInView(item, Qt::KeepAspectRatio);
    ui.logoImage->setFrameShape(QFrame::NoFrame);
}

// Fits the first pixmap in the scene and does nothing while the scene holds only the placeholder
// label.
void SimpleReport::fitLogo()
{
    const QList<QGraphicsItem *> items = m_logoScene->items();
    for (QGraphicsItem *item : items) {
        if (qgraphicsitem_cast<QGraphicsPixmapItem *>(item)) {
            ui.logoImage->fitInView(item, Qt::KeepAspectRatio);
            return;
        }
    }
}

bool SimpleReport::eventFilter(QObject *watched, QEvent *event)
{
    // The scale of the logo depends on the size of the viewport, which can change after showLogo
    // has run, for example when the layout is done or the frame changes. The event is passed on in
    // any case.
    if (watched == ui.logoImage->viewport() && event->type() == QEvent::Resize)
        fitLogo();
    return QDialog::eventFilter(watched, event);
}

// For the first start without a template, when the scene is still empty: nothing has to be
// cleared, and the label has the size of the view.
void SimpleReport::showStartLogoPlaceholder()
{
    QLabel *label = placeholderLabel(tr("Click here to add logo"));
    QFont font = calibri(12);
    font.setWeight(40);
    label->setFont(font);
    label->setFixedSize(180, 80);
    m_logoScene->addWidget(label);
}

void SimpleReport::showLogoPlaceholder()
{
    // Clearing removes the items but keeps the scene's rectangle, so the label can take the place
    // of the logo shown before.
    m_logoScene->clear();
    QLabel *label = placeholderLabel(tr("Click here to add logo"));
    const int width = qMax(1, int(m_logoScene->width()));
    // The view scales the scene to its own size, so the font follows the width of the scene: 180
    // gives 15 points, and 960 gives 80 points with a weight of 30. The bounds keep both values
    // within what QFont accepts.
    QFont font(QStringLiteral("Calibri"), qMax(1, width / 12));
    font.setWeight(qBound(0, int(width * 0.03125), 99));
    label->setFont(font);
    const QSize size = m_logoScene->sceneRect().isEmpty() ? QSize(180, 80) : m_logoScene->sceneRect().size().toSize();
    label->setFixedSize(size);
    QGraphicsProxyWidget *proxy = m_logoScene->addWidget(label);
    m_logoScene->setSceneRect(proxy->boundingRect());
    ui.logoImage->fitInView(proxy, Qt::KeepAspectRatio);
    ui.logoImage->setAlignment(Qt::AlignCenter);
    ui.logoImage->setFrameShape(QFrame::Box);
}

// Unlocks the form, puts the placeholder texts back and forgets the current template, also in the
// settings, so the next window starts without one. Stored templates are not touched.
// deleteTemplateFunc ends with this call too.
void SimpleReport::newTemplateFunc()
{
    m_templateLocked = false;
    m_currentTemplate.clear();
    m_logo = QPixmap();
    ui.companyEdit->setPlainText(tr("Company/institute name and address,\ntelephone"));
    ui.titleEdit->setText(tr("ADD TITLE"));
    ui.subtitleEdit->setText(tr("subtitle"));
    ui.titleEdit->setReadOnly(false);
    ui.subtitleEdit->setReadOnly(false);
    ui.companyEdit->setReadOnly(false);
    m_deleteTemplate->setEnabled(false);
    m_saveTemplate->setEnabled(true);
    {
        SettingsFile settings(QString::fromLatin1(templatesApplication));
        settings.remove(QStringLiteral("report/currentTemplate"));
        syncTemplates(settings);
    }
    showLogoPlaceholder();
}

// Saves the form as a new template after checking its name. Nothing is overwritten: a name already
// in use ends the call with a message, and a cancelled prompt ends it silently.
void SimpleReport::saveTemplateFunc()
{
    bool ok = false;
    // 1.
    const QString name = Prompt::text(this, tr("Save Template"), tr("Enter a name for the template."),
                                      QLineEdit::Normal, tr("Template Name"), &ok);
    if (!ok)
        return;
    // 2.
    const QList<QAction *> actions = m_templateGroup->actions();
    // This looks only at the templates listed in this window; the settings file itself is checked
    // further down.
    for (QAction *action : actions) {
        // Names that differ in blanks alone would look the same in the menu.
        if (action->data().toString().simplified() == name.simplified()) {
            Prompt::information(this, QString(),
                                tr("Template with this name already exists.\nPlease enter another name"));
            return;
        }
    }
    // 3.
    if (name.isEmpty()) {
        Prompt::information(this, QString(), tr("Template name cannot be empty.\nPlease enter a valid name"));
        return;
    }
    if (!isValidTemplateName(name)) {
        Prompt::information(this, QString(),
                            tr("A template name cannot contain \"/\" or \"\\\", nor be \".\" or \"..\".\n"
                               "Please enter a valid name"));
        return;
    }
    // 4. Against the file as it is now: another running copy may have saved
    // a template of the name since this window listed them.
    QString taken;
    QString failure;
    QString path;
    {
        const QString application = QString::fromLatin1(templatesApplication);
        // Held from the look for the name to the end of the sync, so that two running copies
        // cannot both find the same name free. The block ends before any message is shown, so the
        // other copy does not wait for the user to close one.
        const SettingsFileLock lock(SettingsFile::pathFor(application));
        SettingsFile settings(application);
        settings.beginGroup(QStringLiteral("report"));
        taken = storedTemplateName(settings, name);
        if (taken.isEmpty()) {
            // The logo is stored even when none was chosen, so a new template has a key for each
            // of its parts.
            settings.setValue(QStringLiteral("logo/") + name, m_logo);
            settings.setValue(QStringLiteral("title/") + name, ui.titleEdit->text());
            settings.setValue(QStringLiteral("subtitle/") + name, ui.subtitleEdit->text());
            settings.setValue(QStringLiteral("companyDetails/") + name, ui.companyEdit->toPlainText());
            settings.setValue(QStringLiteral("currentTemplate"), name);
            settings.endGroup();
            settings.sync();
            // The path is set only on failure, and the code below takes a non-empty path as the
            // sign of it.
            if (settings.status() != QSettings::NoError) {
                path = settings.fileName();
                failure = settings.failure();
            }
        }
    }
    if (!taken.isEmpty()) {
        // The other copy's template is listed here too.
        m_templateMenu->addAction(templateAction(taken));
        Prompt::information(this, QString(), tr("Template with this name already exists.\nPlease enter another name"));
        return;
    }
    if (!path.isEmpty()) {
        tellTemplatesNotWritten(path, failure);
        return;
    }
    // The state changes only after the template has been written. After a failed save the form
    // stays unlocked and Save Template can be tried again.
    m_currentTemplate = name;
    m_templateLocked = true;
    QAction *action = templateAction(name);
    m_templateMenu->addAction(action);
    m_currentTemplateAction = action;
    m_deleteTemplate->setEnabled(true);
    m_saveTemplate->setEnabled(false);
}

void SimpleReport::deleteTemplateFunc()
{
    if (Prompt::question(this, tr("Deleting a template"), tr("Are you sure you want to delete the current template?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    {
        SettingsFile settings(QString::fromLatin1(templatesApplication));
        settings.beginGroup(QStringLiteral("report"));
        // The current name must not be empty here, since "logo/" alone would stand for the whole
        // group and remove the logos of all templates. The menu item is enabled only while a
        // template is open.
        for (const char *group : {"logo", "title", "subtitle", "companyDetails"})
            settings.remove(QString::fromLatin1(group) + QLatin1Char('/') + m_currentTemplate);
        settings.endGroup();
        syncTemplates(settings);
    }
    if (m_currentTemplateAction) {
        // Deleting the action also takes it out of the menu. The pointer is cleared so that it
        // does not refer to a deleted object.
        m_templateGroup->removeAction(m_currentTemplateAction);
        delete m_currentTemplateAction;
        m_currentTemplateAction = nullptr;
    }
    m_logo = QPixmap();
    // Has to come last, as it empties m_currentTemplate, from which the keys above are made.
    newTemplateFunc();
}

// A left click chooses a logo, a right click removes it after a question. Removal is offered only
// for a logo chosen by hand and not yet part of a template.
void SimpleReport::logoImage(bool left)
{
    if (left) {
        addLogo();
        ui.logoImage->setScene(m_logoScene);
        return;
    }
    if (m_logo.isNull() || m_templateLocked)
        return;
    if (Prompt::question(this, tr("Logo"), tr("Do you want to remove the logo?"), QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_logo = QPixmap();
    showLogoPlaceholder();
}

void SimpleReport::addLogo()
{
    if (m_templateLocked)
        return;
    const QString path = Prompt::openFileName(this, tr("Open Images"), BrelvantaCustom::lastUsedFolder(),
                                              tr("All Files (*.jpg *.png)"));
    if (path.isEmpty())
        return;
    // Read as the window reads a picture, within the same bounds and off
    // its thread; a newer choice cancels a read still under way.
    if (m_logoReading)
        m_logoReading->drop();
    auto *reading = new PictureLoading(path, this, PictureLoading::AlsoShown);
    m_logoReading = reading;
    // Runs once the read has ended, possibly long after addLogo has returned. The member is
    // cleared first, so that neither the destructor nor a new choice drops a finished read. The
    // sender is still in its signal, so it is deleted later and not at once.
    connect(reading, &PictureLoading::finished, this, [this, reading] {
        m_logoReading = nullptr;
        reading->deleteLater();
        const QImage logo = reading->picture();
        if (logo.isNull()) {
            Prompt::warning(this, tr("Open Images"), reading->error());
            return;
        }
        BrelvantaCustom::setLastUsedFolder(QFileInfo(reading->path()).absolutePath());
        // A template saved meanwhile keeps its own logo.
        if (m_templateLocked)
            return;
        // picture() above tells whether the read worked, while shown() supplies the image that is
        // displayed. The same pixmap goes into the template when it is saved.
        m_logo = QPixmap::fromImage(reading->shown());
        showLogo(m_logo);
    });
}

// Works like logoImage but without asking for the lock, because the reference picture is not part
// of a template.
void SimpleReport::referenceImage(bool left)
{
    if (left) {
        addrefImage();
        ui.refImage->setScene(m_referenceScene);
        return;
    }
    if (!m_referencePresent)
        return;
    if (Prompt::question(this, tr("Removing Reference Image"), tr("Do you want to remove reference image?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    m_referencePresent = false;
    // The placeholder takes over the area of the removed picture, so the scale of the view still
    // fits. The large font allows for that scale: at one fifth, 65 points look like 13.
    const QRectF rect = m_referenceScene->sceneRect();
    m_referenceScene->clear();
    QLabel *label = placeholderLabel(tr("Click here to insert reference / setup image"));
    label->setFont(calibri(65));
    label->setFixedSize(rect.size().toSize());
    m_referenceScene->addWidget(label);
}

void SimpleReport::addrefImage()
{
    const QString path = Prompt::openFileName(this, tr("Open Images"), BrelvantaCustom::lastUsedFolder(),
                                              tr("All Files (*.jpg *.png)"));
    if (path.isEmpty())
        return;
    // A newer choice replaces a read that is still under way, so an older picture cannot arrive
    // after it.
    if (m_referenceReading)
        m_referenceReading->drop();
    auto *reading = new PictureLoading(path, this, PictureLoading::AlsoShown);
    m_referenceReading = reading;
    connect(reading, &PictureLoading::finished, this, [this, reading] {
        m_referenceReading = nullptr;
        reading->deleteLater();
        const QImage reference = reading->picture();
        if (reference.isNull()) {
            Prompt::warning(this, tr("Open Images"), reading->error());
            return;
        }
        // Set only after a successful read. If the read fails, the handler has returned above and
        // an earlier reference picture stays as it was.
        m_referencePresent = true;
        m_referenceScene->clear();
        QGraphicsPixmapItem *item = m_referenceScene->addPixmap(QPixmap::fromImage(reading->shown()));
        m_referenceScene->setSceneRect(item->boundingRect());
        ui.refImage->fitInView(item, Qt::KeepAspectRatio);
        BrelvantaCustom::setLastUsedFolder(QFileInfo(reading->path()).absolutePath());
    });
}

void SimpleReport::checkTitleCharacters()
{
    limitLine(ui.titleEdit, 38);
}

void SimpleReport::checkSubTitleCharacters()
{
    limitLine(ui.subtitleEdit, 65);
}

void SimpleReport::checkIDCharacters()
{
    limitLine(m_id, 70);
}

void SimpleReport::checkNameCharacters()
{
    limitLine(m_name, 70);
}

// setPlainText sends textChanged again, and the second run returns at once because the text is now
// 100 characters long. It also puts the cursor at the start, so the cursor is moved to the end,
// where typing can go on.
void SimpleReport::checkCompanyCharacters()
{
    const QString text = ui.companyEdit->toPlainText();
    if (text.size() <= 100)
        return;
    ui.companyEdit->setPlainText(text.left(100));
    ui.companyEdit->moveCursor(QTextCursor::End);
}

// Takes unchanged sample texts and the logo label off the page before printing and remembers them
// for showPlaceholders. Texts are compared in their translated form, so what the user has typed is
// printed.
void SimpleReport::hidePlaceholders()
{
    m_hiddenSubtitle.clear();
    m_hiddenCompany.clear();
    const QString subtitle = ui.subtitleEdit->text();
    if (subtitle == tr("Subtitle") || subtitle == tr("subtitle")) {
        m_hiddenSubtitle = subtitle;
        ui.subtitleEdit->clear();
    }
    const QString company = ui.companyEdit->toPlainText();
    if (company == tr("Company/institute name and address,\ntelephone")) {
        m_hiddenCompany = company;
        ui.companyEdit->clear();
    }
    // The logo's placeholder is a label in the logo scene; a logo is a pixmap.
    m_hiddenLogoItems.clear();
    const QList<QGraphicsItem *> items = m_logoScene->items();
    for (QGraphicsItem *item : items) {
        // Only visible labels are hidden and remembered, so showPlaceholders brings back nothing
        // that was hidden before.
        if (item->isVisible() && qgraphicsitem_cast<QGraphicsProxyWidget *>(item)) {
            item->hide();
            m_hiddenLogoItems << item;
        }
    }
    // Remembered in any case, since showPlaceholders sets it back without checking whether it was
    // changed.
    m_logoFrame = ui.logoImage->frameShape();
    if (!m_hiddenLogoItems.isEmpty())
        ui.logoImage->setFrameShape(QFrame::NoFrame);
}

void SimpleReport::showPlaceholders()
{
    if (!m_hiddenSubtitle.isEmpty())
        ui.subtitleEdit->setText(m_hiddenSubtitle);
    if (!m_hiddenCompany.isEmpty())
        ui.companyEdit->setPlainText(m_hiddenCompany);
    // A logo that arrives meanwhile clears the scene and deletes the remembered labels. Each one
    // is therefore looked up among the present items, by its address alone, before it is used.
    const QList<QGraphicsItem *> items = m_logoScene->items();
    for (QGraphicsItem *item : qAsConst(m_hiddenLogoItems))
        if (items.contains(item))
            item->show();
    m_hiddenLogoItems.clear();
    m_hiddenSubtitle.clear();
    m_hiddenCompany.clear();
    ui.logoImage->setFrameShape(m_logoFrame);
}

void SimpleReport::sendEmail()
{
    // A private folder and a harmless name: the Date field is free text, and
    // the user's own reports in the last used folder are never touched.
    const QString folder = mailFolder();
    if (folder.isEmpty()) {
        Prompt::warning(this, tr("Error!"), tr("No private temporary folder could be created for the e-mailed report."));
        return;
    }
    QString name = m_date->text();
    // Every character except ASCII letters, digits, dot, underscore and hyphen becomes an
    // underscore: "a/b c" turns into "a_b_c". Without a "/" the name cannot lead out of the
    // folder.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral("_report.pdf");
    // Set for this call only, so that createPDF does not open the mailed report in the viewer as
    // it does with a saved one.
    m_mailing = true;
    const bool written = createPDF(path);
    m_mailing = false;
    if (!written)
        return;
    // The result may come after the dialog has been closed. The guarded pointer is then null and
    // does not refer to a deleted window, and the path is copied because this function has ended
    // by that time.
    MailHandoff::instance()->send({path}, [shown = QPointer<QWidget>(this), path](MailHandoff::Result result) {
        if (result != MailHandoff::HandedOver)
            Prompt::information(shown, MailHandoff::failureTitle(result), MailHandoff::failureText(result, {path}));
    });
}
