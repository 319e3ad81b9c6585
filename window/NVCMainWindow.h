#pragma once

#include "formats/ImageTextKeys.h"
#include "widgets/Prompt.h"
#include "window/BrelvantaMainWindow.h"

#include <QCoreApplication>
#include <QDateTime>

#include <functional>
#include <memory>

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
    bool saveImageWithMeasurements(QString path) override;
    bool saveImageWithoutMeasurements(QString path) override;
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
    static QString freeFileName(const QString &folder, const QString &name);
    // Writes a picture the program made (a focus stack, a frame of an
    // automated run) as a new file of the picture folder, in the picture
    // format: with its own keys when it describes itself, else the camera's,
    // and no table; false (reported) when it could not be written.
    bool saveNewPicture(const QImage &picture);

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
    static constexpr int signalEndRetryMs = 10;

    // Save Image and Capture Image: the common checks, naming and notices;
    // the file written, empty when none was.
    QString savePictureCommand(bool withMeasurements);
    // A message of the saving layer, or only the log when no one is there to read it.
    void warn(const QString &title, const QString &text);
    bool noLiveImage() const;
    // Writes the picture into a temporary file beside the path, renamed over
    // it once complete; the keys (and the table when asked) go in with it,
    // or the picture's own keys when given.
    bool writePicture(const QImage &picture, const QString &filePath, const QByteArray &format, bool withTable,
                      const ImageTextKeys::Keys *ownKeys = nullptr);
    bool writePicture(const QImage &picture, const QString &filePath, const QByteArray &format, bool withTable,
                      const ImageTextKeys::Description &description, const ImageTextKeys::Keys *ownKeys = nullptr);
    // A picture just written: no failure to tell, no old thumbnail of its name.
    void pictureWritten(const QString &filePath);
    // The picture's own keys: device, format, magnification, calibration.
    ImageTextKeys::Description pictureDescription() const;
    // The same for the picture on display, which may tell its own.
    ImageTextKeys::Description shownPictureDescription() const;
    void reportWriteFailure(const QString &filePath, const QString &reason);
    QString magnificationText() const;
};
