/*
 * Drives a camera head from two sets of widgets, a modal window (form) and a panel, and keeps both
 * showing the same values. Detection and the first readings run on this object's own thread; after
 * that, slots update the views with signals blocked and post the head's work to a command queue,
 * whose answers come back through Relay as queued calls. A reported zoom, or a new lens, working
 * distance or screen size, starts a field-of-view computation that ends in setAutoCalibration.
 * Presets reuse the same change slots, and focus stacking is a timer-driven series over the same
 * queue.
 */
#include "camerahead/CameraControls.h"

#include "camerahead/CameraCommandQueue.h"
#include "camerahead/CameraControlsLock.h"
#include "camerahead/CameraHeadLog.h"
#include "camerahead/CameraHeadType.h"
#include "camerahead/CameraPresets.h"
#include "camerahead/CameraSettingsKeys.h"
#include "camerahead/Control.h"
#include "camerahead/Presets.h"
#include "camerahead/ZoomandFocus.h"
#include "platform/BackgroundJobs.h"
#include "platform/SettingsFile.h"
#include "ui_CameraControl.h"
#include "widgets/BrelvantaHelp.h"
#include "widgets/Prompt.h"
#include "widgets/VereviduZiveziv.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// Commands of one kind replace each other while they wait in the queue.
enum CommandKey { ReadCommand = 0, ZoomCommand, ZoomPollCommand, FocusCommand, AutoFocusCommand, IrisCommand, GainCommand,
                  // ReadCommand is 0, which the queue takes as no key, so commands posted under it
                  // don't replace one another. Zoom polls have a key apart from ZoomCommand,
                  // because a poll under the same key could take the place of a waiting zoom
                  // change.
                  ShutterCommand, ExposureCommand, AutoExposureCommand, WhiteBalanceCommand, ResolutionCommand };

// Indexed by the head's shutter value, which is the slider's maximum minus its position. With the
// range 0..21, position 21 shows "1/1" and position 0 shows "1/10000".
const QStringList shutterListA{"1/1",   "1/2",   "1/3",   "1/6",    "1/12",   "1/25",   "1/50",   "1/75",
                               "1/100", "1/125", "1/180", "1/215",  "1/300",  "1/425",  "1/600",  "1/1000",
                               "1/1250", "1/1750", "1/2500", "1/3500", "1/6000", "1/10000"};
const QStringList shutterListB{"1/1",    "2/3",   "1/2",   "1/3",   "1/4",   "1/6",   "1/8",   "1/10",
                               "1/15",   "1/20",  "1/30",  "1/50",  "1/60",  "1/90",  "1/100", "1/125",
                               "1/180",  "1/250", "1/350", "1/500", "1/725", "1/1000", "1/1500", "1/2000",
                               "1/3000", "1/4000", "1/6000", "1/10000"};
// Indexed by slider position minus one: position 1 shows "F14" and position 13 shows "F1.6".
const QStringList irisListA{"F14", "F11", "F9.6", "F8", "F6.8", "F5.6", "F4.8",
                            "F4",  "F3.4", "F2.8", "F2.4", "F2",  "F1.6"};
const QStringList irisListB{"F11", "F10", "F9.6", "F8",   "F6.8", "F7.3", "F6.8", "F6.2", "F5.6", "F5.2",
                            "F4.8", "F4.0", "F4.4", "F3.7", "F3.1", "F2.8", "F2.6", "F2.4", "F2.2", "F2.0"};

// Moves a slider without running the slot connected to it. The change slots use this to mirror a
// value into both views; with signals on, the mirrored slider would run the slot again. The
// earlier blocking state is put back, so a slider that was blocked before the call stays blocked.
void setBlocked(QSlider *slider, int value)
{
    const bool was = slider->blockSignals(true);
    slider->setValue(value);
    slider->blockSignals(was);
}

// Reads the stored ratio of measured to computed field of view for one model, zoom and lens. A
// missing, unreadable, infinite, zero or negative entry gives 1.0, which leaves the computed field
// as it is. It uses no member of CameraControls, because startRecomputation() calls it from a
// background job.
double readCorrectionFactor(const QString &model, int zoom, int lensIndex)
{
    SettingsFile file(CameraSettingsKeys::correctionFile());
    file.beginGroup(model);
    const QString key = CameraFieldOfView::correctionKey(zoom, lensIndex);
    bool ok = false;
    const double factor = file.contains(key) ? file.value(key).toDouble(&ok) : 1.0;
    return ok && std::isfinite(factor) && factor > 0.0 ? factor : 1.0;
}

} // namespace

// Hands results from the command queue and the thread pool back to the GUI
// thread while the object lives; afterwards they are dropped.
struct CameraControls::Relay
{
    // Guards target, which the destructor clears from another thread than the ones that call
    // back().
    std::mutex mutex;
    CameraControls *target = nullptr;

    void back(std::function<void(CameraControls &)> work)
    {
        // Held until the call is queued, so the object can't go between the test and
        // invokeMethod(). A call still queued when the object is destroyed is discarded by Qt
        // along with it.
        std::lock_guard<std::mutex> hold(mutex);
        if (!target)
            return;
        CameraControls *t = target;
        QMetaObject::invokeMethod(t, [t, work] { work(*t); }, Qt::QueuedConnection);
    }
};

// Creates the views, the controller and the queue, but connects no value slots yet: connectViews()
// does that once setUp() knows the head's type and values. Until then the widgets can be moved
// without anything being sent.
CameraControls::CameraControls(const CameraHeadTiming &timing)
    : QThread(nullptr)
    , m_relay(std::make_shared<Relay>())
    , m_queue(std::make_unique<CameraCommandQueue>())
    , m_timing(timing)
{
    qCDebug(lcCameraHead) << "CameraControls::CameraControls";
    m_relay->target = this;
    // The long-press test in eventFilter() and the answer timeout of focus stacking both read the
    // time, in milliseconds, through this function.
    clock = [] { return QDateTime::currentMSecsSinceEpoch(); };

    panel = new ZoomandFocus;
    dialog = new QDialog;
    presetsBar = new Presets;
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));

    form = new Ui::CameraControl;
    form->setupUi(dialog);
    form->saved_text->hide();
    // Return belongs to the field being edited: no button takes it.
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    resolutionGroup = new QButtonGroup;
    // The ids are also the stored setting and the argument of setCameraRes(): 0 is 1080p, 1 is
    // 2160p.
    resolutionGroup->addButton(form->res1080p, 0);
    resolutionGroup->addButton(form->res2160p, 1);

    afsTimer = new QTimer;
    connect(afsTimer, &QTimer::timeout, this, &CameraControls::autoFocusStacking);
    // Not a Qt child: it is closed on the command queue's thread, so that
    // giving the head back never holds up the GUI.
    control = new Control;
    control->setTiming(timing);

    // The two zoom value boxes aren't in this list; setUp() installs the filter on them once a
    // head is found.
    const QList<QObject *> watched{
        panel->incrZoom,      panel->decrZoom,       form->incrZoom,      form->decrZoom,     dialog,
        panel,                panel->zoomSlider,     panel->focusSlider,  panel->autoFocus,   panel->expSlider,
        panel->incrExp,       panel->decrExp,        panel->autoBrightness, panel->incrShutter, panel->decrShutter,
        panel->shutterSlider, panel->incrIris,       panel->decrIris,     panel->irisSlider,  panel->gainSlider,
        panel->incrGain,      panel->decrGain,       form->autoFocus,     form->focusSlider,  form->incrFocus,
        form->decrFocus,      form->incrIris,        form->decrIris,      form->irisSlider,   form->expSlider,
        form->incrExp,        form->decrExp,         form->shutterSlider, form->incrShutter, form->decrShutter,
        form->autoBrightness, form->gainSlider,      form->incrGain,      form->decrGain,     form->warm,
        form->onePush,        form->onePushButton,   form->cold};
    for (QObject *object : watched)
        object->installEventFilter(this);

    panel->focusSlider->setInvertedAppearance(true);
    form->focusSlider->setInvertedAppearance(true);

    // The stop callback uses control, so control has to exist before this call.
    BackgroundJobs::start("camera head detection", this, [this] {
        m_closing = true;
        control->cancelDetection();
    });
}

void CameraControls::cancelDetection()
{
    // Set before the cancellation, so that run() takes the path without a head when detectCamera()
    // returns, even if one was found. From here on the event filter leaves the widgets' events
    // alone too.
    m_closing = true;
    control->cancelDetection();
}

// The order of the steps matters: the detection thread ends, the relay is cut, a running
// computation is waited for, the widgets go, and the controller is left to the queue's thread at
// the very end.
CameraControls::~CameraControls()
{
    qCDebug(lcCameraHead) << "CameraControls::~CameraControls";
    // Detection stops before its next port or reading.
    m_closing = true;
    control->cancelDetection();
    quit();
    // run() tests m_closing before each reading, so at most the detection step or reading in hand
    // is waited for.
    wait();
    {
        std::lock_guard<std::mutex> hold(m_relay->mutex);
        m_relay->target = nullptr;
    }
    // The relay is cut by now, so the job's result is dropped instead of being queued for a dying
    // object.
    if (recomputation.isRunning())
        recomputation.waitForFinished();

    delete resolutionGroup;
    // This is just the record of widget pointers; the widgets belong to dialog and go with it.
    delete form;
    delete panel;
    delete dialog;
    afsTimer->stop();
    afsTimer->deleteLater();
    delete presetsBar;

    // The controller gives the head back on the queue's thread, after any
    // command that still runs.
    control->disconnect();
    // Must happen here, on the thread the controller belongs to. Without a thread of its own it
    // can then be deleted on the queue's thread. The disconnect() before it keeps late signals
    // from reaching this object.
    control->moveToThread(nullptr);
    Control *head = control;
    // Set before the queue is reset, since the thread takes the farewell when it stops. The lambda
    // holds the controller's pointer and not this object, which is gone by then.
    m_queue->setFarewell([head] { delete head; });
    m_queue.reset();
    qCDebug(lcCameraHead) << "CameraControls::~CameraControls"
             << "END";
}

// ---------------------------------------------------------------------------
// Detection and set-up

void CameraControls::run()
{
    // An exception that left run() would end the program. After one, control->cameraFound decides
    // as usual.
    try {
        control->detectCamera();
    } catch (...) {
    }
    afsCount = 0;
    focusStep = 0;
    cameraFound = control->cameraFound && !m_closing;
    if (!cameraFound) {
        // Emitted without a head as well, so that listeners learn that detection is over. It is
        // queued, because run() is on the detection thread.
        QMetaObject::invokeMethod(this, &CameraControls::cameraControlsUpdated, Qt::QueuedConnection);
        return;
    }
    // The head's values are read here, off the GUI thread, before the views
    // are set up with them.
    HeadValues values;
    // Kept as a list of steps so that the loop below can test m_closing between two of them; a
    // plain sequence of calls would hold up the destructor for all ten readings.
    const std::function<void()> reads[] = {
        [&] { values.zoom = control->getZoom(); },
        [&] { values.focus = control->getFocus(); },
        [&] { values.autoFocus = control->getAutoFocus(); },
        [&] { values.autoBright = control->getAutoBright(); },
        [&] { values.iris = control->getIris(); },
        [&] { values.gain = control->getGain(); },
        [&] { values.shutter = control->getShutter(); },
        [&] { values.exposure = control->getExposure(); },
        [&] { values.whiteBalance = control->getWBMode(); },
        [&] { values.resolution2160p = control->getCameraRes(); },
    };
    for (const auto &read : reads) {
        if (m_closing)
            return;
        read();
    }
    // The values are captured by copy: run() returns, and its local record goes, before setUp()
    // runs on the object's own thread.
    QMetaObject::invokeMethod(this, [this, values] { setUp(values); }, Qt::QueuedConnection);
}

// Fills the views from the first readings. Ranges and lens entries come first, because the
// get...Value() functions test a reading against the slider ranges. The connections come after the
// values, so that a slider moved by a new range runs no slot. The stored lens, distance and screen
// size come last, through slots that need modelName and headType.
void CameraControls::setUp(const HeadValues &values)
{
    m_detectedValues = values;
    headType = control->headType;
    qCDebug(lcCameraHead) << "model-->" << headType;

    applyHeadTypeColumn();
    fillLensBox();
    panel->setSliderRanges(headType);

    getZoomValue(values.zoom);
    getFocusValue(values.focus);
    // This greys out the focus widgets and sends the mode to the head again. With auto focus off,
    // the views are left as they are.
    if (values.autoFocus)
        changeAutoFocus(1);
    // With false, the stock values of getBrightnessValues() stay out of the way of the head's own
    // readings, which are shown next.
    applyAutoBrightness(values.autoBright ? 1 : 0, false);
    getIrisValue(values.iris);
    getGainValue(values.gain);
    getShutterValue(values.shutter);
    getExposureValue(values.exposure);

    connect(control, &Control::cameraSignalFailure, this, &CameraControls::reportFailure);
    form->zoomValue->installEventFilter(this);
    panel->zoomValue->installEventFilter(this);
    applyPresetVisibility();
    connectViews();
    readPerModelSettings();

    emit cameraControlsUpdated();
    // Computes and reports the calibration once more after half a second, in addition to the
    // computation that readPerModelSettings() has started.
    QTimer::singleShot(500, this, &CameraControls::readCameraValues);
}

// Sets the ranges, labels and visible parts that depend on the head type. The zoom sliders of the
// VISCA heads count tenths, so 10..300 means 1.0 to 30.0; those of a framed head count steps
// 1..35, which showZoom() turns into a magnification.
void CameraControls::applyHeadTypeColumn()
{
    struct Column
    {
        double zoomValueMax;
        int zoomMin, zoomMax;
        bool cameraList, resolution;
        QString label;
    };
    Column column;
    switch (headType) {
    case ViscaFamily1Head:
        column = {30.0, 10, 300, true, false, QString()};
        break;
    case ViscaFamily2Head:
        column = {10.0, 10, 100, false, true, QStringLiteral("Q54")};
        break;
    case ViscaFamily3Head:
        column = {30.0, 10, 300, true, true, QString()};
        break;
    case FramedHead:
        column = {12.0, 1, 35, false, false, QStringLiteral("J18")};
        break;
    default:
        column = {12.0, 10, 100, false, false, QStringLiteral("??")};
        break;
    }
    form->zoomValue->setRange(1.0, column.zoomValueMax);
    if (isFramed() || !isVisca())
        form->zoomValue->setDecimals(0);
    // Empty for the heads with a camera list, whose label is taken from the chosen entry further
    // down.
    if (!column.label.isEmpty())
        form->cameraLabel->setText(column.label);
    form->zoomSlider->setRange(column.zoomMin, column.zoomMax);
    panel->zoomSlider->setRange(column.zoomMin, column.zoomMax);
    form->cameraWidget->setVisible(column.cameraList);
    if (column.cameraList) {
        // clear() and addItem() change the current index. With signals on, a connected
        // changeCamera() would store that index over the choice that is read here.
        const bool blocked = form->cameraBox->blockSignals(true);
        form->cameraBox->clear();
        form->cameraBox->addItem(headType == ViscaFamily1Head ? QStringLiteral("V74/V74s") : QStringLiteral("Q74/Q74s"));
        form->cameraBox->addItem(headType == ViscaFamily1Head ? QStringLiteral("V74s WD500")
                                                              : QStringLiteral("Q74s WD500"));
        form->cameraBox->setCurrentIndex(0);
        SettingsFile settings;
        if (settings.value(CameraSettingsKeys::maxWorkingDistanceCamera(), 0).toInt() == 1)
            form->cameraBox->setCurrentIndex(1);
        form->cameraBox->blockSignals(blocked);
        form->cameraLabel->setText(form->cameraBox->currentText());
    }
    // A head that is neither framed nor VISCA gets no focus range here.
    for (QSlider *slider : {form->focusSlider, panel->focusSlider}) {
        if (isFramed()) {
            slider->setRange(193, 567);
            slider->setPageStep(10);
        } else if (isVisca()) {
            slider->setRange(0, 61440);
            slider->setPageStep(1536);
        }
    }
    form->frame->setVisible(column.resolution);
    modelName = CameraFieldOfView::modelName(headType);
    if (headType == ViscaFamily2Head || headType == ViscaFamily3Head) {
        SettingsFile settings;
        const QString key = headType == ViscaFamily2Head ? CameraSettingsKeys::q54Resolution()
                                                         : CameraSettingsKeys::q74Resolution();
        // The stored choice is shown first, but the head's own reading has the last word:
        // getCameraResolution() checks the button for it and stores that.
        if (settings.contains(key))
            (settings.value(key).toInt() == 1 ? form->res2160p : form->res1080p)->setChecked(true);
        getCameraResolution(m_detectedValues.resolution2160p);
    }

    // Window ranges; they match what the drivers accept (see setSliderRanges).
    auto range = [](QSlider *slider, int minimum, int maximum) { slider->setRange(minimum, maximum); };
    if (isFramed() || !isVisca()) {
        range(form->irisSlider, 12, 33);
        range(form->gainSlider, 1, 9);
        range(form->shutterSlider, 1, 9);
        range(form->expSlider, 1, 6);
    } else {
        range(form->irisSlider, 1, 13);
        range(form->gainSlider, 1, 12);
        // Both shutter ranges have 22 positions, and the head's value is the maximum minus the
        // position: 33 - 12 = 21 at one end and 33 - 33 = 0 at the other.
        range(form->shutterSlider, headType == ViscaFamily3Head ? 12 : 0, headType == ViscaFamily3Head ? 33 : 21);
        range(form->expSlider, -7, 7);
    }
}

// Brings the lens list to what the head type offers. Entries after the fifth are removed first, so
// that a repeated call doesn't add them twice. The position in the list counts: changeLens()
// stores it and derives the table row from it.
void CameraControls::fillLensBox()
{
    QComboBox *box = form->LensBox;
    const bool blocked = box->blockSignals(true);
    while (box->count() > 5)
        box->removeItem(box->count() - 1);
    if (isFramed()) {
        box->setItemText(3, tr("+5 Lens"));
        box->setItemText(4, tr("+10 Lens"));
    } else {
        box->setItemText(3, tr("+3 Lens"));
        box->setItemText(4, tr("+5 Lens"));
        box->addItem(tr("+10 Lens"));
        if (headType == ViscaFamily3Head) {
            // Recognised by their untranslated texts.
            box->addItem(QStringLiteral("+28 Lens"));
            box->addItem(QStringLiteral("+56 Lens"));
        }
    }
    box->blockSignals(blocked);
}

// Connects the widgets of both views to shared slots. It is meant to run once for a head, since a
// second call would connect everything again and run each slot twice for one signal.
void CameraControls::connectViews()
{
    connect(form->help, &QPushButton::clicked, this, &CameraControls::brelvantaHelpClicked);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(form->incrZoom), static_cast<QAbstractButton *>(panel->incrZoom)})
        connect(b, &QAbstractButton::clicked, this, &CameraControls::incrZoomValue);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(form->decrZoom), static_cast<QAbstractButton *>(panel->decrZoom)})
        connect(b, &QAbstractButton::clicked, this, &CameraControls::decrZoomValue);
    for (QSlider *s : {form->zoomSlider, panel->zoomSlider}) {
        connect(s, &QSlider::valueChanged, this, &CameraControls::changeZoomValue);
        // The release posts the final position once more, after the commands that the drag itself
        // has posted.
        connect(s, &QSlider::sliderReleased, this, &CameraControls::updateZoom);
    }
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(form->incrFocus), static_cast<QAbstractButton *>(panel->incrFocus)})
        connect(b, &QAbstractButton::clicked, this, &CameraControls::incrFocusValue);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(form->decrFocus), static_cast<QAbstractButton *>(panel->decrFocus)})
        connect(b, &QAbstractButton::clicked, this, &CameraControls::decrFocusValue);
    for (QSlider *s : {form->focusSlider, panel->focusSlider})
        connect(s, &QSlider::valueChanged, this, &CameraControls::changeFocusValue);
    // changeAutoFocus has a second form without an argument, so the one with int has to be named.
    for (QSlider *s : {form->autoFocus, panel->autoFocus})
        connect(s, &QSlider::valueChanged, this, qOverload<int>(&CameraControls::changeAutoFocus));
    for (QSlider *s : {form->autoBrightness, panel->autoBrightness})
        connect(s, &QSlider::valueChanged, this, &CameraControls::changeAutoBrightness);
    connect(form->lensCorrection, &QSlider::valueChanged, this, &CameraControls::toggleLensCorrection);

    {
        SettingsFile settings;
        const QString key = CameraSettingsKeys::enableLensCorrection();
        if (settings.contains(key)) {
            // The switch is connected already, so a stored value that moves it runs
            // toggleLensCorrection(), which writes the same value back. With nothing stored, off
            // is shown and saved.
            form->lensCorrection->setValue(settings.value(key).toInt());
        } else {
            setBlocked(form->lensCorrection, 0);
            settings.setValue(key, 0);
        }
    }

    getWhiteBalance(m_detectedValues.whiteBalance);
    // setChecked() doesn't emit clicked, so a reading or a preset can check a button without
    // sending anything. Code that wants the head to follow calls changeWBMode() itself.
    for (QRadioButton *r : {form->warm, form->cold, form->onePush})
        connect(r, &QRadioButton::clicked, this, &CameraControls::changeWBMode);
    connect(form->onePushButton, &QPushButton::clicked, this,
            [this] { send(ReadCommand, [](Control &c) { c.onePushTrigger(); }); });

    // One row for a value that has plus and minus buttons and a slider in both views; index 0 is
    // the window and index 1 the panel.
    struct Row
    {
        QAbstractButton *incr[2];
        QAbstractButton *decr[2];
        QSlider *slider[2];
        void (CameraControls::*up)();
        void (CameraControls::*down)();
        void (CameraControls::*change)(int);
    };
    const Row rows[] = {
        {{form->incrGain, panel->incrGain}, {form->decrGain, panel->decrGain}, {form->gainSlider, panel->gainSlider},
         &CameraControls::incrGainValue, &CameraControls::decrGainValue, &CameraControls::changeGainValue},
        {{form->incrExp, panel->incrExp}, {form->decrExp, panel->decrExp}, {form->expSlider, panel->expSlider},
         &CameraControls::incrExpValue, &CameraControls::decrExpValue, &CameraControls::changeExpValue},
        {{form->incrShutter, panel->incrShutter}, {form->decrShutter, panel->decrShutter},
         {form->shutterSlider, panel->shutterSlider}, &CameraControls::incrShutterValue,
         &CameraControls::decrShutterValue, &CameraControls::changeShutterValue},
        {{form->incrIris, panel->incrIris}, {form->decrIris, panel->decrIris}, {form->irisSlider, panel->irisSlider},
         &CameraControls::incrIrisValue, &CameraControls::decrIrisValue, &CameraControls::changeIrisValue},
    };
    for (const Row &row : rows) {
        for (int i = 0; i < 2; ++i) {
            connect(row.incr[i], &QAbstractButton::clicked, this, row.up);
            connect(row.decr[i], &QAbstractButton::clicked, this, row.down);
            connect(row.slider[i], &QSlider::valueChanged, this, row.change);
        }
    }
    connect(form->saveButton, &QPushButton::clicked, this, &CameraControls::saveSettings);
    for (VereviduZiveziv *button : qAsConst(presetsBar->buttons))
        connect(button, &QToolButton::clicked, this, &CameraControls::readSettings);

    for (QSlider *s : {form->Preset1check, form->Preset2check, form->Preset3check, form->Preset4check,
                       form->Preset5check})
        connect(s, &QSlider::valueChanged, this, &CameraControls::changePresetVisibility);

    connect(form->LensBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CameraControls::changeLens);
    connect(form->cameraBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CameraControls::changeCamera);
    connect(form->WDValue, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &CameraControls::changeWorkingDistance);
    connect(form->screenSizeBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &CameraControls::changeScreenSize);
    connect(resolutionGroup, &QButtonGroup::idClicked, this,
            &CameraControls::setCameraResolution);
    connect(form->hideCameraDialog, &QPushButton::clicked, this, &CameraControls::hideCameraDialog);
    connect(form->disconnectCamera, &QPushButton::clicked, this, &CameraControls::disconnectCamera);
    // Escape and the close button of the window end in rejected(), so the panel comes back just as
    // with the hide button.
    connect(dialog, &QDialog::rejected, this, &CameraControls::hideCameraDialog);
}

void CameraControls::readPerModelSettings()
{
    const CameraPresets model(modelName.isEmpty() ? QStringLiteral("AC") : modelName);
    const CameraOptics optics = model.loadOptics(CameraFieldOfView::defaultWorkingDistance(headType));
    // These are the slots of the user's own edits, so a stored value is shown, limited and stored
    // like a typed one. Each of the calls starts a computation; m_recomputationSerial lets the
    // result of the last one through and drops the earlier ones.
    changeLens(optics.lensIndex);
    changeWorkingDistance(optics.workingDistance);
    changeScreenSize(optics.screenSize);
}

// ---------------------------------------------------------------------------
// The command queue

bool CameraControls::commandsPending() const
{
    return m_queue && m_queue->busy();
}

bool CameraControls::isFramed() const
{
    return headType == FramedHead;
}

bool CameraControls::isVisca() const
{
    return headType >= ViscaFamily1Head && headType <= ViscaFamily3Head;
}

// Posts a command that needs no answer. Without a head it does nothing, so the slots can update
// the views all the same. The command holds the controller's pointer and not this object; the
// pointer stays valid because the controller is deleted by the queue's farewell, after the last
// command.
void CameraControls::send(int key, std::function<void(Control &)> command)
{
    if (!m_queue || !cameraFound)
        return;
    Control *head = control;
    m_queue->post([head, command] { command(*head); }, key);
}

// Posts a reading whose answer is needed on the GUI thread. read runs on the queue's thread and
// must keep to the controller; apply runs later on this object's thread, where widgets may be
// touched, and is dropped if the object has gone. When a waiting query is replaced under its key,
// neither of its two functions runs.
void CameraControls::query(int key, std::function<int(Control &)> read,
                           std::function<void(CameraControls &, int)> apply)
{
    if (!m_queue || !cameraFound)
        return;
    Control *head = control;
    std::shared_ptr<Relay> relay = m_relay;
    m_queue->post(
        [head, relay, read, apply] {
            const int value = read(*head);
            relay->back([apply, value](CameraControls &self) { apply(self, value); });
        },
        key);
}

// ---------------------------------------------------------------------------
// Reading the head into the views

void CameraControls::showZoom(int value)
{
    // A framed head's position is a step that framedMagnification() turns into tenths. The other
    // heads count tenths already, so 125 is shown as 12.5.
    const double shown = isFramed() ? CameraFieldOfView::framedMagnification(value) / 10.0 : value / 10.0;
    for (QDoubleSpinBox *box : {form->zoomValue, panel->zoomValue}) {
        const bool blocked = box->blockSignals(true);
        box->setValue(shown);
        box->blockSignals(blocked);
    }
}

void CameraControls::getZoomValue(int value)
{
    for (QSlider *s : {form->zoomSlider, panel->zoomSlider})
        s->blockSignals(true);
    // A reading outside the range, such as 0 with a range of 10..300, puts both sliders at 10, the
    // boxes at 1.0 and m_headZoom at 10. Later computations then start from a zoom the head can
    // have.
    if (value < form->zoomSlider->minimum() || value > form->zoomSlider->maximum()) {
        const int minimum = form->zoomSlider->minimum();
        form->zoomSlider->setValue(minimum);
        panel->zoomSlider->setValue(minimum);
        for (QDoubleSpinBox *box : {form->zoomValue, panel->zoomValue})
            box->setValue(isFramed() ? minimum : minimum / 10.0);
        m_headZoom = minimum;
    } else {
        form->zoomSlider->setValue(value);
        panel->zoomSlider->setValue(value);
        showZoom(value);
        m_headZoom = value;
    }
    storeCameraZoom(value);
    for (QSlider *s : {form->zoomSlider, panel->zoomSlider})
        s->blockSignals(false);
    qCDebug(lcCameraHead) << "CameraControls::getZoomValue"
             << "end";
}

void CameraControls::getFocusValue(int value)
{
    for (QSlider *s : {form->focusSlider, panel->focusSlider}) {
        // An outside reading goes to the slider's own minimum. For a framed head, a reading of
        // 0..192 passes this test, but setValue() raises it to the minimum of 193.
        const bool outside = value > form->focusSlider->maximum() || value < 0;
        setBlocked(s, outside ? s->minimum() : value);
    }
}

void CameraControls::getIrisValue(int value)
{
    // An outside reading counts as the minimum. Nothing is sent to the head for it; the views
    // alone are corrected.
    const int v = value >= form->irisSlider->minimum() && value <= form->irisSlider->maximum()
                      ? value
                      : form->irisSlider->minimum();
    setBlocked(form->irisSlider, v);
    setBlocked(panel->irisSlider, v);
    writeIrisText();
}

void CameraControls::getGainValue(int value)
{
    const int v = value >= form->gainSlider->minimum() && value <= form->gainSlider->maximum()
                      ? value
                      : form->gainSlider->minimum();
    setBlocked(form->gainSlider, v);
    setBlocked(panel->gainSlider, v);
    writeGainText();
}

void CameraControls::getShutterValue(int value)
{
    // Except for a framed head, the shutter value runs against the slider: with a maximum of 21,
    // value 5 stands at position 16. changeShutterValue() turns the position back in the same way.
    int position = isFramed() ? value : form->shutterSlider->maximum() - value;
    if (position < form->shutterSlider->minimum() || position > form->shutterSlider->maximum())
        position = form->shutterSlider->minimum();
    setBlocked(form->shutterSlider, position);
    setBlocked(panel->shutterSlider, position);
    writeShutterText();
}

void CameraControls::getExposureValue(int value)
{
    // With a range of -7..7, zero and negative readings are valid exposures, so the test uses the
    // range and not the sign.
    if (value >= form->expSlider->minimum() && value <= form->expSlider->maximum()) {
        setBlocked(form->expSlider, value);
        setBlocked(panel->expSlider, value);
        form->expValue->setText(QString::number(value));
    } else {
        setBlocked(form->expSlider, form->expSlider->minimum());
        setBlocked(panel->expSlider, panel->expSlider->minimum());
        form->expValue->setText(QString::number(form->expSlider->minimum()));
    }
}

// Mode 2 is cold and 3 is one push; 1 and any other reading show as warm. The one-push button is
// enabled in mode 3 alone.
void CameraControls::getWhiteBalance(int mode)
{
    (mode == 2 ? form->cold : mode == 3 ? form->onePush : form->warm)->setChecked(true);
    form->onePushButton->setEnabled(mode == 3);
}

// Shows the resolution the head reports and stores it for the model. setChecked() doesn't emit
// idClicked, so the reading isn't sent back to the head as a change.
void CameraControls::getCameraResolution(bool resolution2160p)
{
    (resolution2160p ? form->res2160p : form->res1080p)->setChecked(true);
    SettingsFile settings;
    settings.setValue(headType == ViscaFamily2Head ? CameraSettingsKeys::q54Resolution()
                                                   : CameraSettingsKeys::q74Resolution(),
                      resolutionGroup->checkedId());
}

void CameraControls::writeIrisText()
{
    const int v = form->irisSlider->value();
    QString text;
    if (isFramed()) {
        // A framed head's positions 12..33 are shown as 1..22.
        text = QString::number(v - 11);
    } else {
        const QStringList &list = headType == ViscaFamily3Head ? irisListB : irisListA;
        // A position without an entry leaves the earlier text standing.
        if (v - 1 < 0 || v - 1 >= list.size())
            return;
        text = list.at(v - 1);
    }
    form->irisValue->setText(text);
    panel->irisValue->setText(text);
}

void CameraControls::writeGainText()
{
    // Three decibels for each position above the first: 1 shows "0dB", 5 shows "12dB" and 12 shows
    // "33dB".
    const QString text = QString::number(3 * form->gainSlider->value() - 3) + QStringLiteral("dB");
    form->gainValue->setText(text);
    panel->gainValue->setText(text);
}

void CameraControls::writeShutterText()
{
    const int v = form->shutterSlider->value();
    QString text;
    if (isFramed()) {
        text = QString::number(v);
    } else {
        const QStringList &list = headType == ViscaFamily3Head ? shutterListB : shutterListA;
        // This is the head's shutter value, by which the lists are ordered. On a ViscaFamily3Head,
        // position 30 of 33 takes entry 3, "1/3".
        const int index = form->shutterSlider->maximum() - v;
        qCDebug(lcCameraHead) << "CameraControls::shutterValue" << index;
        if (index < 0 || index >= list.size())
            return;
        text = list.at(index);
    }
    form->shutterValue->setText(text);
    panel->shutterValue->setText(text);
}

void CameraControls::storeCameraZoom(int value)
{
    SettingsFile settings;
    settings.setValue(CameraSettingsKeys::cameraZoom(), value);
}

// ---------------------------------------------------------------------------
// Changing a value

void CameraControls::changeFocusValue(int value)
{
    // Marks readings asked for before this change as old: changeAutoFocus(int) compares the number
    // before it shows a focus, so a late answer doesn't pull the slider back.
    ++m_focusSerial;
    setBlocked(form->focusSlider, value);
    setBlocked(panel->focusSlider, value);
    send(FocusCommand, [value](Control &c) { c.setFocus(value); });
}

// The slots for iris, gain, exposure and shutter follow one pattern: mirror the value into both
// sliders, post it under the key of its kind, and write the text. recallPreset() calls them
// directly, so that a value is sent even when the slider stands there already.
void CameraControls::changeIrisValue(int value)
{
    send(IrisCommand, [value](Control &c) { c.setIris(value); });
    setBlocked(form->irisSlider, value);
    setBlocked(panel->irisSlider, value);
    writeIrisText();
}

void CameraControls::changeGainValue(int value)
{
    send(GainCommand, [value](Control &c) { c.setGain(value); });
    setBlocked(form->gainSlider, value);
    setBlocked(panel->gainSlider, value);
    writeGainText();
}

void CameraControls::changeExpValue(int value)
{
    setBlocked(form->expSlider, value);
    setBlocked(panel->expSlider, value);
    send(ExposureCommand, [value](Control &c) { c.setExposure(value); });
    form->expValue->setText(QString::number(value));
}

void CameraControls::changeShutterValue(int value)
{
    setBlocked(form->shutterSlider, value);
    setBlocked(panel->shutterSlider, value);
    // The reverse of getShutterValue(): with a maximum of 21, position 16 is sent as 5.
    const int shutter = isFramed() ? value : form->shutterSlider->maximum() - value;
    send(ShutterCommand, [shutter](Control &c) { c.setShutter(shutter); });
    writeShutterText();
}

// Both sliders are moved before changeZoom(), which takes the value to send from the panel slider.
// The slider limits it, so a value beyond the range sends the end of the range.
void CameraControls::changeZoomValue(int value)
{
    setBlocked(form->zoomSlider, value);
    setBlocked(panel->zoomSlider, value);
    showZoom(value);
    changeZoom();
}

void CameraControls::changeZoom()
{
    const int value = panel->zoomSlider->value();
    // Setting and reading are one command, so no other command gets between them and a newer zoom
    // replaces the waiting pair as a whole. The head may still be travelling when it is read;
    // followZoom() sees to that.
    query(
        ZoomCommand,
        [value](Control &c) {
            c.setZoom(value);
            return c.getZoom();
        },
        [value](CameraControls &self, int reported) { self.followZoom(value, reported, 0); });
    // The zoom asked for is stored at once, before the head has confirmed it.
    storeCameraZoom(value);
}

// Handles one zoom reading and decides whether to ask again. With target 100 and readings of 60,
// 85 and 100 there are three computations and two further polls, if zoomFollowPolls allows as
// many.
void CameraControls::followZoom(int target, int reported, int polls)
{
    // Magnification and calibration follow only a position the head reports,
    // also while it is still on its way to the target; an unanswered zoom
    // leaves them where the head last was.
    const bool answered = reported > 0;
    // The signal goes out when the state changes, not with each reading.
    if (answered != m_headAnswering) {
        m_headAnswering = answered;
        emit headAnswering(answered);
    }
    // An unanswered reading ends the chain; the next zoom change starts another.
    if (!answered)
        return;
    m_headZoom = reported;
    startRecomputation();
    // Polling stops at the target, after zoomFollowPolls polls, or once the slider has moved
    // elsewhere, since the newer zoom has a chain of its own.
    if (reported == target || polls >= zoomFollowPolls || panel->zoomSlider->value() != target)
        return;
    // The pause is a timer here and not a wait inside the command, so that other commands can run
    // in between. The timer's work is dropped if this object goes.
    QTimer::singleShot(zoomFollowIntervalMs, this, [this, target, polls] {
        query(
            ZoomPollCommand, [](Control &c) { return c.getZoom(); },
            [target, polls](CameraControls &self, int now) { self.followZoom(target, now, polls + 1); });
    });
}

void CameraControls::updateZoom()
{
    changeZoom();
}

// ---------------------------------------------------------------------------
// Step slots

void CameraControls::incrZoomValue()
{
    // One slider unit is a tenth of a magnification on a VISCA head and one step on a framed head.
    // At the end of the range nothing is sent.
    const int v = panel->zoomSlider->value() + 1;
    if (v > panel->zoomSlider->maximum())
        return;
    changeZoomValue(v);
}

void CameraControls::decrZoomValue()
{
    const int v = panel->zoomSlider->value() - 1;
    if (v < panel->zoomSlider->minimum())
        return;
    changeZoomValue(v);
}

// A VISCA step of 384 is 1/160 of the range 0..61440; a framed head moves by 11 within 193..567. A
// step over the end is shortened to reach it.
void CameraControls::incrFocusValue()
{
    const int step = isFramed() ? 11 : 384;
    const int v = qBound(panel->focusSlider->minimum(), panel->focusSlider->value() + step,
                         panel->focusSlider->maximum());
    // Moved with signals on, so that changeFocusValue() posts the command. If the slider is at its
    // end already, its value doesn't change and nothing is posted.
    panel->focusSlider->setValue(v);
    setBlocked(form->focusSlider, v);
}

void CameraControls::decrFocusValue()
{
    const int step = isFramed() ? 11 : 384;
    const int v = qBound(panel->focusSlider->minimum(), panel->focusSlider->value() - step,
                         panel->focusSlider->maximum());
    panel->focusSlider->setValue(v);
    setBlocked(form->focusSlider, v);
}

namespace {

// The window slider moves with its signals on, so the change slot connected to it posts the
// command, writes the text and mirrors the panel. A step over an end is dropped: gain 12 plus 1 in
// a range of 1..12 does nothing.
void stepWindowSlider(QSlider *window, QSlider *panelSlider, int delta)
{
    const int v = window->value() + delta;
    if (v < window->minimum() || v > window->maximum())
        return;
    window->setValue(v);
    setBlocked(panelSlider, v);
}

} // namespace

void CameraControls::incrGainValue() { stepWindowSlider(form->gainSlider, panel->gainSlider, 1); }
void CameraControls::decrGainValue() { stepWindowSlider(form->gainSlider, panel->gainSlider, -1); }
void CameraControls::incrExpValue() { stepWindowSlider(form->expSlider, panel->expSlider, 1); }
void CameraControls::decrExpValue() { stepWindowSlider(form->expSlider, panel->expSlider, -1); }
void CameraControls::incrShutterValue() { stepWindowSlider(form->shutterSlider, panel->shutterSlider, 1); }
void CameraControls::decrShutterValue() { stepWindowSlider(form->shutterSlider, panel->shutterSlider, -1); }
void CameraControls::incrIrisValue() { stepWindowSlider(form->irisSlider, panel->irisSlider, 1); }
void CameraControls::decrIrisValue() { stepWindowSlider(form->irisSlider, panel->irisSlider, -1); }

void CameraControls::zoomInStep()
{
    const int v = panel->zoomSlider->value();
    // A long press goes to the next whole magnification: 125 goes to 130, and 130 to 140. A framed
    // head moves four steps.
    int next = isFramed() ? v + 4 : (v % 10 != 0 ? (v / 10) * 10 + 10 : v + 10);
    next = std::min(next, panel->zoomSlider->maximum());
    changeZoomValue(next);
}

void CameraControls::zoomOutStep()
{
    const int v = panel->zoomSlider->value();
    // Downwards a broken value drops to its own whole number first: 125 goes to 120, and 120 to
    // 110.
    int next = isFramed() ? v - 4 : (v % 10 != 0 ? (v / 10) * 10 : v - 10);
    next = std::max(next, panel->zoomSlider->minimum());
    changeZoomValue(next);
}

bool CameraControls::isLowMagnification() const
{
    // The limit is in slider units, so it means 4.0 where the slider counts tenths.
    return form->zoomSlider->value() < 40;
}

void CameraControls::zoomTextChanged(QDoubleSpinBox *box)
{
    const int tenfold = int(box->value() * 10.0);
    if (isFramed()) {
        const int step = CameraFieldOfView::framedStepOf(tenfold);
        // A result of 0 means that no step belongs to the typed magnification; the zoom then stays
        // where it is.
        if (step != 0)
            changeZoomValue(step);
        return;
    }
    // A typed 2.5 becomes 25. Where a lens has raised the minimum to 100, it lies outside and the
    // zoom doesn't move.
    if (tenfold >= panel->zoomSlider->minimum() && tenfold <= panel->zoomSlider->maximum())
        changeZoomValue(tenfold);
}

// ---------------------------------------------------------------------------
// Switches

void CameraControls::changeAutoFocus(int on)
{
    for (QSlider *s : {form->autoFocus, panel->autoFocus})
        setBlocked(s, on);
    // setAF() is given true for manual focus, the reverse of the switch's value.
    const bool manual = on == 0;
    send(AutoFocusCommand, [manual](Control &c) { c.setAF(manual); });
    for (QWidget *w : std::initializer_list<QWidget *>{panel->focusSlider, panel->incrFocus, panel->decrFocus,
                                                       panel->focusLabel, form->focusSlider, form->incrFocus,
                                                       form->decrFocus})
        w->setEnabled(manual);
    // The focus is read after the mode change, because auto focus may have moved it. If the user
    // or a preset sets a focus before the answer arrives, the number has grown and the reading is
    // dropped.
    const int serial = m_focusSerial;
    query(
        ReadCommand, [](Control &c) { return c.getFocus(); },
        [serial](CameraControls &self, int focus) {
            if (serial == self.m_focusSerial)
                self.getFocusValue(focus);
        });
}

void CameraControls::changeAutoFocus()
{
    changeAutoFocus(1);
}

void CameraControls::changeAutoBrightness(int on)
{
    // sender() is a slider when a switch's signal has run this slot. In a plain call outside any
    // slot it is null, and then the stock brightness values aren't applied.
    applyAutoBrightness(on, qobject_cast<QSlider *>(sender()) != nullptr);
}

void CameraControls::applyAutoBrightness(int on, bool fromSwitch)
{
    const bool manual = on == 0;
    // All children of Brightness follow the manual state first, and the loops after it correct
    // single widgets. Running those earlier would let this loop undo them, and in automatic mode
    // the switch has to stay usable.
    for (QWidget *w : form->Brightness->findChildren<QWidget *>())
        w->setEnabled(manual);
    for (QWidget *w : std::initializer_list<QWidget *>{form->label_2, form->irisSlider, form->incrIris, form->decrIris})
        w->setEnabled(manual);
    for (QWidget *w : std::initializer_list<QWidget *>{form->label_7, form->label_12, form->label_13, form->autoBrightness})
        w->setEnabled(true);
    // Exposure compensation is the counterpart of manual iris, gain and shutter: it can be set in
    // automatic mode alone.
    for (QWidget *w : std::initializer_list<QWidget *>{form->expSlider, form->incrExp, form->decrExp, form->label})
        w->setEnabled(!manual);
    for (QSlider *s : {form->autoBrightness, panel->autoBrightness})
        setBlocked(s, on);
    // setAB() takes 1 for manual and 0 for automatic exposure.
    const int mode = manual ? 1 : 0;
    send(AutoExposureCommand, [mode](Control &c) { c.setAB(mode); });
    panel->setManualExposure(manual);
    if (fromSwitch)
        getBrightnessValues(on);
}

void CameraControls::getBrightnessValues(int on)
{
    // The sliders are moved with signals on, so the change slots send the values; a slider that
    // already stands at its value sends nothing.
    if (on == 1) {
        form->expSlider->setValue(isFramed() ? 4 : 0);
    } else {
        form->gainSlider->setValue(3);
        // Eight positions above the lower end. In a range of 0..21 that is position 8, which goes
        // out as 21 - 8 = 13 and shows "1/425".
        form->shutterSlider->setValue(form->shutterSlider->minimum() + 8);
        form->irisSlider->setValue(isFramed() ? 25 : 9);
    }
}

void CameraControls::changeWBMode()
{
    // The checked button decides, so code can check one and then call this. With neither warm nor
    // cold checked, the mode is 3, one push.
    int mode = 3;
    if (form->warm->isChecked())
        mode = 1;
    else if (form->cold->isChecked())
        mode = 2;
    send(WhiteBalanceCommand, [mode](Control &c) { c.setWBMode(mode); });
    form->onePushButton->setEnabled(mode == 3);
}

// ---------------------------------------------------------------------------
// Other slots

void CameraControls::changeCamera(int index)
{
    SettingsFile settings;
    settings.setValue(CameraSettingsKeys::maxWorkingDistanceCamera(), index);
    form->cameraLabel->setText(form->cameraBox->currentText());
    // The camera variant is an input of the field of view, so the calibration is computed again at
    // once.
    readCameraValues();
}

void CameraControls::toggleLensCorrection(int value)
{
    SettingsFile settings;
    // The switch is just stored here; the next computation reads its position from the form.
    settings.setValue(CameraSettingsKeys::enableLensCorrection(), value);
}

void CameraControls::setCameraResolution(int id)
{
    SettingsFile settings;
    settings.setValue(headType == ViscaFamily2Head ? CameraSettingsKeys::q54Resolution()
                                                   : CameraSettingsKeys::q74Resolution(),
                      resolutionGroup->checkedId());
    // Stays set until resetCamera() clears it.
    resolutionChangePending = true;
    // Told once the head has the new resolution.
    query(
        ResolutionCommand,
        [id](Control &c) {
            // The value returned carries nothing. query() is used so that the signal follows after
            // setCameraRes() has come back; a resolution change replaced while waiting emits none.
            c.setCameraRes(id);
            return 0;
        },
        [](CameraControls &self, int) { emit self.changeCameraSettings(); });
}

void CameraControls::resetCamera()
{
    changeAutoFocus(1);
    // setChecked() alone sends nothing, hence the call to changeWBMode() after it.
    form->warm->setChecked(true);
    changeWBMode();
    applyAutoBrightness(1, false);
    // A framed head's range starts at 1, so its slider makes 1 out of this 0.
    form->expSlider->setValue(0);
    query(
        ReadCommand, [](Control &c) { return c.getZoom(); },
        [](CameraControls &self, int zoom) {
            self.getZoomValue(zoom);
            self.readCameraValues();
        });
    // Computes at once with the last known zoom; the query above repeats it when the head's own
    // zoom arrives.
    readCameraValues();
    resolutionChangePending = false;
}

void CameraControls::hideSavedPresetText()
{
    form->saved_text->hide();
}

void CameraControls::brelvantaHelpClicked()
{
    BrelvantaHelp::showTopic(dialog, BrelvantaHelp::helpFile, QStringLiteral("CameraControlandSetup.htm"));
}

void CameraControls::showCameraDialog()
{
    Prompt::keepAbove(*dialog);
    dialog->show();
    panel->hidePanel(true);
}

void CameraControls::hideCameraDialog()
{
    dialog->hide();
    panel->hidePanel(false);
    panel->showControls(true);
}

void CameraControls::showControls(bool show)
{
    panel->showControls(show);
}

// ---------------------------------------------------------------------------
// Presets, access lock and focus stacking: joined in by their own classes.

void CameraControls::saveSettings()
{
    const QList<QRadioButton *> radios{form->Preset1, form->Preset2, form->Preset3, form->Preset4, form->Preset5};
    // Presets count from 1, so the checked button at index i is preset i + 1. With none checked,
    // preset 1 is written.
    int n = 1;
    for (int i = 0; i < radios.size(); ++i) {
        if (radios.at(i)->isChecked()) {
            n = i + 1;
            break;
        }
    }
    // The record holds slider positions and not the head's values. recallPreset() sends them
    // through the change slots, which turn the shutter position round for the head.
    CameraPreset preset;
    preset.zoom = panel->zoomSlider->value();
    preset.focus = panel->focusSlider->value();
    preset.autoFocus = panel->autoFocus->value() == 1;
    preset.whiteBalance = form->warm->isChecked() ? CameraPreset::Warm
                          : form->cold->isChecked() ? CameraPreset::Cold
                                                    : CameraPreset::OnePush;
    preset.autoExposure = form->autoBrightness->value() == 1;
    preset.exposure = form->expSlider->value();
    preset.gain = form->gainSlider->value();
    preset.shutter = form->shutterSlider->value();
    preset.iris = form->irisSlider->value();
    if (!CameraPresets(modelName).save(n, preset)) {
        Prompt::warning(dialog, tr("Presets"), tr("The preset could not be saved."));
        return;
    }
    form->saved_text->show();
    QTimer::singleShot(1000, this, &CameraControls::hideSavedPresetText);
}

void CameraControls::readSettings()
{
    // The pressed button is told by its object name, which has to equal presetGroup(n). With
    // another name, or when called without a sender, nothing happens.
    const QString name = sender() ? sender()->objectName() : QString();
    for (int n = 1; n <= CameraPresets::Count; ++n) {
        if (name == CameraPresets::presetGroup(n)) {
            recallPreset(n);
            return;
        }
    }
}

void CameraControls::recallPreset(int n)
{
    // Each value goes through the slot of its control, so it reaches the head
    // and both views; a slider keeps it inside its range.
    const auto within = [](QSlider *slider, int value) { return qBound(slider->minimum(), value, slider->maximum()); };
    const auto setWhiteBalance = [this](int mode) {
        QRadioButton *radio = mode == CameraPreset::Warm ? form->warm
                              : mode == CameraPreset::Cold ? form->cold
                                                           : form->onePush;
        radio->setChecked(true);
        changeWBMode();
    };
    const auto setManualExposure = [this, within](int gain, int shutter, int iris) {
        // The mode is posted first and without stock values, so that the three values below are
        // the ones that end up in the views.
        applyAutoBrightness(0, false);
        changeGainValue(within(form->gainSlider, gain));
        changeShutterValue(within(form->shutterSlider, shutter));
        changeIrisValue(within(form->irisSlider, iris));
    };

    const std::optional<CameraPreset> preset = CameraPresets(modelName).load(n);
    // A preset that was never saved still does something: it sets defaults made from the sliders'
    // maxima, with auto focus on and manual exposure.
    if (!preset) {
        const CameraPreset d = CameraPresets::unsavedDefaults(
            panel->zoomSlider->maximum(), form->shutterSlider->maximum(), form->irisSlider->maximum());
        changeAutoFocus(1);
        changeZoomValue(within(panel->zoomSlider, d.zoom));
        setWhiteBalance(d.whiteBalance);
        setManualExposure(d.gain, d.shutter, d.iris);
        return;
    }
    changeZoomValue(within(panel->zoomSlider, preset->zoom));
    setWhiteBalance(preset->whiteBalance);
    if (preset->autoExposure) {
        // Passing false keeps the stock exposure from being set before the preset's own.
        applyAutoBrightness(1, false);
        changeExpValue(within(form->expSlider, preset->exposure));
    } else {
        setManualExposure(preset->gain, preset->shutter, preset->iris);
    }
    // The focus has to follow the focus mode. changeFocusValue() raises m_focusSerial and so
    // discards the reading that changeAutoFocus() asks for; in the other order that reading could
    // move the sliders off the preset's focus.
    changeAutoFocus(preset->autoFocus ? 1 : 0);
    changeFocusValue(within(panel->focusSlider, preset->focus));
    // The lens stays the same, but its slot applies the zoom minimum again and starts a
    // computation.
    changeLens(form->LensBox->currentIndex());
}

void CameraControls::changePresetVisibility(int value)
{
    const QString name = sender() ? sender()->objectName() : QString();
    for (int n = 1; n <= CameraPresets::Count; ++n) {
        // A switch is matched by its object name, which has to equal switchKey(n).
        if (name == CameraPresets::switchKey(n))
            CameraPresets(modelName).setButtonShown(n, value);
    }
    // Reads the stored state back for all switches and buttons, so the views show what was kept.
    applyPresetVisibility();
}

void CameraControls::applyPresetVisibility()
{
    const QVector<bool> shown = CameraPresets(modelName).buttonsShown();
    const QList<QSlider *> switches{form->Preset1check, form->Preset2check, form->Preset3check, form->Preset4check,
                                    form->Preset5check};
    for (int i = 0; i < CameraPresets::Count; ++i) {
        // Blocked, because these switches are connected to changePresetVisibility(), which calls
        // this function.
        setBlocked(switches.at(i), shown.at(i) ? 1 : 0);
        presetsBar->buttons.at(i)->setVisible(shown.at(i));
    }
}

bool CameraControls::checkPresetVisibility()
{
    return CameraPresets(modelName).noButtonShown();
}

bool CameraControls::setPassword(QWidget *parent)
{
    return CameraControlsLock::setPassword(parent);
}

void CameraControls::reportFailure()
{
    // One report is enough: the camera layer lets the head go on it.
    if (afsTimer->isActive() || m_afsFinishing)
        failAutomatedFocusStacking();
    // The test for a running series stands before this return, so a series begun after the first
    // report is stopped as well, while the signal goes out once.
    if (m_failureReported)
        return;
    m_failureReported = true;
    // Commands still waiting aren't tried on the failed head; the one in hand runs to its end.
    m_queue->clear();
    emit cameraSignalFailure();
}

// ---------------------------------------------------------------------------
// Automated focus stacking

int CameraControls::focusStackingSteps(int quality)
{
    // More steps mean finer distances between frames: 0 is the finest with 22. Quality 2 and
    // unknown values give 10.
    switch (quality) {
    case 0: return 22;
    case 1: return 16;
    case 3: return 6;
    default: return 10;
    }
}

bool CameraControls::automatedFocusStackingRunning() const
{
    // The timer stops with the last step, so m_afsFinishing covers the time until the head has
    // answered it.
    return !afsStopRequested && (afsTimer->isActive() || m_afsFinishing);
}

void CameraControls::startAutomatedFocusStacking()
{
    qCDebug(lcCameraHead) << "CameraControls::startAutomatedFocusStacking";
    afsCount = 0;
    afsStopRequested = false;
    // Answers and timers carry the number of their series, so those left over from an earlier one
    // are told apart and ignored.
    ++m_afsSeries;
    m_afsAwaitingAnswer = false;
    m_afsStepFailed = false;
    m_afsFinishing = false;

    // Auto focus would work against the steps, so it is off during the series; restoreFocus notes
    // that it has to come back.
    const bool autoFocusWasOn = form->autoFocus->value() == 1;
    if (autoFocusWasOn)
        changeAutoFocus(0);

    afsImageCount = focusStackingSteps(SettingsFile().value(CameraSettingsKeys::focusStackingQuality(), 0).toInt());
    const int n = afsImageCount;
    const int f = form->focusSlider->value();
    if (isFramed()) {
        // The distance down to 193, divided by n and rounded up so that n steps cover it: f = 373
        // with n = 22 gives (180 + 21) / 22 = 9.
        focusStep = (f - 193 + n - 1) / n;
        // True when the slider stands at 193, where there is no distance to step through; the
        // series then starts from 373.
        if (focusStep < 1) {
            form->focusSlider->setValue(373);
            focusStep = (form->focusSlider->value() - 193) / n;
        }
    } else {
        // The same division with 0 as the lower end: f = 10000 with n = 10 gives 10009 / 10 =
        // 1000.
        focusStep = (f + n - 1) / n;
        // True for f up to n, where the steps would be a single unit or none; the series then
        // starts from 10000.
        if (focusStep < 2) {
            form->focusSlider->setValue(10000);
            focusStep = form->focusSlider->value() / n;
        }
    }

    afsTimer->start(m_timing.focusStackingStepMs);
    emit grabAFSImage();
    // Positions aren't negative, so -1 can stand for switching auto focus on again in
    // finishAutomatedFocusStacking().
    restoreFocus = autoFocusWasOn ? -1 : form->focusSlider->value();
    // The series keeps its own position: a focus reading that comes back
    // from switching auto focus off must not move it back.
    m_afsPosition = form->focusSlider->value();
    stepFocusForStacking(m_afsPosition - focusStep);
}

// Moves the head for the series and notes that its answer is awaited. It doesn't go through
// changeFocusValue(), because the series needs to know whether setFocus() succeeded. The position
// and the waiting state are set before anything is posted, as a missing head counts as a failed
// answer at once.
void CameraControls::stepFocusForStacking(int value)
{
    m_afsPosition = value;
    setBlocked(form->focusSlider, value);
    setBlocked(panel->focusSlider, value);
    m_afsAwaitingAnswer = true;
    m_afsWaitSince = clock();
    if (!m_queue || !cameraFound) {
        focusStackingStepAnswered(m_afsSeries, false);
        return;
    }
    Control *head = control;
    std::shared_ptr<Relay> relay = m_relay;
    const int series = m_afsSeries;
    // Posted without a key, so that a step can't be replaced while it waits and each one gets its
    // answer.
    m_queue->post([head, relay, value, series] {
        const bool ok = head->setFocus(value) != 0;
        relay->back([series, ok](CameraControls &self) { self.focusStackingStepAnswered(series, ok); });
    });
}

void CameraControls::focusStackingStepAnswered(int series, bool ok)
{
    // An answer for an earlier or a stopped series changes nothing.
    if (series != m_afsSeries || afsStopRequested)
        return;
    m_afsAwaitingAnswer = false;
    if (!ok) {
        m_afsStepFailed = true;
        failAutomatedFocusStacking();
        return;
    }
    // During the series the next timer tick takes the frame. After the last step no tick comes any
    // more, so this answer has to finish the series.
    if (m_afsFinishing)
        finishAutomatedFocusStacking();
}

// One tick: take a frame where the head stands, then send it on. Ticks spent waiting for an answer
// aren't counted. With afsImageCount at 10 there are ten counted ticks and twelve frames,
// including the one at the start and the one in finishAutomatedFocusStacking().
void CameraControls::autoFocusStacking()
{
    qCDebug(lcCameraHead) << "CameraControls::autoFocusStacking";
    if (afsStopRequested || m_afsFinishing)
        return;
    if (m_afsAwaitingAnswer) {
        // The head has not answered the last step yet: the frame would show
        // the focus on its way. Wait, but not for ever.
        if (clock() - m_afsWaitSince > m_timing.focusStackingAnswerTimeoutMs)
            failAutomatedFocusStacking();
        return;
    }
    emit grabAFSImage();
    // Not below the slider's end: the framed head refuses positions under it.
    stepFocusForStacking(std::max(form->focusSlider->minimum(), m_afsPosition - focusStep));
    afsCount += 1;
    // The count is tested after the step has been sent, so that step's answer is still to come
    // when the timer stops.
    if (afsCount >= afsImageCount) {
        afsCount = 0;
        afsTimer->stop();
        m_afsFinishing = true;
        // The last frame is taken once the head has reached the last step;
        // a timer keeps the answer's bound.
        QTimer::singleShot(m_timing.focusStackingAnswerTimeoutMs, this, [this, series = m_afsSeries] {
            // Nothing is left to do if the answer, a stop or a new series came first; each of them
            // changes one of these values.
            if (series == m_afsSeries && m_afsFinishing && m_afsAwaitingAnswer && !afsStopRequested)
                failAutomatedFocusStacking();
        });
    }
}

void CameraControls::finishAutomatedFocusStacking()
{
    // Cleared before the signal, so automatedFocusStackingRunning() is already false when the last
    // frame is asked for.
    m_afsFinishing = false;
    emit grabAFSImage();
    if (restoreFocus < 0)
        changeAutoFocus(1);
    else
        form->focusSlider->setValue(restoreFocus);
    // Processing starts after a delay; a stop or a new series in the meantime calls it off.
    QTimer::singleShot(m_timing.focusStackingProcessDelayMs, this, [this, series = m_afsSeries] {
        if (series == m_afsSeries && !afsStopRequested)
            emit processAutomatedFocusStacking();
    });
}

// The series is stopped before the signal, so a receiver finds it ended and can start another.
void CameraControls::failAutomatedFocusStacking()
{
    qCWarning(lcCameraHead) << "CameraControls: automated focus stacking stopped, the head did not answer";
    stopAutomatedFocusStacking();
    emit automatedFocusStackingFailed();
}

// Ends the series at once and can be called when none is running. The head stays where the last
// step took it: neither the focus nor auto focus is put back here. The raised number makes answers
// and timers still on their way fall through.
void CameraControls::stopAutomatedFocusStacking()
{
    qCDebug(lcCameraHead) << "CameraControls::stopAutomatedFocusStacking";
    afsStopRequested = true;
    afsTimer->stop();
    m_afsFinishing = false;
    m_afsAwaitingAnswer = false;
    ++m_afsSeries;
}

// ---------------------------------------------------------------------------
// The event filter

void CameraControls::clearPresets()
{
    presetsBar->clear();
}

bool CameraControls::eventFilter(QObject *watched, QEvent *event)
{
    // The form and panel go while their widgets still send events.
    if (m_closing)
        return QThread::eventFilter(watched, event);
    const bool zoomIn = watched == panel->incrZoom || watched == form->incrZoom;
    const bool zoomOut = watched == panel->decrZoom || watched == form->decrZoom;
    if (zoomIn || zoomOut) {
        if (event->type() == QEvent::MouseButtonPress) {
            zoomPressTime = clock();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            clearPresets();
            // More than 600 ms is a long press, which jumps to the next whole magnification. A
            // button clicks on its release, so the release is kept from it; otherwise 125 would go
            // to 130 and then one further.
            if (clock() - zoomPressTime > 600) {
                if (zoomIn)
                    zoomInStep();
                else
                    zoomOutStep();
                // The button stays down: the long press makes no click.
                static_cast<QAbstractButton *>(watched)->setDown(false);
                return true;
            }
        }
        return false;
    }
    if (watched == panel->focusSlider || watched == form->focusSlider) {
        if (event->type() == QEvent::Wheel) {
            // A delta of 0, as a purely sideways scroll gives, moves nothing.
            const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
            if (delta > 0)
                incrFocusValue();
            else if (delta < 0)
                decrFocusValue();
        }
        return false;
    }
    if (watched == panel->zoomValue || watched == form->zoomValue) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // The typed value, on the press (as a user's key comes);
                // the dialog never sees the key.
                if (event->type() == QEvent::KeyPress) {
                    auto *box = static_cast<QDoubleSpinBox *>(watched);
                    // value() may lag behind the text while the user types, so the text is taken
                    // over first.
                    box->interpretText();
                    zoomTextChanged(box);
                }
                return true;
            }
        }
        return false;
    }
    // Reached by the other watched widgets. The zoom buttons clear the presets above, while the
    // focus sliders and zoom boxes have returned by now.
    if (event->type() == QEvent::MouseButtonRelease)
        clearPresets();
    return false;
}

// ---------------------------------------------------------------------------
// Magnification and calibration from the zoom

CameraFieldOfView::Inputs CameraControls::recomputationInputs() const
{
    // Collects all that the computation needs in one copy, on the GUI thread, so that the
    // background job touches no widget and isn't affected by later edits.
    CameraFieldOfView::Inputs in;
    in.headType = headType;
    // The zoom the head last reported counts, even when the slider is already further on; the
    // slider stands in until there is one.
    in.zoom = m_headZoom > 0 ? m_headZoom : panel->zoomSlider->value();
    in.cameraVariant = form->cameraBox->currentIndex() > 0 ? 1 : 0;
    in.lensIndex = form->LensBox->currentIndex();
    in.lensText = form->LensBox->currentText();
    in.lensTableIndex = lensTableIndex;
    in.plusLens = plusLens == 1;
    in.lensCorrection = form->lensCorrection->value() == 1;
    in.workingDistance = workingDistance;
    in.screenSizeInch = screenSizeInch;
    return in;
}

// Computes on the calling thread and reports before it returns. A background job that has just
// finished may have its result queued already; the raised serial makes that result be ignored, so
// it can't replace the newer one.
void CameraControls::readCameraValues()
{
    if (recomputation.isRunning())
        recomputation.waitForFinished();
    const CameraFieldOfView::Inputs in = recomputationInputs();
    qCDebug(lcCameraHead) << "value-->" << in.zoom / 10.0;
    ++m_recomputationSerial;
    fieldOfView = 0.0;
    double field = 0.0;
    const bool ok = CameraFieldOfView::fieldOfView(in, field);
    finishRecomputation(ok, field, readCorrectionFactor(modelName, in.zoom, in.lensIndex));
}

// Does the work of readCameraValues() in a background job. An earlier job is waited for, so at
// most one runs at a time.
void CameraControls::startRecomputation()
{
    if (recomputation.isRunning())
        recomputation.waitForFinished();
    const CameraFieldOfView::Inputs in = recomputationInputs();
    const QString model = modelName;
    const int serial = ++m_recomputationSerial;
    // Zero means that no field is known. Until the result arrives, errorFunctionUpdated() refuses
    // a measurement, which would otherwise be compared with the field of another zoom.
    fieldOfView = 0.0;
    std::shared_ptr<Relay> relay = m_relay;
    recomputation = BackgroundJobs::withoutStop("field of view computed", [in, model, serial, relay] {
        double field = 0.0;
        const bool ok = CameraFieldOfView::fieldOfView(in, field);
        const double factor = readCorrectionFactor(model, in.zoom, in.lensIndex);
        relay->back([serial, ok, field, factor](CameraControls &self) {
            // A later request has overtaken this one.
            if (serial == self.m_recomputationSerial)
                self.finishRecomputation(ok, field, factor);
        });
    });
}

void CameraControls::finishRecomputation(bool ok, double field, double factor)
{
    correctionFactor = factor;
    // Without a field no signal goes out, so receivers keep the calibration they had.
    if (!ok) {
        fieldOfView = 0.0;
        return;
    }
    fieldOfView = field;
    const double magnification = CameraFieldOfView::magnification(field, screenSizeInch);
    qCDebug(lcCameraHead) << "model" << headType << "magnification" << magnification;
    // The factor is the measured field over the computed one: a computed 20 with a factor of 1.05
    // is reported as 21. The magnification comes from the computed field, without the factor.
    emit setAutoCalibration(correctionFactor * fieldOfView, magnification, headType);
}

void CameraControls::errorFunctionUpdated(double measured)
{
    // A field of 0 can't be divided by, and a measurement that is zero, negative or not finite
    // would give a factor that readCorrectionFactor() turns down.
    if (fieldOfView == 0.0 || !std::isfinite(measured) || measured <= 0.0)
        return;
    // For example, 21 measured against 20 computed gives 1.05.
    correctionFactor = measured / fieldOfView;
    SettingsFile file(CameraSettingsKeys::correctionFile());
    file.beginGroup(modelName);
    // The key is made from the same zoom and lens that the computation uses, so readCameraValues()
    // finds the entry again.
    file.setValue(CameraFieldOfView::correctionKey(recomputationInputs().zoom, form->LensBox->currentIndex()),
                  correctionFactor);
    file.endGroup();
    // Written out now, because readCameraValues() opens the file anew and reads the factor from
    // it.
    file.sync();
    readCameraValues();
}

void CameraControls::resetErrorFunction()
{
    {
        // The block closes the file before readCameraValues() opens it again. With the entry gone,
        // the factor falls back to 1.0.
        SettingsFile file(CameraSettingsKeys::correctionFile());
        file.beginGroup(modelName);
        file.remove(CameraFieldOfView::correctionKey(recomputationInputs().zoom, form->LensBox->currentIndex()));
        file.endGroup();
    }
    readCameraValues();
}

void CameraControls::changeLens(int index)
{
    const QString text = form->LensBox->currentText();
    // This is the text the box shows at the moment, which can still be the former lens when the
    // index comes from stored settings; the setCurrentIndex() below then settles it.
    plusLens = text == QLatin1String("+28 Lens") || text == QLatin1String("+56 Lens") ? 1 : 0;
    const int normalMinimum = isFramed() ? 1 : 10;
    // With one of these two lenses the zoom starts at 100, which is 10.0, so a zoom of 60 rises to
    // 100.
    const int minimum = plusLens == 1 ? 100 : normalMinimum;
    for (QSlider *s : {form->zoomSlider, panel->zoomSlider}) {
        // A zoom below a raised minimum moves up, and the sliders drive the head there.
        s->setMinimum(minimum);
    }
    {
        SettingsFile model(modelName.isEmpty() ? QStringLiteral("AC") : modelName);
        model.setValue(CameraSettingsKeys::extraLens(), index);
    }
    // Without an extra lens the table row is 0 for all heads. The others are shifted by the head's
    // offset into the table; an unknown head type keeps its former row.
    if (index == 0) {
        lensTableIndex = 0;
        form->LensBox->setCurrentIndex(0);
    } else if (headType >= ViscaFamily1Head && headType <= FramedHead) {
        lensTableIndex = index + CameraFieldOfView::lensRowOffset(headType);
        // If the box shows another lens, this emits currentIndexChanged and runs the slot a second
        // time, now with the matching text. If it shows this one already, nothing is emitted,
        // which ends the recursion.
        form->LensBox->setCurrentIndex(index);
    }
    startRecomputation();
    SettingsFile settings;
    settings.setValue(CameraSettingsKeys::cameraLens(), index);
    settings.setValue(CameraSettingsKeys::cameraModel(), headType);
}

void CameraControls::changeWorkingDistance(double mm)
{
    // Blocked, since the box's valueChanged is connected to this very slot.
    const bool blocked = form->WDValue->blockSignals(true);
    form->WDValue->setValue(mm);
    form->WDValue->blockSignals(blocked);
    // What the form shows is what counts, and what is stored.
    workingDistance = form->WDValue->value();
    {
        SettingsFile model(modelName.isEmpty() ? QStringLiteral("AC") : modelName);
        model.setValue(CameraSettingsKeys::workingDistance(), workingDistance);
    }
    startRecomputation();
}

void CameraControls::changeScreenSize(double inch)
{
    {
        SettingsFile model(modelName.isEmpty() ? QStringLiteral("AC") : modelName);
        model.setValue(CameraSettingsKeys::screenSize(), inch);
    }
    // Set before startRecomputation(), which copies it into the job's inputs.
    screenSizeInch = inch;
    const bool blocked = form->screenSizeBox->blockSignals(true);
    form->screenSizeBox->setValue(inch);
    form->screenSizeBox->blockSignals(blocked);
    startRecomputation();
}
