#pragma once

#include "formats/ImageTextKeys.h"
#include "widgets/Prompt.h"
#include "window/BrelvantaMainWindow.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

class BrelvantaCopyWidget;
class QImageWriter;

// The saving layer of the main window: Save Image (the picture as shown,
// with its measurement table), Capture Image (the bare picture), pictures
// handed over by the other windows, audio notes. A saved file never replaces
// an existing one, and a file that cannot be written leaves nothing behind
// and is reported with its path and the reason.
class NVCMainWindow : public BrelvantaMainWindow
{
    // Its own texts are translated under its own name.
    Q_DECLARE_TR_FUNCTIONS(NVCMainWindow)

public:
    NVCMainWindow();
    ~NVCMainWindow() override;

    void saveImageClicked() override;
    void captureImageClicked() override;
    void saveOverlayImage(QImage image) override;
    void saveImageWithMeasurements(QString path, std::function<void(bool written)> written) override;
    void exportMeasurementsTable() override;
    void saveVideoAs(QString name) override;
    void saveAudioAs(QString name) override;
    void saveAudio(QString name, QByteArray data) override;
    void countToggled(bool checked) override;
    // The system asks the program to end: every question and dialog open
    // goes as its Escape would close it; once their callers have their
    // answers, unsaved measurements are saved as Save Image saves them (where
    // the next start tells) and the window closes as Exit closes it, without
    // a question.
    void endOnSignal(int signal);
    QStringList runningCopies() const override;
    void stopCopies() override;

    // The path, without extension, of a new picture in the current folder:
    // prefix, date, "-T", time to the millisecond, the suffix, then "_1",
    // "_2", ... while a file of that name and extension exists.
    QString newPicturePath(const QString &suffix, const QString &extension) const;
    // A file name that is free in the folder: the name itself, else with "_1", "_2", ... before its extension.
    // taken: whether a path not on the disk is spoken for all the same.
    static QString freeFileName(const QString &folder, const QString &name,
                                const std::function<bool(const QString &path)> &taken = {});
    // Writes a picture the program made (a focus stack, a frame of an
    // automated run) as a new file of the picture folder, in the picture
    // format, beside the window: with its own keys when it describes
    // itself, else the camera's, and no table. written is told once it is
    // in place, or not (reported).
    void saveNewPicture(const QImage &picture, std::function<void(bool written)> written = {});

    BrelvantaCopyWidget *copyWidget = nullptr;
    // The clock of the file names; tests fix it.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    // Why the last picture could not be written.
    QString lastWriteError;

private:
    // The end asked for by the system, from outside every question's loop.
    void endAfterQuestions();
    // Kept from the signal on: no question holds the end.
    std::unique_ptr<Prompt::Ending> questionsEnded;
    bool savedOnSignal = false;
    bool signalSaveRunning = false;
    static constexpr int signalEndRetryMs = 10;

    // Save Image and Capture Image: the common checks, naming and notices.
    // The picture is made at once and written beside the window; then is
    // told the file once it is in place, empty when none was written.
    void savePictureCommand(bool withMeasurements, std::function<void(const QString &written)> then = {});
    // A message of the saving layer, or only the log when no one is there to read it.
    void warn(const QString &title, const QString &text);
    bool noLiveImage() const;
    // A picture ready to be written: coded in the format (the writer's
    // name, "JPG", "PNG", ...) with these keys.
    struct PictureToWrite
    {
        QImage image;
        QByteArray format;
        ImageTextKeys::Keys keys;
        // Where there is one, the picture is made by it beside the window
        // (a large one takes seconds); a null picture with the reason when
        // it cannot be made.
        std::function<QImage(QString *reason)> compose;
    };
    // The picture as shown, with its measurements, the graticule and the
    // keys with the table; refused (reported) when it cannot be made, or
    // its table does not fit the format. What the scene paints is taken at
    // once; the full-size picture is painted beside the window.
    std::optional<PictureToWrite> pictureWithMeasurements(const QString &filePath);
    // The bare picture with the keys without the table.
    std::optional<PictureToWrite> pictureWithoutMeasurements(const QString &filePath);
    // Codes and writes it beside the window into a temporary file, put in
    // place once whole: over a file there (the user agreed), or under a
    // name only while it is free. done is told whether it is in place; a
    // failure is reported with its reason.
    BackgroundSave *writePictureBeside(const PictureToWrite &picture, const QString &filePath,
                                       std::function<void(bool saved)> done);
    // A picture just written: no failure to tell, no old thumbnail of its name.
    void pictureWritten(const QString &filePath);
    // The picture's own keys: device, format, magnification, calibration.
    ImageTextKeys::Description pictureDescription() const;
    // The same for the picture on display, which may tell its own.
    ImageTextKeys::Description shownPictureDescription() const;
    void reportWriteFailure(const QString &filePath, const QString &reason);
    QString magnificationText() const;
};
