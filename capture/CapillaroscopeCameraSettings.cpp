/*
 * Merges the stored camera values with the defaults of a fresh object and writes the result back.
 * The two readers touch their target only when the stored text is usable, which is why the member
 * initialisers serve as defaults. A missing key is passed over silently; an unreadable one leaves
 * a warning.
 */
#include "capture/CapillaroscopeCameraSettings.h"

#include "capture/CaptureLog.h"
#include "platform/SettingsFile.h"

#include <QDebug>

namespace {

void readInt(const SettingsFile &s, const char *key, int &value)
{
    const QString name = QLatin1String(key);
    if (!s.contains(name))
        return;
    bool ok = false;
    const int stored = s.value(name).toInt(&ok);
    // toInt gives 0 for text such as "abc", so without this check a damaged entry would replace
    // the default with 0.
    if (ok)
        value = stored;
    else
        qCWarning(lcCapture) << "CameraSettings: unreadable value of" << name << "- default kept";
}

void readBool(const SettingsFile &s, const char *key, bool &value)
{
    const QString name = QLatin1String(key);
    if (!s.contains(name))
        return;
    // " TRUE " becomes "true" and is accepted; "yes" matches neither form and keeps the default.
    const QString stored = s.value(name).toString().trimmed().toLower();
    if (stored == QLatin1String("true") || stored == QLatin1String("1"))
        value = true;
    else if (stored == QLatin1String("false") || stored == QLatin1String("0"))
        value = false;
    else
        qCWarning(lcCapture) << "CameraSettings: unreadable value of" << name << "- default kept";
}

} // namespace

CapillaroscopeCameraSettings CapillaroscopeCameraSettings::loadAndStore()
{
    CapillaroscopeCameraSettings c;
    SettingsFile s(QStringLiteral("CameraSettings"));
    readInt(s, "Gain", c.gain);
    readInt(s, "Exposure", c.exposure);
    readInt(s, "Gamma", c.gamma);
    readInt(s, "Denoise", c.denoise);
    readInt(s, "Sharpness", c.sharpness);
    readBool(s, "autoBrightness", c.autoBrightness);

    s.setValue(QStringLiteral("autoBrightness"), c.autoBrightness);
    s.setValue(QStringLiteral("Gain"), c.gain);
    s.setValue(QStringLiteral("Exposure"), c.exposure);
    s.setValue(QStringLiteral("Gamma"), c.gamma);
    s.setValue(QStringLiteral("Denoise"), c.denoise);
    s.setValue(QStringLiteral("Sharpness"), c.sharpness);
    // Forces the write now, so that status() below can report its failure.
    s.sync();
    if (s.status() != QSettings::NoError)
        qCWarning(lcCapture) << "CameraSettings could not be written:" << s.fileName();
    return c;
}
