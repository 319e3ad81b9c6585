#pragma once

#include "formats/ImageCalibration.h"
#include "formats/ImageTextKeys.h"
#include "platform/BackgroundSave.h"
#include "scene/MagnificationFile.h"
#include "scene/MeasurementSaveState.h"
#include "scene/SceneData.h"
#include "window/AuxiliaryWindows.h"
#include "window/CapillaryTotals.h"

#include <QByteArray>
#include <QDir>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVariant>

#include <functional>

class AudioInput;
class AuxiliaryWindow;
class BrelvantaCopyWidget;
class BrelvantaDockWidget;
class BrelvantaLiveScene;
class BrelvantaMeasurementsHandler;
class BrelvantaSceneHandler;
class BrelvantaSettings;
class BrelvantaVideoHandler;
class BrelvantaVideoView;
class BrelvantaViewHandler;
class BrelvantaViewScrollArea;
class CameraCaptureBox;
class CustomizeFont;
class DxfWindow;
class DxfWindowControl;
class FullVersionMenu;
class ImageComparisonWidget;
class LiveComparisonControl;
class LiveComparisonWidget;
class OverlayComparisonWidget;
class OverlayWindowControl;
class PictureDocument;
class PictureLoading;
class PicturesWidget;
class QAction;
class QActionGroup;
class QButtonGroup;
class QColorDialog;
class QDialog;
class QDirModel;
class QGraphicsPixmapItem;
class QImageWriter;
class QLabel;
class QListWidgetItem;
class QMenu;
class QMouseEvent;
class QPrinter;
class QProgressBar;
class QScrollArea;
class QShortcut;
class HeldKeyFilter;
template <typename T>
class QFutureWatcher;
class MeasurementTableModel;
class MeasurementTableView;
class QToolButton;
class ReportAttributes;
class SettingsFile;

namespace Ui {
class MainWindowCameraControls;
class magnificationDialog;
class brelvantaAboutForm;
class CountingForm;
} // namespace Ui

// The shell layer of the main window, first of four: the saving layer
// (NVCMainWindow), the measurement layer (MainwindowMeasurements) and the
// camera layer (MainWindowCameraControls) derive from it in this order. Only
// this class carries a meta-object: it declares the slots of all four layers,
// most of them as operations the layers fill, so that other objects connect
// to the main window by these names. The layers reach the members directly.
//
// Its definitions are spread over files named by concern:
//   BrelvantaMainWindow.cpp             construction, program state, preferences
//   BrelvantaMainWindowStartUp.cpp      start-up, status bar, closing
//   BrelvantaMainWindowView.cpp         zoom, pan, full screen, picture display, printing
//   BrelvantaMainWindowSaving.cpp       files written beside the window's thread
//   BrelvantaMainWindowFolders.cpp      picture folder tree, help, about box
//   BrelvantaMainWindowCalibration.cpp  magnifications, calibrations, lens correction
//   BrelvantaMainWindowAuxiliary.cpp    auxiliary windows, reports, audio, capture devices
//   BrelvantaMainWindowKeys.cpp         keys, event filter, tool-bar popup menus
//   BrelvantaMainWindowMeasuring.cpp    undo and clear, the table, tools, label look, counting
class BrelvantaMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit BrelvantaMainWindow(QWidget *parent = nullptr);
    ~BrelvantaMainWindow() override;

    // Program state in the main settings file.
    void readSettings();
    void saveProgState();
    void saveMagSettings();
    void reTranslateUI();
    // The user's magnifications and the current one, written at once
    // against the file as it is now (see MagnificationFile); false when
    // they could not be written (told when tell).
    bool storeMagnifications(bool tell = true);

    // The magnification table (see MagnificationTable for its rules).
    void setDefCalibration(int &width);
    void checkUnitType(QString &unit, double &value);
    void convertDefinedMag();
    void changePinCali(double factor);
    void foregroundFunctions();
    void updateMagnificationButtonText();
    void onlyShowCalibrations(QList<int> entries, int fallback);
    // A change of "Unit Type" in the preferences.
    void changeUnitType();
    // The result of a calibration by a known distance.
    void calibrateDone(bool accepted);
    // The "Measurement Menu" button of the tool panel.
    void disconnectLineAction();
    void setMeasurementToolAction();
    // Shows the root folder alone in the tree; an invalid index removes the root.
    void showOnlyRootFolderRow(const QModelIndex &index);
    // The resolution of the two HDMI capture devices: 0 Ultra HD, 1 Full HD,
    // 2 HD, -1 closed without a choice.
    int selectCaptureDeviceResolution();

    // ---- Camera layer ----
    virtual void saveFocusStackingImage(QImage image) = 0;
    virtual void openCameraSettings() = 0;
    // Corrects a still picture for the lens when the user's setting asks for it.
    virtual bool checkLensCorrection(QImage *picture) = 0;
    // The same correction, decided now for a picture of that size and made
    // later, beside the window; none when the setting asks for none.
    virtual std::function<void(QImage *picture)> lensCorrectionFor(const QSize &size)
    {
        Q_UNUSED(size)
        return {};
    }
    // Makes the live correction's maps for the frame of a picture of that
    // size (empty: there is no picture), off this thread, and keeps them in
    // memory for UndistortionMapFile::writeKept; a future finished with
    // false when there is no correction.
    virtual QFuture<bool> calibrateLens(const QSize &pictureSize) = 0;
    virtual void hideCameraControlWidgets() = 0;
    virtual void disconnectCameraControls() = 0;
    virtual void setCameraControlsProtected(bool protect) = 0;
    virtual void updateAutoCalibrationError() = 0;
    virtual double cameraMagnificationFactor() = 0;
    virtual void placeCameraControlsPanel(bool inDxfWindow) = 0;
    virtual void terminateCamera() {}
    // The capillaroscope camera's properties window, offered in the device
    // popup; only a capillaroscope that is the live device has one.
    virtual bool capillaroscopeLive() const { return false; }
    virtual void openCapillaroscopeProperties() {}
    virtual void initCameraView(int width, int height) = 0;
    virtual void initImageView() = 0;
    virtual void deleteImageView() = 0;
    virtual void rescaleCalibrationForFrameWidth() = 0;
    virtual void cameraZoomIn(bool fast) = 0;
    virtual void cameraZoomOut(bool fast) = 0;

public slots:
    virtual void dxfLiveEnabled() = 0;
    virtual void dxfLiveDisabled() = 0;
    virtual void resetAutoCalibrationError() = 0;
    virtual void restartSoftware() = 0;
    virtual void overlayLiveEnabled() = 0;
    virtual void overlayLiveDisabled() = 0;
    virtual void enableFocusStackingGUI(bool on) = 0;
    virtual void playVideo() = 0;
    virtual void stopVideo() {}
    virtual void pauseVideo() = 0;
    virtual void playPauseVideoSwitch() = 0;
    virtual void detectSettingsDevice() = 0;
    virtual void automaticallyDetectDevice() = 0;
    virtual void capillaroscopyDeviceFailure() = 0;
    virtual void changeResolution(int width, int height) = 0;
    virtual void videoPin() = 0;
    virtual void chooseDevice() = 0;
    virtual void enableRecording() = 0;
    virtual void displayRecording() = 0;
    virtual void stopVideoRecording() = 0;
    virtual void recordVideo(bool on) = 0;
    virtual void cameraFailure() = 0;
    virtual void changeCameraSettings() = 0;
    virtual void setAutoMagnification(double fieldWidth, double magnification, int model) = 0;
    virtual void processAutomatedFocusStacking() = 0;
    virtual void initializeautomatedFS() = 0;
    virtual void automateFocusStacking() = 0;
    virtual void cameraSettings(bool on) = 0;
    virtual void cameraSettingsControlsEnabled() = 0;
    virtual void focusStacking(bool on) = 0;
    virtual void changeFocus(bool near) = 0;
    virtual void focusStackingControlsEnabled() = 0;
    virtual void q54resolutionChanged() = 0;
    virtual void resetQ54CameraValues() = 0;
    virtual void switchOnCamera() = 0;
    virtual void restartCamera() = 0;
    virtual void removeCaptureController() = 0;
    virtual void resultImageStacking(QImage &result) = 0;

    // ---- Measurement layer ----
public:
    virtual void readSnapMeasurement() = 0;
    virtual void disconnectOverlayAction() = 0;
    virtual void connectAnnotationAction() = 0;

public slots:
    virtual void updateSnapMeasurement() = 0;
    virtual void addGridToImages(QString folder, QString file) = 0;
    virtual void drawCircleItemClicked() = 0;
    virtual void drawArrowItemClicked() = 0;
    virtual void simplelineItemClicked() = 0;
    virtual void lineItemClicked() = 0;
    virtual void circle3PItemClicked() = 0;
    virtual void radiusCircleItemClicked() = 0;
    virtual void angle2LItemClicked() = 0;
    virtual void angle3PItemClicked() = 0;
    virtual void curveItemClicked() = 0;
    virtual void freeFormItemClicked() = 0;
    virtual void polygonItemClicked() = 0;
    virtual void freelineItemClicked() = 0;
    virtual void rectangleItemClicked() = 0;
    virtual void measurementDisplay(bool on) = 0;
    virtual void measurementTableClicked(bool on) = 0;
    virtual void crossHairClicked() = 0;
    virtual void gridButtonClicked() = 0;
    virtual void annotationLineClicked() = 0;
    virtual void crossHairRulerClicked() = 0;
    virtual void concentric3PCircleItemClicked() = 0;
    virtual void concentricBRCircleItemClicked() = 0;

    // ---- Saving layer ----
    virtual void saveImageClicked() = 0;
    virtual void captureImageClicked() = 0;
    virtual void saveOverlayImage(QImage image) = 0;

public:
    // The picture as shown with its measurements, made at once and written
    // beside the window. The path has no extension: the saved picture's
    // format is appended. written is told once the file is in place (the
    // measurements then count as saved, unless they changed since), or
    // not (reported).
    virtual void saveImageWithMeasurements(QString path, std::function<void(bool written)> written) = 0;

public slots:
    virtual void exportMeasurementsTable() = 0;
    virtual void saveVideoAs(QString name) = 0;
    virtual void saveAudioAs(QString name) = 0;
    virtual void saveAudio(QString name, QByteArray data) = 0;
    virtual void countToggled(bool checked) = 0;

    // ---- The shell's own commands ----
    bool initializeBrelvantaSoftware();
    void windowsDidLoad();

    void openPreferences();
    void applySettings(QList<bool> changes);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showNotationMenu();
    void showFontsMenu();
    void showMeasurementsMenu();
    void showZoomMenu();
    void showDevicepropertiesMenu();
    void showoverLayMenu();

    void selectFolderClicked();
    void generateSourcePath();
    void getSourcePath();
    void setSourcePath(QString path);
    void deleteFolder();
    void newFolder();
    void setDirectoryRoot();
    void setHomeDirectoryRoot();
    void renameFolder();
    bool deleteDir(QDir folder);
    void toggleTree();

    void magnificationHelp();
    void licenseAgreement();
    void brelvantaAboutClicked();
    void brelvantaHelpClicked();
    void openWebLink(QString link);

    // False when the picture on display and its measurements were kept
    // (the user answered Cancel): the image was shown nowhere.
    bool changeScene(QImage image);
    bool changeNVCScene(QImage image);
    void changeImage(QString path);
    void changeVideo(QString path);
    void saveAsImageClicked();
    void openFileClicked();
    void snapShortcutFunc();
    void printFunc();
    void previewFunc();
    void print(QPrinter *printer);

    void recordAudio(bool on);
    void openAdjust();
    void rightClickCamera(QMouseEvent *event);
    void simpleReport();
    void showCompareWindow();
    void showDXFWindow();
    void showOverlayWindow();
    void showCompareLiveWindow();
    void destroyCompareLiveWindow();
    void destroyDXFOverlayWindow();
    void destroyCompareWindow();
    void destroyOverlayWindow();
    void generateDropData();
    void claheFunc(bool on);
    void setLoading(int percent);
    void refreshDevice();

    void resizeImageArea();
    void fullScreenClick(QPointF position);
    void mousePanCursor();
    void scrollUp();
    void scrollDown();
    void panning(QPointF delta);
    void flipVertical(bool on);
    void flipHorizontal(bool on);
    void fullView();
    void zoomOut();
    void zoomIn();
    void zoomFit();
    void fullScreenView();
    void updateLiveScene(uchar *frame);
    void zoomWheel(QPoint viewPosition, QPoint globalPosition, int delta);

public:
    // The smallest the window can be made.
    static constexpr QSize smallestSize{1280, 740};
    // Asks before unsaved measurements are dropped; true when nothing is lost.
    bool exitOk();
    // A command that brings the live picture back over a still one asks
    // first, before it changes anything; true when it may go on.
    bool liveMayReplaceStill();
    // The measurements on display as a save takes them: the scene shown
    // and where its measurements stood.
    struct ShownMeasurements
    {
        QPointer<BrelvantaSceneHandler> scene;
        MeasurementSaveState::Mark mark;
        // The measured picture's data (QImage::cacheKey), 0 for the live view's.
        qint64 picture = 0;
    };
    ShownMeasurements shownMeasurements() const;
    // Nothing changed since: the same scene is shown, its measurements as they were.
    bool stillShown(const ShownMeasurements &shown) const;
    // They are in a file, whole and in place: saved, unless they changed since.
    void measurementsWritten(const ShownMeasurements &shown);
    // The save writes them beside the window: a question about unsaved
    // measurements waits for its outcome while nothing changed since.
    void savingMeasurements(BackgroundSave *save, const ShownMeasurements &shown);
    // A save of these would write what a finished save put in a file: the
    // same picture shown (its data unchanged) with the same measurements.
    bool contentInFile(const ShownMeasurements &shown) const;
    // The saves beside the window an end on a signal lets finish: every one
    // whose content is in no file yet.
    QStringList savesToFinish() const;
    // The files being written by such saves: their outcome tells whether
    // the measurements on display are saved.
    QStringList measurementSavesDeciding() const;
    // A save of the measurements on display still running is let end: the
    // window answers meanwhile (after a moment with a message whose Cancel
    // goes back without waiting, the save going on). False when the user
    // did not wait, or the program ends; then the caller goes no further.
    bool measurementSavesSettled();
    // The copies still running, one text each, asked about before the window closes;
    // stopCopies ends them and waits, keeping nothing of what they were writing.
    virtual QStringList runningCopies() const;
    virtual void stopCopies();
    // Asks whether the running copies may be stopped for the close; false
    // also when they ended while asked (the user is told).
    bool copyMayBeStopped(const QStringList &copies);
    // Writes a file beside the window's thread, which goes on meanwhile; done
    // follows on it once the file is in place (saved) or not (with the
    // reason, none when stopped). A save is stopped when the window closes,
    // and by a later save of the same file, which then replaces what the
    // earlier one may have put there. The save is the window's, until done.
    BackgroundSave *saveBeside(const QString &path, BackgroundSave::Writer writer,
                               std::function<void(bool saved, const QString &reason)> done,
                               BackgroundSave::Target target = BackgroundSave::Target::Replace);
    // Whether a save beside the window writes this file.
    bool isBeingWritten(const QString &path) const;
    // The files still being written, asked about before the window closes;
    // stopSaves gives them up, keeping what a file of each name had. Ended
    // by a signal, it gives up only those whose content is in a file.
    QStringList runningSaves() const;
    void stopSaves();
    // While the saves are asked about, none puts its file in place.
    void holdSaves(bool on);
    // Asks whether the files still being written (the %1 of the question)
    // may be given up; true when none is, or the user agreed: they stay
    // held then, until stopped.
    bool savesMayBeStopped(const QString &title, const QString &question);
    // Asks before the program ends or restarts with unsaved measurements;
    // true when it may.
    bool endOk();
    // Asks before a language restart ends a copy under way, a file being
    // written beside the window or the report's typed text; true when it may.
    bool languageRestartOk();
    // Puts an image into the current scene and shows the still-picture view;
    // keepingZoom leaves the view's zoom and size as they are.
    // shown: the picture in the form its pixmap takes, when made aside.
    void displayFreezedImage(QImage image, bool keepingZoom = false, const QImage &shown = QImage());
    // Has the still picture scaled aside for the view's present zoom.
    void prepareShownPicture();
    // Scales the view on display by a factor (kept within the zoom limits);
    // returns the factor applied.
    double zoom(double factor);
    double zoomFitFactor(double heightRatio, double widthRatio);
    // true shows the live view, false the still picture.
    void changeImageVisiblity(bool live);
    void hideTopLevelWidgets();

public slots:

    void undoButtonClicked();
    void redoButtonClicked();
    void clearButtonClicked();

    void putMeasurementInTable(QByteArray rows);

    void countingClicked();
    void selectCount(bool on);
    void buttonCountFunc(bool on);

public:
    // Counting: the category names in the counting window and the scene, the
    // totals per category read back from the measurement table into the
    // counters and the settings.
    void readCountingCategories();
    // The counting categories' names as stored (the defaults for those left
    // empty); stored tells whether any name is stored.
    QStringList countingCategoryNames(bool *stored = nullptr) const;
    QStringList countingCategoryNames(SettingsFile &settings, bool *stored = nullptr) const;
    void updateCapillaryTable();
    void setCapillaryIds(int id0, int id1, int id2, int id3, int id4, int id5);
    void saveCapillaryValues();
    void uncheckCapillaryCategoryButtons();
    // The picture on display came with a stored measurement table.
    bool pictureTableLoaded = false;

private:
    // The totals read back from the table, kept up to date row by row.
    CapillaryTotals capillaryTotals;
    // The totals last shown, for the settings file: written with the program
    // state at close, not rewritten (and flushed to disk) for every mark;
    // storeCapillaryIds puts them in when they changed since the last save.
    QVector<int> capillaryIds;
    bool capillaryIdsToStore = false;
    void storeCapillaryIds(SettingsFile &settings);

public slots:

    void settingPreMagnification();
    void displayMagnificationMenu();
    void rightClickMag(QMouseEvent *event);
    void setCalibration(QAction *entry);
    void addNewCalibration();
    void removeCalibration();
    void openMagnification();
    void calibratedSelectedMagnification();

    void calibrationClicked();

    void readTxtToTable(QImage &picture, QString path);

    void mouseSelectCursor();
    void imageInfoClicked();
    void changeCursor(bool select);
    bool calibrateCamera();
    void setLensCorrection(bool on);
    void openColorDialogFont();
    void changeColorOfFontIcon(QColor color);
    void openColorDialogItem();
    void changeColorOfItem(QColor color);
    void enableCross(bool on);
    void changedMeasurementType(QAction *action);

    void graticuleFunc(bool on);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Files dropped from outside open as from the Open command; they are
    // always taken as a copy, so the file manager never removes the original.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QMenu *createPopupMenu() override;
    // The menu bar is hidden in full screen, and with it its actions' keys:
    // the window carries them too.
    void keepMenuKeysInFullScreen();
    // The outcome of switching the live lens correction on.
    void lensCorrectionLoaded(bool corrected);
    // The maps of a switch-on are made (or not): the correction loads
    // when the button still asks for it, and then the maps are written.
    void lensCalibrated();
    // Writes the maps a switch-on made on the lens thread, beside
    // the correction's load; a failure is told.
    void saveLensMaps();
    void lensMapsSaved(const QString &failure);
    void showLensWait(bool shown);

public:
    Ui::MainWindowCameraControls *ui = nullptr;
    SceneData sceneData;

    BrelvantaSceneHandler *currentScene = nullptr;
    BrelvantaMeasurementsHandler *measurementScene = nullptr;
    BrelvantaViewHandler *imageView = nullptr;
    BrelvantaViewScrollArea *imageScrollArea = nullptr;
    BrelvantaLiveScene *liveScene = nullptr;
    BrelvantaVideoView *videoView = nullptr;
    BrelvantaViewScrollArea *liveScrollArea = nullptr;
    BrelvantaVideoHandler *videoHandler = nullptr;
    PicturesWidget *picturesWidget = nullptr;
    CameraCaptureBox *captureBar = nullptr;
    FullVersionMenu *toolPanel = nullptr;
    // Set while the window takes itself apart: its event filter stands aside.
    bool closingDown = false;
    // A fit asked for before the window was first shown, done at its first size.
    bool fitWhenShown = false;
    // That first live fit follows its area until the user zooms.
    bool fitFollowsArea = false;
    // The still view as the last fit of an opened picture left it.
    struct StillFit
    {
        QSize picture;
        QSize area;
        QSize view;
        QTransform transform;
        QPoint scrolled;
        double zoom = 0;
        bool operator==(const StillFit &other) const
        {
            return picture == other.picture && area == other.area && view == other.view
                   && transform == other.transform && scrolled == other.scrolled && zoom == other.zoom;
        }
    };
    StillFit lastStillFit;
    StillFit stillFitNow(QSize picture) const;
    bool stillFitHolds(QSize picture);
    QToolButton *logoButton = nullptr;
    QToolButton *gridButton = nullptr;
    QToolButton *rectangleButton = nullptr;
    QDialog *popupDialog = nullptr;
    QColorDialog *itemColorDialog = nullptr;
    QDialog *magnificationDialog = nullptr;
    Ui::magnificationDialog *magnificationForm = nullptr;
    QShortcut *snapShortcut = nullptr;
    QShortcut *pageUpShortcut = nullptr;
    QShortcut *pageDownShortcut = nullptr;
    HeldKeyFilter *heldKeys = nullptr;

    // The picture's calibration and stored table; it alone writes the
    // calibration in sceneData.
    PictureDocument *pictureDocument = nullptr;
    // The magnification table: one action, one calibration and one unit per
    // entry. readSettings leaves only the user's entries in the two lists
    // (kept by pictureDocument); the predefined ones are put in front of
    // them later.
    QActionGroup *magnificationGroup = nullptr;
    QList<double> *calibrationValues = nullptr;
    QList<QString> *calibrationUnits = nullptr;
    // The calibration by a known distance began on the live picture (frozen
    // for it), not on a still picture the user had on display.
    bool calibrationFromLive = false;

    QActionGroup *measurementTypeGroup = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *deviceLabel = nullptr;
    QLabel *resolutionLabel = nullptr;
    QLabel *digitalZoomLabel = nullptr;
    QLabel *magnificationLabel = nullptr;
    QLabel *calibrationLabel = nullptr;
    QLabel *instructionLabel = nullptr;
    MeasurementTableView *measurementTable = nullptr;
    // The table's rows, null without a table.
    MeasurementTableModel *tableRows() const;
    BrelvantaDockWidget *tableDock = nullptr;
    QWidget *aboutWindow = nullptr;
    Ui::brelvantaAboutForm *aboutForm = nullptr;
    QWidget *countingWindow = nullptr;
    Ui::CountingForm *countingForm = nullptr;
    QButtonGroup *countingButtons = nullptr;
    QAction *closeFullscreenAction = nullptr;
    CustomizeFont *fontDialog = nullptr;
    BrelvantaSettings *preferencesDialog = nullptr;

    QString productName;
    QString snapImageFormat;
    QString imagePrefix;
    int imageMode = 0;
    bool closing = false;
    // The system asked the program to end (a signal): it ends as Exit does,
    // without a question, its unsaved measurements saved first.
    bool endingOnSignal = false;
    // The settings that tell the next start where those measurements went.
    static constexpr const char *signalSavedPictureKey = "BrelvantaMainWindow/savedOnSignal";
    static constexpr const char *signalSaveFailureKey = "BrelvantaMainWindow/notSavedOnSignal";
    // The switch-on's maps being made; one at a time.
    QFutureWatcher<bool> *lensCalibration = nullptr;
    // Their file being written, the last write asked for: the reason it
    // failed, empty when it did not.
    QFutureWatcher<QString> *lensMapSave = nullptr;
    QWidget *lensWait = nullptr;
    bool videoRunning = false;
    bool cameraHeadPresent = false;
    bool cameraControlsEnabled = false;
    bool compareWindowOpen = false;
    bool overlayWindowOpen = false;
    bool liveCompareWindowOpen = false;
    bool dxfWindowOpen = false;
    int toolButtonAction = 0;
    int overlayButtonAction = 2;
    int annotationButtonAction = 0;
    bool annotationArmed = false;
    bool storedPictureShown = false;
    // A picture is being read aside (see changeImage).
    bool pictureLoading = false;
    // The picture changeImage is reading, null when none.
    PictureLoading *pictureOpening = nullptr;
    QMenu *magnificationPopup = nullptr;
    QDirModel *folderModel = nullptr;
    QPersistentModelIndex folderRoot; // invalid while the tree has no root
    // The picture folder, ending in "/"; empty while there is none.
    QString currentFolder;
    // The stored picture folder when it was not there at the start (an
    // unplugged drive, a share not yet mounted): it stays the stored one,
    // and this run has no picture folder until the user chooses one.
    QString missingPictureFolder;
    // Why nothing can be saved into the picture folder; empty when there is one.
    QString noPictureFolderReason() const;
    QString databaseFolder;
    QByteArray savedGeometry;
    QList<int> tableColumnWidths;
    int frameWidth = 0;
    int frameHeight = 0;
    bool fullScreen = false;
    bool controlKeyHeld = false;
    QMenu *notationMenu = nullptr;
    QMenu *fontsMenu = nullptr;
    QMenu *zoomMenu = nullptr;
    QMenu *devicePropertiesMenu = nullptr;
    QAction *capillaroscopePropertiesAction = nullptr;
    QMenu *overlayMenu = nullptr;
    QMenu *measurementsMenu = nullptr;
    QString magnificationName;
    // An entry's name as the status bar, the live caption and the menu show it.
    QString shownMagnificationName(const QString &name) const;
    // The name the entry at `index` is kept under in settings and pictures:
    // its menu item shows the first one translated.
    QString magnificationEntryName(int index) const;
    QString captureDeviceName;
    int deviceIndex = 0;
    int referenceFrameWidth = 0;
    bool defaultCalibrationPending = true;
    QString magFactorText;
    double magFactorValue = 0.0;
    bool graticuleShown = false;
    QGraphicsPixmapItem *graticuleItem = nullptr;
    QPixmap graticulePixmap;
    bool useStoredGraticulePath = true;
    // The graticule picture being read, null when none.
    PictureLoading *graticuleReading = nullptr;
    bool useStoredGridSize = true;
    bool askRectangleSize = false;
    bool centreRectangle = true;
    bool rectangleCommandReady = false;
    int liveViewWidth = -1;
    int liveViewHeight = -1;
    // The auxiliary windows are called through their interfaces (below) and
    // heard through their signals by name (see the auxiliary windows section).
    QWidget *compareWindow = nullptr;
    QWidget *overlayWindow = nullptr;
    QWidget *liveCompareWindow = nullptr;
    QWidget *dxfWindow = nullptr;
    ReportAttributes *reportWindow = nullptr;
    // Shown when full screen hid it: shown again when it ends.
    bool reportShownBeforeFullScreen = false;
    // The open window's calls, or nullptr while it is closed.
    DxfWindowControl *dxfControl() const;
    OverlayWindowControl *overlayControl() const;
    LiveComparisonControl *liveComparisonControl() const;

    // The picture's keys and measurement table: written into every saved
    // picture, read back when a picture is shown (Pictures with measurements).
    void saveTable(QImageWriter *writer);
    void setImageCalibration(QImage &picture, QString path);
    void setTextImageCalibration(QString path);
    QString embeddedTableToText(QString path);
    void clearMeasurementTable();
    // View commands and picture display.
    double imageZoomCoefficient = 1.0;
    double liveZoomCoefficient = 1.0;
    int digitalZoomPercent = 100;
    QString currentPicturePath;   // the picture file on display
    QString openedFilePath;       // last choice of "Open File"
    QString printTitle;
    // The live picture as shown when a print started during a recording,
    // at the frame's own resolution; null otherwise.
    QImage printedLivePicture;
    // The saves started by saveBeside and not finished.
    QList<BackgroundSave *> backgroundSaves;
    bool savesHeld = false;
    // Those of them that write the measurements, with what they took.
    QList<QPair<QPointer<BackgroundSave>, ShownMeasurements>> measurementSaves;
    // What the last finished save of the measurement scene wrote.
    ShownMeasurements writtenMeasurements;
    // How long a question about unsaved measurements waits unseen for
    // their save before it says so; tests shorten it.
    int measurementSaveQuietMs = 400;
    // Set while the initialisation restores the state: a save meanwhile
    // keeps the stored values it has not applied yet.
    bool startingUp = false;
    // The late start (windowsDidLoad) follows the initialisation after this time.
    int lateStartDelayMs = 2000;

private:
    QScrollArea *visibleScrollArea() const;
    QSize liveFrameSize() const;
    void showDigitalZoom();
    double zoomAroundCentre(double factor);
    double boundedZoomFactor(double coefficient, double factor) const;
    void buildStatusBar();
    // Settings files whose damaged values were taken out at their check:
    // which settings are back at their defaults, where the file as it was is kept.
    void tellDamagedSettings();
    void tellMissingPictureFolder();
    // Where the measurements went when the system ended the program last time.
    void tellSavedOnSignal();
    // A recording that the program's last end cut off, mended and told.
    virtual void mendUnfinishedRecording() {}
    void buildCountingWindow();
    void restoreNormalLayout();
    // Freezes the live picture for a print, or, while a video is being
    // recorded, takes the live picture as shown for it: the recording goes on.
    bool freezeForPrinting();
    // The page of print(), drawn on a painter of a page of that size.
    void paintPrintedPage(QPainter &painter, const QRect &page);
    void openWithDesktop(const QString &path);
    // A file dropped on the window: a picture opens, anything else is refused with the reason.
    void openDroppedFile(const QString &path);
    // Hands an opened picture, as decoded for the view, to a shown report;
    // false when it cannot go there (the user was told).
    bool offerToReport(const QString &path, const QImage &picture);
    // changeImage in two steps: the picture is read on a worker (its table
    // made ready from its keys as they come in), then shown.
    void openPictureAside(const QString &path);
    void pictureKeysRead();
    void pictureRead();
    void showOpenedFile(const QString &path, QImage image, bool auxiliaryWindow, bool picture,
                        const QImage &shown = QImage());
    void restartForLanguage();
    // The stored language when the preferences opened, for a restart declined.
    QVariant languageBeforePreferences;

    void buildMagnificationTable();
    // Why a stored calibration cannot be used; empty when it means uncalibrated anyway.
    static QString refusalReason(bool number, double calibration, const QString &unit);
    // The stored calibrations the table refused, one line each for the user.
    QStringList refusedCalibrations;
    // Their message, waiting for the window.
    QString refusedCalibrationsNotice;
    void buildMeasurementTable();
    void showStoredCalibration(const QString &magnification, const ImageCalibration &calibration);
    // An opened picture's table is in place: the scene numbers on from it
    // and the counts start again.
    void followLoadedTable(int rows);
    // Says how many rows of an opened picture's table were not read.
    void reportRowsLeftOut(int shown, int leftOut);
    void applyFolderViewSettings();
    void buildAboutWindow();
    QString askFolderName(const QString &title, const QString &proposal, bool *ok);

protected:
    // The action of a tool-panel code, none for a code outside its table.
    QAction *measurementToolAction(int code) const;
    QAction *overlayAction(int code) const;
    QAction *annotationAction(int code) const;
    // Re-labels the items on both scenes in the calibration now in force.
    void recalibrateItems();
    // Where a magnification entry's calibration and unit sit in the lists;
    // -1 for an entry with none (a predefined one before a frame width
    // filled them in).
    int calibrationListIndex(int entry) const;
    // The user's entries of the table, as the file keeps them.
    QList<MagnificationFile::Entry> ownMagnifications() const;
    // A magnification another running copy stored under a name that looks
    // like name, which this table lacks; empty when none. *file: what the
    // file holds now.
    QString magnificationTakenElsewhere(const QString &name, QList<MagnificationFile::Entry> *file);
    // Appends the entries of the file this table lacks, which another copy added.
    void takeOtherCopysMagnifications(const QList<MagnificationFile::Entry> &file);
    void appendMagnification(const QString &name, double calibration, const QString &unit);
    // The user's entries as the file held them when this copy last read or
    // wrote it, and what this copy changed (by name) and removed since.
    QStringList magnificationsReadBefore;
    QSet<QString> magnificationsChangedHere;
    QStringList magnificationsRemovedHere;
    // The entries whose rows the magnification dialog hid, out of the table and the file.
    void applyMagnificationRemovals();
    void removeMagnificationEntry(QListWidgetItem *row);
    // The status-bar texts; made here while the status bar is not built.
    void ensureStatusLabels();
    // The status bar's calibration text, made here alone: the picture
    // document announces every change of the calibration in force.
    void showCalibration(const ImageCalibration &calibration);
    // "Magnification: " and the entry's name as the user reads it.
    void showMagnification(const QString &name);

    // ---- Auxiliary windows, device commands, keys and popups ----
public:
    // Enables or disables every button among all descendants of the widget.
    void setChildButtonsEnabled(QWidget *widget, bool enabled);
    // The choice of a capture device by name (the last device of that name).
    void chooseCaptureDevice(const QString &name);

    qint64 zoomKeyPressTime = 0;
    AudioInput *audioRecorder = nullptr;
    int captureDeviceCount = 0;

private:
    AuxiliaryWindowsOpen auxiliaryWindowsOpen() const;
    // The window from the factory, or nullptr after saying it is not
    // available (also when it lacks the calls of its kind).
    QWidget *createAuxiliaryWindow(AuxiliaryWindowKind kind);
    void showAuxiliaryWindow(QWidget *window);
    void placeAuxiliaryWindow(QWidget *window);
    // signature as the window declares the signal, e.g. "saveImage(QImage)".
    void connectAuxiliaryWindow(QWidget *window, const char *signature, void (BrelvantaMainWindow::*slot)());
    void connectAuxiliaryWindow(QWidget *window, const char *signature, void (BrelvantaMainWindow::*slot)(QImage));
    void deleteAuxiliaryWindow(QWidget *&window);
    void takeOverDxfGraticule();
    // graticuleFunc's second step, once the picture is read: shown in full
    // screen when it has the size of the picture on display then.
    void graticuleRead(bool converted);
    void graticuleOff();
    void dropGraticuleReading();
    // A picture picked in the browser goes to the open auxiliary window
    // instead of the main view; false when none is open.
    bool offerPictureToAuxiliaryWindow(const QString &path);
    // An image that would replace the main view's picture; true when an open
    // auxiliary window took it (or, for the live comparison window, ignored it).
    bool offerImageToAuxiliaryWindow(const QImage &image, bool liveComparisonTakes);
    // changeScene and changeNVCScene: an image the program made, shown in the
    // open auxiliary window or, once the user agreed, in the main view.
    bool showMadePicture(QImage &image, bool capillaroscope);
    // The compare, overlay and DXF windows stay on screen in full screen.
    void showAuxiliaryWindowsAgain();
    // A row (or column) of popup buttons on the popup background.
    QWidget *toolPopupStrip(const QList<QWidget *> &buttons, Qt::Orientation direction);
    // Replaces the menu by a new one holding the strip and runs it at the
    // cursor, moved left and up by the offset.
    void runToolPopup(QMenu *&menu, QWidget *strip, QPoint offset);
    QWidget *buildZoomColumn();
};
