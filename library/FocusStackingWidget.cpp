/*
 * Keeps a list of at most 40 colour pictures of one size and stacks them into one picture on a
 * background job. A picture offered by addImage() or chosen in selectImages() first waits in
 * m_toCheck; checkNext() has one read at a time, pictureChecked() takes its result and admit()
 * decides whether it is listed. m_pictures holds the paths in the order of the view's rows, and
 * m_icons an icon for each path. processFocusStacking() hands a copy of the paths to
 * stackPictures(), and stackingEnded() emits the stack or reports the failure.
 */
#include "library/FocusStackingWidget.h"

#include "compare/ComposedPicture.h"
#include "formats/ImageTextKeys.h"
#include "formats/PictureFile.h"
#include "formats/PictureLoading.h"
#include "imaging/FocusStacking.h"
#include "imaging/ImageEditing.h"
#include "library/LibraryLog.h"
#include "platform/BackgroundJobs.h"
#include "platform/SettingsFile.h"
#include "widgets/BrelvantaHelp.h"
#include "widgets/Prompt.h"

#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace {
const QString styleA = QStringLiteral(
    "QPushButton:!Enabled{background:#bab8b8; border-radius:3px; border:1px solid #bab8b8;}QPushButton:hover{ "
    "background:#c0c0c0; border-radius:3px; border:1px solid #c0c0c0; }QPushButton{background:#5097b5; "
    "border-radius:3px;border:1px solid #5097b5;} QPushButton:pressed{ background:#b3b3b3; border-radius:7px; "
    "border:1px solid #b3b3b3; }");
const QString styleB = QStringLiteral(
    "QPushButton:hover{ background:#c0c0c0; border-radius:5px; border:1px solid #c0c0c0; "
    "}QPushButton{background:#5097b5; border-radius:5px;border:1px solid #5097b5;} QPushButton:pressed{ "
    "background:#b3b3b3; border-radius:5px; border:1px solid #b3b3b3; }");
// The checked colours show only on a button made checkable, as enhanceButton is. The hover rule
// stands last, so a checked button under the mouse still takes the hover colour.
const QString styleC = QStringLiteral(
    "QPushButton:!checked{background:#5097b5; border-radius:5px;border:1px solid #5097b5;} "
    "QPushButton:checked{ background:#b3b3b3; border-radius:5px; border:1px solid "
    "#b3b3b3;}QPushButton:hover{ background:#c0c0c0; border-radius:5px; border:1px solid #c0c0c0;}");
const QString green = QStringLiteral("color:green;");
const QString red = QStringLiteral("color:red;");
const QString black = QStringLiteral("color:black;");
// Holds the path of a picture, not of a folder: endFolderChoice() stores the first listed picture
// and selectImages() opens its dialog from there.
const QString folderKey = QStringLiteral("FocusStackingFolder");

QFont buttonFont()
{
    QFont font(QStringLiteral("Verdana"), 8);
    font.setWeight(75);
    return font;
}

QPushButton *iconButton(QWidget *parent, const QString &icon, int iconSide, const QString &tip, const QString &style)
{
    auto *button = new QPushButton(parent);
    button->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/") + icon));
    button->setIconSize(QSize(iconSide, iconSide));
    button->setToolTip(tip);
    button->setFixedSize(45, 45);
    button->setStyleSheet(style);
    button->setFont(buttonFont());
    return button;
}

// Reads a chosen picture as a run would read it and gives its icon, or a
// null image with the reader's reason; *size gets the picture's size. Runs
// on the pool: *size is read once the read has finished.
PictureLoading::Reader checkingReader(const std::shared_ptr<QSize> &size, const QSize &iconSide)
{
    // The size is captured as a shared pointer, so the place the reader writes to lives as long as
    // the reader does, even when the widget has dropped the read or is gone.
    return [size, iconSide](const QString &path, QString *error) -> QImage {
        const cv::Mat picture = PictureFile::readMat(path, cv::IMREAD_COLOR, error);
        // The null image may come back here with no text in *error, for instance for a picture
        // without three channels; admit() then chooses the message itself.
        if (picture.empty() || picture.channels() != 3)
            return QImage();
        *size = QSize(picture.cols, picture.rows);
        // The smaller ratio makes the whole picture fit, and 1.0 keeps small ones from being
        // enlarged. With icons of 210 x 145, a picture of 2100 x 2900 has the ratios 0.1 and 0.05,
        // so its icon becomes 105 x 145.
        const double scale = std::min({1.0, double(iconSide.width()) / picture.cols,
                                       double(iconSide.height()) / picture.rows});
        try {
            cv::Mat icon;
            // The lower bound of 1 matters for very long pictures: 10000 x 10 at a scale of 0.021
            // would round to a height of 0, which cv::resize refuses.
            cv::resize(picture, icon,
                       cv::Size(std::max(1, int(std::lround(picture.cols * scale))),
                                std::max(1, int(std::lround(picture.rows * scale)))),
                       0, 0, cv::INTER_AREA);
            // The icon is made here on the pool, so the full picture is released with the reader's
            // locals and only the small image goes back to the widget.
            return ImageEditing::Mat2QImage(icon);
        } catch (const cv::Exception &e) {
            *error = QString::fromLocal8Bit(e.what());
            return QImage();
        }
    };
}

// What a listed picture says about itself, as the keys of a stand-in; none
// when it cannot be read.
ComposedPicture::Source describedSource(const QString &path)
{
    ComposedPicture::Source source;
    // One pixel is enough, as the image serves only to carry text keys.
    source.picture = QImage(1, 1, QImage::Format_Mono);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return source;
    const QMap<QString, QString> texts = ImageTextKeys::fileTexts(file.readAll());
    for (const char *key : {"SaveFlag", "Device", "Magnification", "Calibration", "Unit"}) {
        const QString name = QLatin1String(key);
        if (texts.contains(name))
            source.picture.setText(name, texts.value(name));
    }
    return source;
}

// A manual run, on the pool: the null image when a picture cannot be
// stored or read, or the series cannot be stacked, or *stop was set. The
// stack carries what its pictures agree on (device, magnification,
// calibration), when they say anything about themselves.
QImage stackPictures(const QStringList &paths, bool enhance, const std::atomic<bool> *stop)
{
    FocusStacking engine;
    // The stop flag is set before the first file is added, so it is known to the engine while
    // pictures are still being stored as well as during the stacking. It must outlive this call;
    // the job's own hold on the Run sees to that.
    engine.setStop(stop);
    engine.enhance = enhance;
    for (const QString &path : paths) {
        if (!engine.addFile(path))
            return QImage();
    }
    if (!engine.focusStack())
        return QImage();
    const QImage stacked = ImageEditing::Mat2QImage(engine.result);
    QVector<ComposedPicture::Source> sources;
    bool described = false;
    // The files are opened a second time for their texts, and only once the stack has succeeded.
    // One picture with saved texts is enough to have the keys worked out from all of them; if none
    // has any, the stack goes out without keys.
    for (const QString &path : paths) {
        sources.append(describedSource(path));
        described = described || ImageTextKeys::isSaved(sources.last().picture);
    }
    return described ? ComposedPicture::withKeys(stacked, ComposedPicture::describe(sources, stacked.size()))
                     : stacked;
}

// The suffix is matched by case and anywhere in the name: "cell.jpg" passes, "cell.JPG" does not.
// Only addImage() asks this; pictures from the dialog go to the reader without it.
bool hasPictureSuffix(const QString &fileName)
{
    for (const char *suffix : {".jpg", ".jpeg", ".bmp", ".tif", ".png"}) {
        if (fileName.contains(QLatin1String(suffix), Qt::CaseSensitive))
            return true;
    }
    return false;
}
}

// The stop flag of one stacking run. The widget, the job and the watcher's handler share it, so a
// job still working after the widget is destroyed can go on reading the flag. Its address also
// tells one run from another.
struct FocusStackingWidget::Run
{
    std::atomic<bool> stop{false};
};

FocusStackingWidget::FocusStackingWidget(QWidget *parent)
    : QWidget(parent)
{
    qCDebug(lcLibrary) << "FocusStackingWidget::FocusStackingWidget";
    auto *title = new QLabel(tr("Focus Stacking"), this);
    title->setMaximumHeight(20);
    title->setFont(buttonFont());

    autoButton = new QPushButton(tr("Auto"), this);
    autoButton->setToolTip(tr("Automate Focus Stacking"));
    manualButton = new QPushButton(tr("Manual"), this);
    manualButton->setToolTip(tr("Manual Focus Stacking"));
    for (QPushButton *button : {autoButton, manualButton}) {
        button->setFixedSize(70, 30);
        button->setStyleSheet(styleA);
        button->setFont(buttonFont());
    }
    progressBar = new QProgressBar(this);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar::chunk {background-color:#82ef53;border-radius:3px;} QProgressBar{border: 2px solid "
        "grey;border-radius: 3px;text-align:center;}"));
    messageLabel = new QLabel(this);
    messageLabel->setWordWrap(true);

    pictureView = new QListWidget(this);
    pictureView->setViewMode(QListView::IconMode);
    pictureView->setResizeMode(QListView::Adjust);
    pictureView->setGridSize(QSize(220, 165));
    pictureView->setIconSize(QSize(210, 145));
    pictureView->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets eventFilter() see the arrow keys before the list handles them.
    pictureView->installEventFilter(this);
    pictureView->setStyleSheet(
        QStringLiteral("QListWidget{background-color: rgb(231, 231, 231);}"
                       "QListWidget{padding-left:2px;padding-right:0px}"
                       "QListView::item{border: 2px solid rgb(231, 231, 231); background-color:#eaeaea;}"
                       "QListView::item:selected{border: 2px solid #5097b5;color:black;}"));

    clearButton = iconButton(this, QStringLiteral("erase.png"), 32, tr("Clear all Images"), styleB);
    folderButton = iconButton(this, QStringLiteral("folder.png"), 30, tr("Choose images from the folder"), styleB);
    enhanceButton = iconButton(this, QStringLiteral("enhance.png"), 32, tr("Enhanced Focus Stacking"), styleC);
    enhanceButton->setCheckable(true);
    helpButton = iconButton(this, QStringLiteral("help.png"), 30, tr("Help"), styleB);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    auto *runRow = new QHBoxLayout;
    runRow->setSpacing(9);
    runRow->addWidget(autoButton);
    runRow->addWidget(manualButton);
    runRow->addWidget(progressBar);
    layout->addLayout(runRow);
    layout->addWidget(messageLabel);
    layout->addWidget(pictureView);
    auto *tools = new QGridLayout;
    tools->setAlignment(Qt::AlignLeft);
    tools->setSpacing(9);
    tools->addWidget(clearButton, 0, 0);
    tools->addWidget(folderButton, 0, 1);
    tools->addWidget(enhanceButton, 0, 2);
    tools->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 3);
    tools->addWidget(helpButton, 0, 4);
    layout->addLayout(tools);

    setFixedWidth(270);
    // A child widget does not paint its palette's window colour by itself; without this the shade
    // set below would not show.
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setBrush(QPalette::All, QPalette::Window, QColor(231, 231, 231));
    setPalette(shade);

    connect(pictureView, &QListWidget::itemClicked, this, &FocusStackingWidget::showImage);
    connect(pictureView, &QListWidget::customContextMenuRequested, this, &FocusStackingWidget::removeSelectedItem);
    connect(clearButton, &QPushButton::clicked, this, &FocusStackingWidget::clearImageWidget);
    connect(manualButton, &QPushButton::clicked, this, &FocusStackingWidget::processFocusStacking);
    connect(autoButton, &QPushButton::clicked, this, &FocusStackingWidget::automateFocus);
    connect(folderButton, &QPushButton::clicked, this, &FocusStackingWidget::selectImages);
    connect(helpButton, &QPushButton::clicked, this, &FocusStackingWidget::brelvantaHelpClicked);
}

FocusStackingWidget::~FocusStackingWidget()
{
    qCDebug(lcLibrary) << "FocusStackingWidget::~FocusStackingWidget";
    // Neither a check nor a run is waited for: each stops at its next row,
    // scan or frame and goes by itself.
    if (m_run)
        m_run->stop = true;
    dropChecks(false);
}

// During a run Auto is disabled, and setRunning(false) later restores it from m_autoEnabled. A
// change that arrives meanwhile is therefore kept there: set on the button, it would enable Auto
// in the middle of the run and then be overwritten at the end.
void FocusStackingWidget::setCameraHeadFound(bool found)
{
    if (m_run)
        m_autoEnabled = found;
    else
        autoButton->setEnabled(found);
    if (!found)
        setMessage(tr("Auto needs the camera head, and none was found. Stack pictures by hand with Manual."), black);
}

void FocusStackingWidget::setMessage(const QString &text, const QString &style)
{
    messageLabel->setStyleSheet(style);
    messageLabel->setText(text);
}

bool FocusStackingWidget::isWaiting(const QString &path) const
{
    // m_current keeps its old value after a read has ended, so it counts only while m_checking is
    // set.
    if (m_checking && m_current.path == path)
        return true;
    return std::any_of(m_toCheck.cbegin(), m_toCheck.cend(),
                       [&path](const Check &check) { return check.path == path; });
}

void FocusStackingWidget::addImage(const QString &folder, const QString &fileName)
{
    const QString path = folder + fileName;
    qCDebug(lcLibrary) << "FocusStackingWidget::addImage" << path;
    // Pictures added singly count against the limit while they still wait: with 38 listed and 2
    // such waiting, the next is refused at once. Waiting folder pictures are not counted, as they
    // may yet be left out; admit() checks the limit again for both kinds.
    int waiting = int(std::count_if(m_toCheck.cbegin(), m_toCheck.cend(),
                                    [](const Check &check) { return !check.fromFolder; }));
    if (m_checking && !m_current.fromFolder)
        ++waiting;
    if (m_pictures.size() + waiting >= MaximumPictures) {
        setMessage(tr("Can add a Maximum of 40 Images!"), red);
        return;
    }
    // The empty text removes an earlier message. A picture already listed or waiting, a missing
    // file and an unknown suffix are then passed over without a word.
    setMessage(QString(), green);
    if (m_pictures.contains(path) || isWaiting(path) || !QFileInfo::exists(path) || !hasPictureSuffix(fileName))
        return;
    m_toCheck.append({path, false});
    checkNext();
}

void FocusStackingWidget::checkNext()
{
    // The loop goes round again only for skipped folder pictures; once a read starts, m_checking
    // ends it. Whoever clears m_checking while checks remain must call this method again, or the
    // queue stands still.
    while (!m_checking && !m_toCheck.isEmpty()) {
        const Check next = m_toCheck.takeFirst();
        if (next.fromFolder && m_pictures.size() >= MaximumPictures) {
            // Past 40 the rest of a choice would be cut anyway: not read.
            m_folderCut = true;
            continue;
        }
        m_current = next;
        // Each read gets a size of its own, so a dropped read that is still finishing cannot write
        // over the size of the next one.
        const auto size = std::make_shared<QSize>();
        m_checking = new PictureLoading(next.path, checkingReader(size, pictureView->iconSize()), this);
        connect(m_checking, &PictureLoading::finished, this, [this, size] { pictureChecked(*size); });
    }
    const bool folderWaiting = (m_checking && m_current.fromFolder)
                               || std::any_of(m_toCheck.cbegin(), m_toCheck.cend(),
                                              [](const Check &check) { return check.fromFolder; });
    // The choice ends when none of its pictures is being read or waiting. That can be at once,
    // when all the chosen pictures were listed already.
    if (m_folderChoice && !folderWaiting)
        endFolderChoice();
}

void FocusStackingWidget::pictureChecked(const QSize &size)
{
    PictureLoading *reading = m_checking;
    // Cleared before checkNext(), which starts nothing while m_checking is set.
    m_checking = nullptr;
    const Check check = m_current;
    const QImage icon = reading->picture();
    const QString reason = reading->error();
    reading->deleteLater();
    admit(check, icon, size, reason);
    checkNext();
}

void FocusStackingWidget::admit(const Check &check, const QImage &icon, const QSize &size, const QString &reason)
{
    qCDebug(lcLibrary) << "FocusStackingWidget::admit" << check.path << size << reason;
    // The list may have changed while the picture was read, so duplicates and the limit are tested
    // again here, where the picture is really added.
    if (m_pictures.contains(check.path))
        return;
    if (m_pictures.size() >= MaximumPictures) {
        if (check.fromFolder)
            m_folderCut = true;
        else
            setMessage(tr("Can add a Maximum of 40 Images!"), red);
        return;
    }
    // A reason from the reader is shown for both kinds of picture. Without one, only a singly
    // added picture gets a message, so a large folder choice does not report each picture it
    // leaves out.
    if (icon.isNull()) {
        if (!reason.isEmpty())
            setMessage(tr("\"%1\" cannot be stacked: %2").arg(QFileInfo(check.path).fileName(), reason), red);
        else if (!check.fromFolder)
            setMessage(m_pictures.isEmpty() ? tr("Color images are only allowed!")
                                            : tr("Images should have same Size!"),
                       red);
        return;
    }
    // The first picture sets the size for all that follow, and it does so anew each time the list
    // has become empty. After a first picture of 4000 x 3000, one of 3000 x 4000 is turned away.
    if (m_pictures.isEmpty()) {
        m_firstRows = size.height();
        m_firstColumns = size.width();
    } else if (size.height() != m_firstRows || size.width() != m_firstColumns) {
        if (!check.fromFolder)
            setMessage(tr("Images should have same Size!"), red);
        return;
    }
    // The path and the view's item are both added at the end, which keeps row n of the view equal
    // to m_pictures.at(n). showImage() and removeSelectedItem() depend on this.
    m_pictures.append(check.path);
    m_icons.insert(check.path, icon);
    auto *item = new QListWidgetItem(QFileInfo(check.path).fileName(), pictureView);
    item->setIcon(QIcon(QPixmap::fromImage(icon)));
}

void FocusStackingWidget::endFolderChoice()
{
    m_folderChoice = false;
    if (m_folderCut)
        setMessage(tr("Only the first 40 Images are stored!!"), black);
    m_folderCut = false;
    // The first of the whole list is stored, which may be a picture that was there before this
    // choice.
    if (!m_pictures.isEmpty()) {
        SettingsFile settings;
        settings.setValue(folderKey, m_pictures.first());
    }
}

// With folderOnly, pictures added singly stay in the queue and a read of one goes on; otherwise
// all checks go. Nothing new is started here, so a caller that leaves checks waiting has to call
// checkNext().
void FocusStackingWidget::dropChecks(bool folderOnly)
{
    if (m_checking && (!folderOnly || m_current.fromFolder)) {
        m_checking->drop();
        m_checking = nullptr;
    }
    m_toCheck.erase(std::remove_if(m_toCheck.begin(), m_toCheck.end(),
                                   [folderOnly](const Check &check) { return !folderOnly || check.fromFolder; }),
                    m_toCheck.end());
    // With the flags reset, a later checkNext() does not end a choice that was given up, nor
    // report it as cut.
    m_folderChoice = false;
    m_folderCut = false;
}

void FocusStackingWidget::removeFile(const QString &path)
{
    qCDebug(lcLibrary) << "FocusStackingWidget::removeFile";
    // A deleted picture still waiting is not read.
    m_toCheck.erase(std::remove_if(m_toCheck.begin(), m_toCheck.end(),
                                   [&path](const Check &check) { return check.path == path; }),
                    m_toCheck.end());
    if (m_checking && m_current.path == path) {
        m_checking->drop();
        m_checking = nullptr;
        // The dropped read will not call pictureChecked(), so the queue is moved on from here.
        // When the picture was only waiting, another read is under way and moves it on.
        checkNext();
    }
    if (m_pictures.removeOne(path)) {
        m_icons.remove(path);
        // The view is rebuilt from m_pictures, which keeps its rows in step; the stored icons
        // spare reading the pictures again.
        showImagesWidgetItems();
    }
}

void FocusStackingWidget::showImagesWidgetItems()
{
    qCDebug(lcLibrary) << "FocusStackingWidget::showImagesWidgetItems";
    pictureView->clear();
    for (const QString &path : qAsConst(m_pictures)) {
        auto *item = new QListWidgetItem(QFileInfo(path).fileName(), pictureView);
        const QImage icon = m_icons.value(path);
        if (!icon.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(icon)));
    }
}

void FocusStackingWidget::removeSelectedItem(const QPoint &point)
{
    qCDebug(lcLibrary) << "FocusStackingWidget::removeSelectedItem";
    QListWidgetItem *item = pictureView->itemAt(point);
    progressBar->setValue(0);
    messageLabel->setText(QString());
    if (!item)
        return;
    // The row is needed before the item is deleted, as deleting it takes it out of the view and
    // moves the later rows up. Path, icon and item go together.
    const int row = pictureView->row(item);
    if (row >= 0 && row < m_pictures.size())
        m_icons.remove(m_pictures.takeAt(row));
    delete item;
}

void FocusStackingWidget::showImage(QListWidgetItem *item)
{
    qCDebug(lcLibrary) << "FocusStackingWidget::showImage";
    const int row = pictureView->row(item);
    if (row >= 0 && row < m_pictures.size())
        emit showFocusImage(m_pictures.at(row));
}

bool FocusStackingWidget::eventFilter(QObject *watched, QEvent *event)
{
    // An arrow key is used up here and does not reach the list. The current item is announced as
    // if it had been clicked, which leads to showImage(); without a current item the key does
    // nothing.
    if (watched == pictureView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down) {
            if (QListWidgetItem *current = pictureView->currentItem())
                emit pictureView->itemClicked(current);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusStackingWidget::processFocusStacking()
{
    qCDebug(lcLibrary) << "FocusStackingWidget::processFocusStacking";
    if (m_run)
        return;
    progressBar->setValue(0);
    if (m_pictures.size() < 2) {
        setMessage(tr("Select a minimum of 2 images!!"), red);
        return;
    }
    progressBar->setValue(20);
    setMessage(tr("Processing...."), green);
    // The bar moves in fixed steps (20, 50, then 80, 90 and 100 in stackingEnded()) and does not
    // measure the work.
    progressBar->setValue(50);
    // The run stacks the pictures listed now; the list may change meanwhile.
    const auto run = std::make_shared<Run>();
    m_run = run;
    setRunning(true);
    auto *watcher = new QFutureWatcher<QImage>(this);
    // Connected before setFuture(), so that the end of even a very short job is not missed. With
    // the widget as context, the handler no longer runs once the widget is destroyed.
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, run] {
        watcher->deleteLater();
        if (run == m_run)
            stackingEnded(watcher->result());
    });
    const QStringList paths = m_pictures;
    const bool enhance = enhanceButton->isChecked();
    // The job captures copies of the paths and the enhance setting, as it runs on another thread
    // and must not touch the widgets. Its copy of run keeps the stop flag alive until
    // stackPictures() returns.
    watcher->setFuture(BackgroundJobs::run("focus stacking", [run] { run->stop = true; },
                                           [paths, enhance, run] { return stackPictures(paths, enhance, &run->stop); }));
}

void FocusStackingWidget::stackingEnded(const QImage &result)
{
    qCDebug(lcLibrary) << "FocusStackingWidget::stackingEnded" << result.size();
    // The run is over before the buttons are restored and the picture is emitted, so a slot that
    // reacts to the signal finds the widget ready for another run.
    m_run.reset();
    setRunning(false);
    // The null image stands for each way a run can fail, so one message serves for an unreadable
    // picture and a series that could not be stacked alike.
    if (result.isNull()) {
        setMessage(tr("Failed to Process. Check Images!!"), red);
        progressBar->setValue(0);
        return;
    }
    progressBar->setValue(80);
    progressBar->setValue(90);
    QImage picture = result;
    emit focusStackedImage(picture);
    setMessage(tr("Processed!!!"), green);
    progressBar->setValue(100);
}

// The calls come in pairs: true saves the state of Auto and false restores it. A second true in a
// row would save the disabled state and leave Auto off after the run.
void FocusStackingWidget::setRunning(bool running)
{
    // Auto would share the frame store, Clear and the folder would start over.
    if (running) {
        m_autoEnabled = autoButton->isEnabled();
        autoButton->setEnabled(false);
    } else {
        autoButton->setEnabled(m_autoEnabled);
    }
    manualButton->setEnabled(!running);
    clearButton->setEnabled(!running);
    folderButton->setEnabled(!running);
}

void FocusStackingWidget::clearImageWidget()
{
    qCDebug(lcLibrary) << "FocusStackingWidget::clearImageWidget";
    messageLabel->setText(QString());
    progressBar->setValue(0);
    // Dropped before the lists are emptied: a read that finished later would otherwise put its
    // picture into the cleared list.
    dropChecks(false);
    pictureView->clear();
    m_pictures.clear();
    m_icons.clear();
    emit checkPlay();
}

void FocusStackingWidget::selectImages()
{
    qCDebug(lcLibrary) << "FocusStackingWidget::selectImages";
    QString start = QDir::homePath();
    {
        SettingsFile settings;
        if (settings.contains(folderKey))
            start = settings.value(folderKey).toString();
    }
    const QStringList chosen = Prompt::openFileNames(this, tr("Open Images"), start, tr("All Files (*.jpg *.png)"));
    if (chosen.isEmpty())
        return;
    // A newer choice replaces one still being read: its read is cancelled
    // and its pictures not yet listed are left.
    dropChecks(true);
    // Set after dropChecks(), which resets it, and before checkNext(), which needs it to see the
    // end of the choice.
    m_folderChoice = true;
    // Chosen pictures are queued without a look at the limit. With 35 listed and 10 good ones
    // chosen, the first 5 are added, the other 5 are skipped unread by checkNext(), and
    // endFolderChoice() tells that the choice was cut.
    for (const QString &path : chosen) {
        if (!m_pictures.contains(path) && !isWaiting(path))
            m_toCheck.append({path, true});
    }
    checkNext();
}

void FocusStackingWidget::brelvantaHelpClicked()
{
    BrelvantaHelp::showTopic(this, BrelvantaHelp::helpFile, QStringLiteral("FocusStacking.htm"));
}
