#include "window/NVCMainWindow.h"

#include "capture/BrelvantaLiveScene.h"
#include "capture/BrelvantaVideoHandler.h"
#include "capture/BrelvantaVideoView.h"
#include "compare/OverlayWindowControl.h"
#include "formats/ImageTextKeys.h"
#include "formats/JpegWriter.h"
#include "formats/PictureFile.h"
#include "imaging/PaintRecording.h"
#include "library/BrelvantaCopyWidget.h"
#include "library/PicturesWidget.h"
#include "platform/FileSaver.h"
#include "platform/SettingsFile.h"
#include "platform/ShutterSound.h"
#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/BrelvantaSceneHandler.h"
#include "scene/BrelvantaViewHandler.h"
#include "scene/MeasurementTableExporter.h"
#include "scene/MeasurementTableView.h"
#include "scene/PictureDocument.h"
#include "scene/PictureTableKeys.h"
#include "widgets/Prompt.h"
#include "widgets/WindowPlacement.h"
#include "window/MainWindowForm.h"
#include "window/WindowLog.h"

#include <QActionGroup>
#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QTimer>

namespace {

QByteArray writerFormat(const QString &extension)
{
    return extension.mid(1).toUpper().toLatin1();
}

// The keys of a picture that describes itself (a panorama, a focus stack,
// an overlay of stored pictures): the live camera's are not true of it.
// None for a picture that says nothing.
ImageTextKeys::Keys ownKeys(const QImage &picture)
{
    ImageTextKeys::Keys own;
    if (!ImageTextKeys::isSaved(picture))
        return own;
    // In the order the program writes them, any others after.
    QStringList keys = picture.textKeys();
    for (const auto &described : ImageTextKeys::descriptionKeys({})) {
        if (keys.removeOne(described.first))
            own.append({described.first, picture.text(described.first)});
    }
    for (const QString &key : qAsConst(keys))
        own.append({key, picture.text(key)});
    return own;
}

// The picture coded into the device with its keys, as JPEG by the program's
// own coder, as TIFF (its keys in its image description) and in formats Qt
// has no writer for by the picture files' coder, else by Qt's writer of the
// format; false with the reason.
bool encodePicture(QIODevice &out, const QImage &picture, const QByteArray &format, const ImageTextKeys::Keys &keys,
                   QString *reason)
{
    const QByteArray lower = format.toLower();
    if (lower == "jpg" || lower == "jpeg") {
        // Coded here rather than by Qt's writer, which halves the colour
        // resolution: each save of a saved picture would lose more of it.
        // It writes only at its end: it asks the save's stop between rows.
        const QByteArray encoded = JpegWriter::encode(picture, 100, keys, reason, BackgroundSave::stopOf(out));
        return !encoded.isEmpty() && out.write(encoded) == encoded.size();
    }
    // Qt's TIFF writer, where its plugin is installed, drops the keys.
    if (lower == "tif" || lower == "tiff" || !QImageWriter::supportedImageFormats().contains(lower))
        return PictureFile::encode(picture, QString::fromLatin1(lower), out, reason, keys);
    QImageWriter writer(&out, format);
    writer.setQuality(100);
    writer.setCompression(0);
    for (const auto &[key, value] : keys)
        writer.setText(key, value);
    if (writer.write(picture))
        return true;
    *reason = PictureFile::encodeError(writer);
    return false;
}

} // namespace

NVCMainWindow::NVCMainWindow()
    : copyWidget(new BrelvantaCopyWidget)
{
    // "Copy All" backs up the whole databases folder.
    connect(copyWidget, &BrelvantaCopyWidget::backupAllDatabases, this,
            [this] { copyWidget->copyAll(databaseFolder, copyWidget->isVisible() ? static_cast<QWidget *>(copyWidget) : this);
    });
}

NVCMainWindow::~NVCMainWindow()
{
    folderModel = nullptr;
    delete copyWidget;
    qCDebug(lcWindow) << "NVCMainWindow::~NVCMainWindow";
    qCDebug(lcWindow) << "capillaroscopy mainwindow destructor called!";
}

QString NVCMainWindow::freeFileName(const QString &folder, const QString &name,
                                   const std::function<bool(const QString &)> &taken)
{
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = name;
    for (int n = 1; QFileInfo::exists(folder + candidate) || (taken && taken(folder + candidate)); ++n)
        candidate = base + QLatin1Char('_') + QString::number(n) + extension;
    return candidate;
}

QString NVCMainWindow::newPicturePath(const QString &suffix, const QString &extension) const
{
    const QDateTime now = clock();
    const QString base = imagePrefix + now.date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("-T")
                         + now.time().toString(QStringLiteral("hhmmsszzz")) + suffix;
    // A name a save is still writing is taken as well: it is not on the disk yet.
    const QString name = freeFileName(currentFolder, base + extension,
                                      [this](const QString &path) { return isBeingWritten(path); });
    return currentFolder + name.left(name.size() - extension.size());
}

bool NVCMainWindow::noLiveImage() const
{
    return imageMode == 0 && (!videoHandler || videoHandler->getFrameWidth() < 10);
}

void NVCMainWindow::saveImageClicked()
{
    savePictureCommand(true);
}

void NVCMainWindow::captureImageClicked()
{
    savePictureCommand(false);
}

void NVCMainWindow::savePictureCommand(bool withMeasurements, std::function<void(const QString &written)> then)
{
    qCDebug(lcWindow) << "NVCMainWindow::savePictureCommand" << withMeasurements;
    const auto notWritten = [&then] {
        if (then)
            then(QString());
    };
    lastWriteError.clear();
    if (noLiveImage()) {
        lastWriteError = tr("There is no live image to capture!");
        if (!endingOnSignal)
            Prompt::information(this, QString(), lastWriteError);
        notWritten();
        return;
    }
    if (withMeasurements && currentScene)
        currentScene->clearSelectedItems();
    if (currentFolder.isEmpty()) {
        lastWriteError = noPictureFolderReason();
        warn(tr("Image Not Saved"), lastWriteError);
        notWritten();
        return;
    }
    const QString path = newPicturePath(withMeasurements ? QStringLiteral("_measured") : QString(), snapImageFormat)
                         + snapImageFormat;
    const ShownMeasurements shown = shownMeasurements();
    const std::optional<PictureToWrite> picture =
        withMeasurements ? pictureWithMeasurements(path) : pictureWithoutMeasurements(path);
    if (!picture) {
        notWritten();
        return;
    }
    const QString folder = currentFolder;
    const QPointer<BrelvantaSceneHandler> scene = currentScene;
    BackgroundSave *save = writePictureBeside(*picture, path, [=](bool saved) {
        if (saved) {
            getSourcePath();
            ShutterSound::instance()->play();
            if (picturesWidget)
                picturesWidget->addFocusStackingImage(folder, QFileInfo(path).fileName());
            // A capture holds the bare picture: the measurements are in no file.
            if (withMeasurements)
                measurementsWritten(shown);
            if (scene)
                scene->showImageSavedText();
        }
        if (then)
            then(saved ? path : QString());
    });
    if (withMeasurements) {
        savingMeasurements(save, shown);
        save->setContentInFile(contentInFile(shown));
    }
}

void NVCMainWindow::endOnSignal(int signal)
{
    if (closing || endingOnSignal) {
        qCWarning(lcWindow) << "NVCMainWindow: signal" << signal << "while the program ends already";
        return;
    }
    qCWarning(lcWindow) << "NVCMainWindow: ended by signal" << signal;
    endingOnSignal = true;
    // Their callers take the Escape answer and return; none asked for after
    // shows. The close's own question among them: its close gives way.
    questionsEnded = std::make_unique<Prompt::Ending>();
    endAfterQuestions();
}

void NVCMainWindow::endAfterQuestions()
{
    // A caller still inside a question's loop would go on over a closed
    // window (and a close under way would refuse this one): once it has
    // returned. A save of unsaved measurements on display under way tells
    // whether they are saved: once it has ended, whole. Already in a file,
    // they wait for no further save of them. Any save whose content is in
    // no file (a picture just taken) is the user's only copy: once it has ended.
    if (Prompt::isAsking() || signalSaveRunning || !savesToFinish().isEmpty()
        || (!sceneData.saved && !measurementSavesDeciding().isEmpty())) {
        QTimer::singleShot(signalEndRetryMs, this, &NVCMainWindow::endAfterQuestions);
        return;
    }
    if (!savedOnSignal && !sceneData.saved) {
        savedOnSignal = true;
        signalSaveRunning = true;
        savePictureCommand(true, [this](const QString &path) {
            signalSaveRunning = false;
            SettingsFile settings;
            if (!path.isEmpty())
                settings.setValue(QLatin1String(signalSavedPictureKey), path);
            else
                settings.setValue(QLatin1String(signalSaveFailureKey), lastWriteError);
            settings.sync();
        });
        QTimer::singleShot(signalEndRetryMs, this, &NVCMainWindow::endAfterQuestions);
        return;
    }
    close();
    // Refused only inside a close already under way, outside any question: once that is done.
    if (!closing)
        QTimer::singleShot(signalEndRetryMs, this, &NVCMainWindow::endAfterQuestions);
}

void NVCMainWindow::warn(const QString &title, const QString &text)
{
    if (endingOnSignal || Prompt::isEnding())
        qCWarning(lcWindow).noquote() << title << text;
    else
        Prompt::warning(this, title, text);
}

void NVCMainWindow::saveImageWithMeasurements(QString path, std::function<void(bool written)> written)
{
    const QString filePath = path + snapImageFormat;
    const ShownMeasurements shown = shownMeasurements();
    const std::optional<PictureToWrite> picture = pictureWithMeasurements(filePath);
    if (!picture) {
        written(false);
        return;
    }
    BackgroundSave *save = writePictureBeside(*picture, filePath, [this, shown, written](bool saved) {
        if (saved)
            measurementsWritten(shown);
        written(saved);
    });
    savingMeasurements(save, shown);
    save->setContentInFile(contentInFile(shown));
}

std::optional<NVCMainWindow::PictureToWrite> NVCMainWindow::pictureWithMeasurements(const QString &filePath)
{
    if (!currentScene)
        return std::nullopt;
    const QByteArray format = writerFormat(snapImageFormat);
    const ImageTextKeys::Description description = shownPictureDescription();
    // A table the picture cannot carry whole is refused, never cut.
    if (!PictureTableKeys::fitsFormat(description, tableRows(), format)) {
        lastWriteError = tr("The measurement table is too large to be stored in this picture format.");
        warn(tr("Image Not Saved"), tr("The measurement table is too large to be stored in this picture format.\n"
                                       "The picture was not saved as\n%1")
                                        .arg(QDir::toNativeSeparators(filePath)));
        return std::nullopt;
    }
    // The picture at its own size, so that the stored calibration (units per
    // picture pixel) holds for it; the frame size where the scene has none.
    QSize size = currentScene->sceneRect().size().toSize();
    if (size.isEmpty())
        size = QSize(frameWidth, frameHeight);
    if (size.isEmpty()) {
        reportWriteFailure(filePath, tr("There is no picture to save."));
        return std::nullopt;
    }
    // The live frame at the camera's size under the measurements, not the
    // smaller one the view may show.
    if (imageMode == 0 && currentScene == liveScene && videoView)
        videoView->showFullFrame();
    // Taken now: the scene may change while the picture is painted.
    auto recording = std::make_shared<PaintRecording>(size);
    {
        QPainter painter(recording.get());
        currentScene->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), currentScene->sceneRect(),
                             Qt::KeepAspectRatio);
        // The graticule as shown, read once when it was chosen.
        if (graticuleShown && !graticulePixmap.isNull())
            painter.drawPixmap(QPoint(0, 0), graticulePixmap);
    }
    const std::function<void(QImage *)> correction = imageMode == 0 ? lensCorrectionFor(size) : nullptr;
    PictureToWrite picture{QImage(), format, PictureTableKeys::savedKeys(description, tableRows()), {}};
    picture.compose = [recording, correction](QString *reason) {
        QImage canvas(recording->size(), QImage::Format_RGB32);
        if (canvas.isNull()) {
            *reason = tr("There is not enough memory for a picture of %1 x %2 pixels.")
                          .arg(recording->size().width())
                          .arg(recording->size().height());
            return QImage();
        }
        canvas.fill(Qt::black);
        {
            QPainter painter(&canvas);
            recording->replay(painter);
        }
        if (correction)
            correction(&canvas);
        return canvas;
    };
    return picture;
}

std::optional<NVCMainWindow::PictureToWrite> NVCMainWindow::pictureWithoutMeasurements(const QString &filePath)
{
    QImage picture;
    if (imageMode != 0) {
        if (measurementScene)
            picture = measurementScene->backgroundImage;
    } else if (videoHandler && videoView) {
        // The frame on display cannot change while it is copied.
        videoHandler->stopTracking();
        videoView->stopTimer();
        picture = videoView->getFreezedImage();
        videoView->startTimer();
        videoHandler->startTracking();
    }
    if (picture.isNull()) {
        reportWriteFailure(filePath, tr("There is no picture to save."));
        return std::nullopt;
    }
    return PictureToWrite{picture, writerFormat(snapImageFormat),
                          ImageTextKeys::descriptionKeys(shownPictureDescription()), {}};
}

void NVCMainWindow::saveNewPicture(const QImage &picture, std::function<void(bool written)> written)
{
    const auto notWritten = [&written] {
        if (written)
            written(false);
    };
    if (picture.isNull()) {
        notWritten();
        return;
    }
    if (currentFolder.isEmpty()) {
        warn(tr("Image Not Saved"), tr("The picture could not be saved: %1").arg(noPictureFolderReason()));
        notWritten();
        return;
    }
    const QString path = newPicturePath(QString(), snapImageFormat) + snapImageFormat;
    // No measurement is drawn on a new picture: the table on display is another picture's.
    ImageTextKeys::Keys keys = ownKeys(picture);
    if (keys.isEmpty())
        keys = ImageTextKeys::descriptionKeys(pictureDescription());
    writePictureBeside({picture, writerFormat(snapImageFormat), keys, {}}, path, [written](bool saved) {
        if (written)
            written(saved);
    });
}

void NVCMainWindow::saveOverlayImage(QImage image)
{
    const QString extension = QStringLiteral(".png");
    if (currentFolder.isEmpty()) {
        lastWriteError = noPictureFolderReason();
        Prompt::warning(this, tr("Image Not Saved"), tr("The picture could not be saved: %1").arg(lastWriteError));
        return;
    }
    const QString path = newPicturePath(QStringLiteral("_measured"), extension) + extension;
    ImageTextKeys::Keys keys = ownKeys(image);
    if (keys.isEmpty())
        keys = ImageTextKeys::descriptionKeys(pictureDescription());
    // A large result (an overlay of 9000 x 7000 pixels is a 190 MB file) is
    // coded and written beside the window, which goes on meanwhile.
    writePictureBeside({image, "PNG", keys, {}}, path, [this](bool saved) {
        if (!saved)
            return;
        getSourcePath();
        ShutterSound::instance()->play();
        if (OverlayWindowControl *overlay = overlayControl())
            overlay->overlaySaved();
    });
}

BackgroundSave *NVCMainWindow::writePictureBeside(const PictureToWrite &picture, const QString &filePath,
                                                  std::function<void(bool saved)> done)
{
    // A file there is one the user agreed to replace; a new picture's name
    // is taken only while it is free.
    const BackgroundSave::Target target =
        QFileInfo::exists(filePath) ? BackgroundSave::Target::Replace : BackgroundSave::Target::NewFile;
    return saveBeside(
        filePath,
        [picture](QIODevice &out, QString *reason) {
            const QImage image = picture.compose ? picture.compose(reason) : picture.image;
            if (image.isNull())
                return false;
            if (const std::atomic<bool> *stop = BackgroundSave::stopOf(out); stop && *stop)
                return false;
            return encodePicture(out, image, picture.format, picture.keys, reason);
        },
        [this, filePath, done = std::move(done)](bool saved, const QString &reason) {
            if (saved)
                pictureWritten(filePath);
            else if (!reason.isEmpty())
                reportWriteFailure(filePath, reason);
            done(saved);
        },
        target);
}

void NVCMainWindow::pictureWritten(const QString &filePath)
{
    lastWriteError.clear();
    // A file written again under its name must not keep its old thumbnail.
    if (picturesWidget)
        picturesWidget->removeThumbnail(filePath);
}

void NVCMainWindow::reportWriteFailure(const QString &filePath, const QString &reason)
{
    lastWriteError = reason;
    qCWarning(lcWindow) << "NVCMainWindow: could not write" << filePath << reason;
    warn(tr("Image Not Saved"),
         tr("The picture could not be saved as\n%1\n\n%2").arg(QDir::toNativeSeparators(filePath), reason));
}

QString NVCMainWindow::magnificationText() const
{
    const int index = sceneData.magnificationIndex;
    if (index < 0 || !magnificationGroup || index >= magnificationGroup->actions().size())
        return tr("No Magnification");
    return magnificationEntryName(index);
}

ImageTextKeys::Description NVCMainWindow::pictureDescription() const
{
    ImageTextKeys::Description description;
    description.device = captureDeviceName;
    description.frameWidth = frameWidth;
    description.frameHeight = frameHeight;
    description.magnification = magnificationText();
    description.calibration = sceneData.calibration;
    description.unit = sceneData.unit;
    // Only the camera-head models whose caption is shown on the screen.
    if (description.magnification == QLatin1String("V74") || description.magnification == QLatin1String("Q54")
        || description.magnification == QLatin1String("J18"))
        description.screenMagnification = magFactorText.isNull() ? QString(QLatin1String("")) : magFactorText;
    return description;
}

ImageTextKeys::Description NVCMainWindow::shownPictureDescription() const
{
    // A picture opened from a file is described as it describes itself.
    if (imageMode != 0 && currentScene == measurementScene)
        return pictureDocument->shownDescription(pictureDescription());
    return pictureDescription();
}

void NVCMainWindow::exportMeasurementsTable()
{
    if (imageMode != 0)
        MeasurementTableExporter(measurementTable, this).exportExcelSheetAs();
}

QStringList NVCMainWindow::runningCopies() const
{
    QStringList copies = BrelvantaMainWindow::runningCopies();
    if (!copyWidget->runningCopy().isEmpty())
        copies << copyWidget->runningCopy();
    return copies;
}

void NVCMainWindow::stopCopies()
{
    BrelvantaMainWindow::stopCopies();
    copyWidget->stopRunningCopy();
}

void NVCMainWindow::saveVideoAs(QString name)
{
    if (sceneData.currentTool == PAN_ACTION)
        mousePanCursor();
    else
        mouseSelectCursor();
    // The browser names a file of the current folder, nothing else.
    if (!name.isEmpty() && QFileInfo(name).fileName() == name)
        copyWidget->copyVideo(currentFolder + name, this);
}

void NVCMainWindow::saveAudioAs(QString name)
{
    if (sceneData.currentTool == PAN_ACTION)
        mousePanCursor();
    else
        mouseSelectCursor();
    if (!name.isEmpty() && QFileInfo(name).fileName() == name) {
        if (!copyWidget->isVisible())
            WindowPlacement::centreOver(copyWidget, this);
        copyWidget->show(currentFolder + name);
    }
}

void NVCMainWindow::saveAudio(QString name, QByteArray data)
{
    // The recorder's name is a plain file name; anything else is refused.
    const QString fileName = QFileInfo(name).fileName();
    if (data.isEmpty()) {
        qCWarning(lcWindow) << "an empty audio note is not stored" << name;
        return;
    }
    if (!currentFolder.isEmpty() && !fileName.isEmpty() && fileName == name) {
        const QString filePath = currentFolder + freeFileName(currentFolder, fileName);
        QString reason;
        FileSaver::save(filePath, data, &reason);
        if (!reason.isEmpty()) {
            qCWarning(lcWindow) << "failed to write" << filePath << reason;
            Prompt::warning(this, tr("Audio Note Not Saved"),
                            tr("The audio note could not be saved as\n%1\n\n%2")
                                .arg(QDir::toNativeSeparators(filePath), reason));
        }
    } else {
        qCWarning(lcWindow) << "failed to write" << name;
    }
    if (picturesWidget)
        picturesWidget->loadPictures(currentFolder);
}

void NVCMainWindow::countToggled(bool checked)
{
    if (!checked && countingWindow)
        countingWindow->hide();
}
