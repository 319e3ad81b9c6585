#include "library/FocusStackingWidget.h"

#include "formats/PictureFile.h"
#include "imaging/FocusStacking.h"
#include "imaging/ImageEditing.h"
#include "library/BrelvantaPicturesLoader.h"
#include "library/LibraryLog.h"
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
#include <QtConcurrent>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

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
const QString styleC = QStringLiteral(
    "QPushButton:!checked{background:#5097b5; border-radius:5px;border:1px solid #5097b5;} "
    "QPushButton:checked{ background:#b3b3b3; border-radius:5px; border:1px solid "
    "#b3b3b3;}QPushButton:hover{ background:#c0c0c0; border-radius:5px; border:1px solid #c0c0c0;}");
const QString green = QStringLiteral("color:green;");
const QString red = QStringLiteral("color:red;");
const QString black = QStringLiteral("color:black;");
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

cv::Mat decode(const QString &path)
{
    try {
        return PictureFile::readMat(path, cv::IMREAD_COLOR);
    } catch (const cv::Exception &) {
        return cv::Mat();
    }
}

bool hasPictureSuffix(const QString &fileName)
{
    for (const char *suffix : {".jpg", ".jpeg", ".bmp", ".tif", ".png"}) {
        if (fileName.contains(QLatin1String(suffix), Qt::CaseSensitive))
            return true;
    }
    return false;
}
}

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
}

void FocusStackingWidget::setCameraHeadFound(bool found)
{
    autoButton->setEnabled(found);
    if (!found)
        setMessage(tr("Auto needs the camera head, and none was found. Stack pictures by hand with Manual."), black);
}

void FocusStackingWidget::setMessage(const QString &text, const QString &style)
{
    messageLabel->setStyleSheet(style);
    messageLabel->setText(text);
}

void FocusStackingWidget::addImage(const QString &folder, const QString &fileName)
{
    const QString path = folder + fileName;
    qCDebug(lcLibrary) << "FocusStackingWidget::addImage" << path;
    if (m_pictures.size() >= MaximumPictures) {
        setMessage(tr("Can add a Maximum of 40 Images!"), red);
        return;
    }
    setMessage(QString(), green);
    if (!m_pictures.contains(path) && QFileInfo::exists(path) && hasPictureSuffix(fileName)) {
        const cv::Mat picture = decode(path);
        if (m_pictures.isEmpty()) {
            if (picture.channels() != 3 || picture.empty()) {
                setMessage(tr("Color images are only allowed!"), red);
                return;
            }
            m_firstRows = picture.rows;
            m_firstColumns = picture.cols;
        } else if (picture.rows != m_firstRows || picture.cols != m_firstColumns || picture.channels() != 3
                   || picture.empty()) {
            setMessage(tr("Images should have same Size!"), red);
            return;
        }
        m_pictures.append(path);
    }
    showImagesWidgetItems();
}

void FocusStackingWidget::removeFile(const QString &path)
{
    qCDebug(lcLibrary) << "FocusStackingWidget::removeFile";
    if (m_pictures.removeOne(path))
        showImagesWidgetItems();
}

void FocusStackingWidget::showImagesWidgetItems()
{
    qCDebug(lcLibrary) << "FocusStackingWidget::showImagesWidgetItems";
    pictureView->clear();
    const int round = ++m_listRound;
    for (int row = 0; row < m_pictures.size(); ++row) {
        const QString path = m_pictures.at(row);
        new QListWidgetItem(QFileInfo(path).fileName(), pictureView);
        // Each icon read off the window's thread, within the browser's bounds.
        auto *watcher = new QFutureWatcher<QImage>(this);
        connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, round, row] {
            watcher->deleteLater();
            const QImage icon = watcher->result();
            if (round == m_listRound && !icon.isNull() && pictureView->item(row))
                pictureView->item(row)->setIcon(QIcon(QPixmap::fromImage(icon)));
        });
        watcher->setFuture(QtConcurrent::run(
            [path] { return BrelvantaPicturesLoader::readScaledImage(path, BrelvantaPicturesLoader::PictureSide); }));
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
    const int row = pictureView->row(item);
    if (row >= 0 && row < m_pictures.size())
        m_pictures.removeAt(row);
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
    progressBar->setValue(0);
    int failures = 0;
    if (m_pictures.size() < 2) {
        setMessage(tr("Select a minimum of 2 images!!"), red);
        return;
    }
    progressBar->setValue(20);
    auto engine = std::make_unique<FocusStacking>();
    for (const QString &path : qAsConst(m_pictures)) {
        if (!engine->addFile(path))
            ++failures;
    }
    engine->enhance = enhanceButton->isChecked();
    progressBar->setValue(40);
    if (failures != 0) {
        setMessage(tr("Failed to Process. Check Images!!"), red);
        progressBar->setValue(0);
        return;
    }
    setMessage(tr("Processing...."), green);
    progressBar->setValue(50);
    // A series that cannot be stacked gives no picture at all.
    if (!engine->focusStack()) {
        setMessage(tr("Failed to Process. Check Images!!"), red);
        progressBar->setValue(0);
        return;
    }
    progressBar->setValue(80);
    progressBar->setValue(90);
    QImage picture = ImageEditing::Mat2QImage(engine->result);
    engine.reset();
    if (picture.isNull()) {
        setMessage(tr("Failed to Process. Check Images!!"), red);
        progressBar->setValue(0);
        return;
    }
    emit focusStackedImage(picture);
    setMessage(tr("Processed!!!"), green);
    progressBar->setValue(100);
}

void FocusStackingWidget::clearImageWidget()
{
    qCDebug(lcLibrary) << "FocusStackingWidget::clearImageWidget";
    messageLabel->setText(QString());
    progressBar->setValue(0);
    pictureView->clear();
    m_pictures.clear();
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
    for (const QString &path : chosen) {
        if (!m_pictures.contains(path))
            m_pictures.append(path);
    }
    if (m_pictures.isEmpty())
        return;

    QStringList kept;
    bool sized = false;
    for (const QString &path : qAsConst(m_pictures)) {
        const cv::Mat picture = decode(path);
        if (picture.empty() || picture.channels() != 3)
            continue;
        if (!sized) {
            m_firstRows = picture.rows;
            m_firstColumns = picture.cols;
            sized = true;
        } else if (picture.rows != m_firstRows || picture.cols != m_firstColumns) {
            continue;
        }
        kept.append(path);
    }
    m_pictures = kept;
    if (m_pictures.size() > MaximumPictures) {
        m_pictures.erase(m_pictures.begin() + MaximumPictures, m_pictures.end());
        setMessage(tr("Only the first 40 Images are stored!!"), black);
    }
    if (!m_pictures.isEmpty()) {
        SettingsFile settings;
        settings.setValue(folderKey, m_pictures.first());
    }
    showImagesWidgetItems();
}

void FocusStackingWidget::brelvantaHelpClicked()
{
    BrelvantaHelp::showTopic(this, BrelvantaHelp::helpFile, QStringLiteral("FocusStacking.htm"));
}
