/*
 * Stores and reads one head model's presets, button switches and optics through a SettingsFile
 * opened anew in each call that needs it. Presets lie in nested groups, such as
 * Presets/Preset2/Zoom, while switches and optics sit at the top level. Reading can also write: a
 * missing switch is stored as off, and loadOptics() fills in a file that has no lens key. The
 * setters store what they are given; range checks on the optics happen when loadOptics() reads
 * them.
 */
#include "camerahead/CameraPresets.h"

#include "camerahead/CameraHeadLog.h"
#include "camerahead/CameraSettingsKeys.h"
#include "platform/SettingsFile.h"

namespace {

// The key texts are the file format: changing one makes values already stored under it
// unreachable.
const QString PresetsGroup = QStringLiteral("Presets");
const QString ZoomKey = QStringLiteral("Zoom");
const QString FocusKey = QStringLiteral("Focus");
const QString AutoFocusKey = QStringLiteral("AF");
const QString WhiteBalanceKey = QStringLiteral("WB");
const QString AutoExposureKey = QStringLiteral("AB");
const QString ExposureKey = QStringLiteral("Exp.");
const QString GainKey = QStringLiteral("Gain");
const QString ShutterKey = QStringLiteral("Shutter");
const QString IrisKey = QStringLiteral("Iris");
const QString LensKey = CameraSettingsKeys::extraLens();
const QString WorkingDistanceKey = CameraSettingsKeys::workingDistance();
const QString ScreenSizeKey = CameraSettingsKeys::screenSize();

constexpr int DefaultScreenSize = 24;
constexpr int SmallestScreenSize = 5;
constexpr int LargestScreenSize = 125;
constexpr double ShortestWorkingDistance = 75.0;
constexpr double LongestWorkingDistance = 600.0; // the most the camera-controls form shows

// Reads switch n, writing it as off when it is missing.
bool readSwitch(SettingsFile &settings, int n)
{
    const QString key = CameraPresets::switchKey(n);
    if (!settings.contains(key)) {
        settings.setValue(key, 0);
        return false;
    }
    // Switches are stored as numbers; 0 reads as off and any other number as on.
    return settings.value(key).toBool();
}

} // namespace

CameraPresets::CameraPresets(const QString &modelName)
    : m_model(modelName)
{
}

QString CameraPresets::switchKey(int n)
{
    return QStringLiteral("Preset%1check").arg(n);
}

QString CameraPresets::presetGroup(int n)
{
    return QStringLiteral("Preset%1").arg(n);
}

bool CameraPresets::save(int n, const CameraPreset &preset) const
{
    SettingsFile settings(m_model);
    settings.beginGroup(PresetsGroup);
    settings.beginGroup(presetGroup(n));
    settings.setValue(ZoomKey, preset.zoom);
    settings.setValue(FocusKey, preset.focus);
    settings.setValue(AutoFocusKey, preset.autoFocus ? 1 : 0);
    settings.setValue(WhiteBalanceKey, preset.whiteBalance);
    settings.setValue(AutoExposureKey, preset.autoExposure);
    // Only the active mode's values are written. load() branches on the same flag, so leftovers of
    // the other mode are never read back.
    if (preset.autoExposure) {
        settings.setValue(ExposureKey, preset.exposure);
    } else {
        settings.setValue(GainKey, preset.gain);
        settings.setValue(ShutterKey, preset.shutter);
        settings.setValue(IrisKey, preset.iris);
    }
    settings.endGroup();
    settings.endGroup();
    // Forces the write now, so that status() reports on it rather than on the state before.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<CameraPreset> CameraPresets::load(int n) const
{
    SettingsFile settings(m_model);
    settings.beginGroup(PresetsGroup);
    // save() writes the AF key for every preset, which makes it the mark of a saved one; a group
    // without it counts as never saved. The path is relative to Presets, the only group open at
    // this point.
    if (!settings.contains(presetGroup(n) + QLatin1Char('/') + AutoFocusKey))
        return std::nullopt;
    settings.beginGroup(presetGroup(n));
    // Fields of the exposure mode not in use keep their struct defaults of 0.
    CameraPreset preset;
    preset.zoom = settings.value(ZoomKey, 0).toInt();
    preset.focus = settings.value(FocusKey, 0).toInt();
    preset.autoFocus = settings.value(AutoFocusKey, 0).toBool();
    preset.whiteBalance = settings.value(WhiteBalanceKey, 0).toInt();
    preset.autoExposure = settings.value(AutoExposureKey, false).toBool();
    if (preset.autoExposure) {
        preset.exposure = settings.value(ExposureKey, 0).toInt();
    } else {
        preset.gain = settings.value(GainKey, 0).toInt();
        preset.shutter = settings.value(ShutterKey, 0).toInt();
        preset.iris = settings.value(IrisKey, 0).toInt();
    }
    return preset;
}

// Sliders start at half their maximum, rounded down: 15 gives 7. Focus stays 0, which autofocus
// makes unimportant, and exposure stays 0 because automatic exposure is off.
CameraPreset CameraPresets::unsavedDefaults(int zoomMaximum, int shutterMaximum, int irisMaximum)
{
    CameraPreset preset;
    preset.zoom = zoomMaximum / 2;
    preset.autoFocus = true;
    preset.whiteBalance = CameraPreset::Warm;
    preset.autoExposure = false;
    preset.gain = 2;
    preset.shutter = shutterMaximum / 2;
    preset.iris = irisMaximum / 2;
    return preset;
}

bool CameraPresets::buttonShown(int n) const
{
    SettingsFile settings(m_model);
    return readSwitch(settings, n);
}

// Index 0 holds preset 1, so preset n is at n - 1.
QVector<bool> CameraPresets::buttonsShown() const
{
    SettingsFile settings(m_model);
    QVector<bool> shown;
    for (int n = 1; n <= Count; ++n)
        shown.append(readSwitch(settings, n));
    return shown;
}

void CameraPresets::setButtonShown(int n, int on) const
{
    SettingsFile(m_model).setValue(switchKey(n), on);
}

bool CameraPresets::noButtonShown() const
{
    qCDebug(lcCameraHead) << "CameraControls::checkPresetVisibility";
    SettingsFile settings(m_model);
    // Stops at the first switch that is on, so missing switches after it are not written.
    for (int n = 1; n <= Count; ++n) {
        if (readSwitch(settings, n))
            return false;
    }
    return true;
}

CameraOptics CameraPresets::loadOptics(double defaultWorkingDistance) const
{
    SettingsFile settings(m_model);
    CameraOptics optics;
    // The lens key alone tells a first start from a later one. If setLensIndex() ran first on an
    // empty file, the other two read as 0 here, fall outside their ranges and become defaults
    // below.
    if (!settings.contains(LensKey)) {
        optics.lensIndex = 0;
        optics.screenSize = DefaultScreenSize;
        optics.workingDistance = defaultWorkingDistance;
        settings.setValue(LensKey, optics.lensIndex);
        settings.setValue(ScreenSizeKey, optics.screenSize);
        settings.setValue(WorkingDistanceKey, optics.workingDistance);
        return optics;
    }
    optics.lensIndex = settings.value(LensKey).toInt();
    optics.workingDistance = settings.value(WorkingDistanceKey, 0.0).toDouble();
    // A size written with a fraction still counts by its whole inches.
    optics.screenSize = static_cast<int>(settings.value(ScreenSizeKey, 0.0).toDouble());
    // Out-of-range values are replaced by the default, not moved to the nearest limit: 4.9 inches
    // becomes 4 and then 24. The file keeps its old value.
    if (optics.screenSize < SmallestScreenSize || optics.screenSize > LargestScreenSize)
        optics.screenSize = DefaultScreenSize;
    // Written as a negated range so that a NaN, which fails both comparisons, also gets the
    // default.
    if (!(optics.workingDistance >= ShortestWorkingDistance && optics.workingDistance <= LongestWorkingDistance))
        optics.workingDistance = defaultWorkingDistance;
    return optics;
}

void CameraPresets::setLensIndex(int index) const
{
    SettingsFile(m_model).setValue(LensKey, index);
}

void CameraPresets::setWorkingDistance(double mm) const
{
    SettingsFile(m_model).setValue(WorkingDistanceKey, mm);
}

// Stores a fraction as given; loadOptics() drops it on reading, so 23.8 comes back as 23.
void CameraPresets::setScreenSize(double inches) const
{
    SettingsFile(m_model).setValue(ScreenSizeKey, inches);
}
