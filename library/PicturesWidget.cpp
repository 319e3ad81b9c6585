#include "library/PicturesWidget.h"

#include "library/BrelvantaCopyHelper.h"
#include "library/BrelvantaPicturesLoader.h"
#include "library/ImageCommentsWidget.h"
#include "platform/BackgroundJobs.h"
#include "platform/FileTimes.h"
#include "platform/SettingsFile.h"

#include <QCollator>
#include <QDesktopServices>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

// The list, its order, opening and keys. File commands are in PicturesWidgetFiles.cpp.

namespace {

const QStringList imageFilters{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
                               QStringLiteral("*.tif"), QStringLiteral("*.tiff"), QStringLiteral("*.png")};
const QStringList otherFilters{QStringLiteral("*.pdf"),  QStringLiteral("*.doc"), QStringLiteral("*.docx"),
                               QStringLiteral("*.xls"),  QStringLiteral("*.xlsx"), QStringLiteral("*.avi"),
                               QStringLiteral("*.wav")};

// Pictures are told from other files by these parts of the name, in this case only.
bool isPictureName(const QString &name)
{
    static const char *const marks[] = {".jpg", ".jpeg", ".png", ".tif", ".bmp"};
    for (const char *mark : marks) {
        if (name.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}

std::function<QWidget *()> &focusStackingWindowMaker()
{
    static std::function<QWidget *()> maker;
    return maker;
}

// Every thumbnail in a box of the icon size, centred: items of any shape
// are then alike in height and their names line up in a row.
QIcon boxedIcon(const QImage &thumbnail, const QSize &box)
{
    QPixmap canvas(box);
    canvas.fill(Qt::transparent);
    const QImage fitted = thumbnail.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.drawImage((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2, fitted);
    painter.end();
    return QIcon(canvas);
}

bool hasSignal(const QObject *object, const char *signature)
{
    return object->metaObject()->indexOfSignal(signature) >= 0;
}

} // namespace

PicturesWidget::PicturesWidget(bool listingOrder, QWidget *parent)
    : QListWidget(parent)
    , m_listingOrder(listingOrder)
    , m_loader(new BrelvantaPicturesLoader(this))
    , m_creationTime(&FileTimes::creationTime)
    , m_openWithDesktop([](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); })
{
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    // Two cells fill the 270-pixel column less its scroll bar; a picture in
    // 4:3 and one line of its name fill a cell's height.
    setGridSize(QSize(125, 109));
    setIconSize(QSize(112, 84));
    setTextElideMode(Qt::ElideMiddle);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLayoutMode(QListView::Batched);
    setBatchSize(10);
    setMovement(QListView::Free);
    setWrapping(true);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::IgnoreAction);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setStyleSheet(QStringLiteral("QListWidget{background-color: rgb(231, 231, 231);}"
                                 "QListWidget{padding-left:2px;padding-right:0px}"
                                 "QListView::item{border: 2px solid rgb(231, 231, 231); background-color:#eaeaea;}"
                                 "QListView::item:selected{border: 2px solid #5097b5;color:black;}"));
    verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical {width:10px;}"));

    connect(m_loader, &BrelvantaPicturesLoader::listed, this, &PicturesWidget::showListing);
    connect(m_loader, &BrelvantaPicturesLoader::thumbnailsReady, this, &PicturesWidget::showReadyThumbnails);
    connect(m_loader, &BrelvantaPicturesLoader::done, this, &PicturesWidget::showThumbnails);
    connect(m_loader, &BrelvantaPicturesLoader::setLoading, this, &PicturesWidget::setLoading);
    connect(this, &QListWidget::itemChanged, this, &PicturesWidget::thumbnailChanged);
    BackgroundJobs::start("thumbnails", m_loader, [loader = m_loader] { loader->stop(); });

    buildActions();
    connect(this, &QListWidget::itemClicked, this, &PicturesWidget::changeIcon);
    setContentsMargins(0, 0, 0, 0);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMaximumWidth(270);
}

PicturesWidget::~PicturesWidget()
{
    // A paste still running stops, keeping nothing of the file it copies.
    delete m_pasteHelper;
    // So does a Save A Copy, not waited for: its part file goes with it.
    m_pictureCopyStop.request();
    // The thread stops before the list it reports to goes.
    delete m_loader;
    m_loader = nullptr;
    stopFocusStacking();
    delete m_commentsEditor;
}

void PicturesWidget::setFocusStackingWindowMaker(std::function<QWidget *()> maker)
{
    focusStackingWindowMaker() = std::move(maker);
}

void PicturesWidget::setCreationTimeSource(std::function<QDateTime(const QString &)> source)
{
    m_creationTime = std::move(source);
}

void PicturesWidget::setDesktopOpener(std::function<bool(const QString &)> opener)
{
    m_openWithDesktop = std::move(opener);
}

void PicturesWidget::loadPictures(const QString &folder)
{
    m_folder = folder;
    m_loader->createThumbnails(folder, imageFilters, otherFilters, m_listingOrder);
}

void PicturesWidget::removeThumbnail(const QString &path)
{
    m_loader->removeThumbnail(path);
}

void PicturesWidget::showListing()
{
    QString listed;
    const QMap<QString, QImage> thumbnails = m_loader->getThumbnails(&listed);
    if (listed != m_folder)
        return; // a newer folder is on its way
    m_folderMessage = m_loader->folderReadable() ? QString() : tr("The folder %1 cannot be read.").arg(listed);
    showUnlistedNote(m_loader->unlistedNames(), m_loader->unlistedFolders());
    m_shownFolder = listed;
    loadThumbnails(thumbnails);
    m_listingShown = true;
    showReadyThumbnails();
    viewport()->update();
}

void PicturesWidget::showReadyThumbnails()
{
    if (!m_listingShown)
        return;
    QString listed;
    const QMap<QString, QImage> ready = m_loader->takeReadyThumbnails(&listed);
    if (listed != m_shownFolder)
        return; // the listing they belong to is announced and shows them all
    for (auto it = ready.cbegin(); it != ready.cend(); ++it) {
        if (QListWidgetItem *entry = m_items.value(it.key()))
            entry->setIcon(boxedIcon(it.value(), iconSize()));
    }
}

void PicturesWidget::markUnreadable()
{
    const QSet<QString> unreadable = m_loader->unreadableFiles();
    for (const QString &name : unreadable) {
        const QString reason = m_loader->unreadableReason(name);
        const QString text = reason.isEmpty() ? tr("%1 cannot be read.").arg(name)
                                              : tr("%1 cannot be read: %2").arg(name, reason);
        if (QListWidgetItem *entry = m_items.value(name))
            // A file name is never markup: escaped inside a paragraph that is.
            entry->setToolTip(QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()));
    }
}

void PicturesWidget::showUnlistedNote(int unlisted, int unlistedFolders)
{
    if (unlisted == 0 && unlistedFolders == 0) {
        if (m_unlistedNote)
            m_unlistedNote->hide();
        setViewportMargins(0, 0, 0, 0);
        return;
    }
    if (!m_unlistedNote) {
        m_unlistedNote = new QLabel(this);
        m_unlistedNote->setObjectName(QStringLiteral("unlistedNote"));
        m_unlistedNote->setWordWrap(true);
        m_unlistedNote->setContentsMargins(4, 2, 4, 2);
    }
    QStringList lines;
    if (unlisted > 0)
        lines << tr("Files not listed, their names not being valid UTF-8: %1").arg(unlisted);
    if (unlistedFolders > 0)
        lines << tr("Folders not shown in the folder tree, their names not being valid UTF-8: %1")
                     .arg(unlistedFolders);
    m_unlistedNote->setText(lines.join(QLatin1Char('\n')));
    m_unlistedNote->show();
    resizeEvent(nullptr);
}

void PicturesWidget::resizeEvent(QResizeEvent *event)
{
    if (event)
        QListWidget::resizeEvent(event);
    if (!m_unlistedNote || m_unlistedNote->isHidden())
        return;
    // In a margin of its own under the icons, never over one.
    const QRect inside = contentsRect();
    const int height = m_unlistedNote->heightForWidth(inside.width());
    setViewportMargins(0, 0, 0, height);
    m_unlistedNote->setGeometry(inside.left(), inside.bottom() + 1 - height, inside.width(), height);
}

void PicturesWidget::showThumbnails()
{
    if (m_loader->listedFolder() != m_shownFolder || !m_listingShown)
        return;
    showReadyThumbnails();
    markUnreadable();
    if (count() > 0)
        emit setLoading(100);
}

void PicturesWidget::loadThumbnails(const QMap<QString, QImage> &thumbnails)
{
    // The "C" locale collates by character codes, without numbers or case; English stands in for it.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator{locale};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);

    std::vector<std::pair<qint64, QString>> images;
    QStringList others;
    for (auto it = thumbnails.cbegin(); it != thumbnails.cend(); ++it) {
        if (isPictureName(it.key())) {
            const QDateTime made = m_creationTime(m_shownFolder + it.key());
            images.emplace_back(made.isValid() ? made.toMSecsSinceEpoch() : 0, it.key());
        } else {
            others << it.key();
        }
    }
    std::sort(images.begin(), images.end());
    // Only the first 20 characters decide between other files.
    std::stable_sort(others.begin(), others.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a.left(20), b.left(20)) < 0;
    });

    clear();
    m_items.clear();
    m_nameBeforeRenaming.clear();
    m_renaming = nullptr;
    m_lastOpened = nullptr;

    SettingsFile settings;
    const bool latestFirst = settings.value(QStringLiteral("Icons Sorted"), true).toBool();
    QStringList order;
    if (latestFirst) {
        for (auto it = images.rbegin(); it != images.rend(); ++it)
            order << it->second;
        std::reverse(others.begin(), others.end());
    } else {
        for (const auto &image : images)
            order << image.second;
    }
    order << others;

    QFont font(QStringLiteral("Verdana"), 9);
    font.setStretch(QFont::SemiCondensed);
    font.setWordSpacing(-1);
    for (const QString &name : qAsConst(order)) {
        // Complete before it is added, so that no change of the item passes for a rename.
        auto *entry = new QListWidgetItem;
        entry->setText(name);
        const QImage thumbnail = thumbnails.value(name);
        if (!thumbnail.isNull())
            entry->setIcon(boxedIcon(thumbnail, iconSize()));
        entry->setTextAlignment(Qt::AlignJustify);
        entry->setFont(font);
        // Placed before its thumbnail arrives: a size of its own would leave
        // it off the grid once the thumbnail changed it.
        entry->setSizeHint(gridSize() - QSize(4, 1));
        addItem(entry);
        m_items.insert(name, entry);
    }
}

void PicturesWidget::changeIcon(QListWidgetItem *item)
{
    if (!item)
        return;
    emit selectImage(m_shownFolder + item->text());
    m_lastOpened = currentItem();
    addFocusStackingImage(m_shownFolder, item->text());
}

void PicturesWidget::loadNextImage()
{
    openNeighbour(1);
}

void PicturesWidget::loadPreviousImage()
{
    openNeighbour(-1);
}

void PicturesWidget::openNeighbour(int step)
{
    const int start = currentItem() ? currentRow() + step : (step > 0 ? 0 : -1);
    for (int row = start; row >= 0 && row < count(); row += step) {
        QListWidgetItem *entry = item(row);
        if (isPictureName(entry->text())) {
            setCurrentItem(entry);
            changeIcon(entry);
            return;
        }
    }
}

void PicturesWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    // The first click has opened the item already.
    if (QListWidgetItem *entry = currentItem())
        emit itemDoubleClicked(entry);
}

void PicturesWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    // These keys are the browser's own: they go no further up the window.
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        deleteSelectedFiles();
        return;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        event->accept();
        saveCopyFiles(event->matches(QKeySequence::Cut));
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteFiles();
        return;
    }
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return;
    QListWidgetItem *current = currentItem();
    if (!current || count() == 0)
        return;
    if (current != m_lastOpened) {
        changeIcon(current);
        return;
    }
    // The key did not move: Left and Right go round the list.
    if (key == Qt::Key_Right)
        setCurrentRow((currentRow() + 1) % count());
    else if (key == Qt::Key_Left)
        setCurrentRow((currentRow() - 1 + count()) % count());
    else
        return;
    changeIcon(currentItem());
}

void PicturesWidget::dropEvent(QDropEvent *event)
{
    // Icons are only rearranged in the view; nothing from outside is taken.
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QListWidget::dropEvent(event);
}

void PicturesWidget::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (count() > 0 || m_folderMessage.isEmpty())
        return;
    QPainter painter(viewport());
    painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     m_folderMessage);
}

void PicturesWidget::startFocusStacking()
{
    if (focusStackingWidget)
        return;
    // Without a maker (the window's own code registers it) there is no window to fill.
    const auto &maker = focusStackingWindowMaker();
    QWidget *window = maker ? maker() : nullptr;
    if (!window)
        return;
    focusStackingWidget = window;
    m_focusStacking = true;
    // Its signals are reached by name, as the window's own code declares them.
    if (hasSignal(window, "focusStackedImage(QImage&)"))
        connect(window, SIGNAL(focusStackedImage(QImage &)), this, SIGNAL(resultFocusStackedImage(QImage &)));
    if (hasSignal(window, "showFocusImage(QString)"))
        connect(window, SIGNAL(showFocusImage(QString)), this, SIGNAL(selectImage(QString)));
}

void PicturesWidget::stopFocusStacking()
{
    if (!focusStackingWidget) {
        m_focusStacking = false;
        return;
    }
    disconnect(focusStackingWidget, nullptr, this, nullptr);
    m_focusStacking = false;
    delete focusStackingWidget.data();
    focusStackingWidget = nullptr;
}

void PicturesWidget::addFocusStackingImage(const QString &folder, const QString &name)
{
    if (m_focusStacking && focusStackingWidget)
        QMetaObject::invokeMethod(focusStackingWidget, "addImage", Qt::DirectConnection, Q_ARG(QString, folder),
                                  Q_ARG(QString, name));
}
