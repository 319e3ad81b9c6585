/*
 * Reads and writes single settings, chooses the folder file dialogs start in, and derives the
 * names of a picture's side files. The settings functions share no object: each builds its own
 * SettingsFile and syncs it first, so values written elsewhere are seen. Folder choices pass
 * between setLastUsedFolder and lastUsedFolder through one stored key.
 */
#include "widgets/BrelvantaCustom.h"

#include "platform/SettingsFile.h"
#include "widgets/WidgetsLog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace BrelvantaCustom {

namespace {
// An empty group addresses a top-level key, without a leading slash.
QString keyPath(const QString &group, const QString &key)
{
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

// The suffix is cut only when the last dot follows the last slash, so a dot in a folder name is
// left alone: "/a.b/pic" stays whole, while "/a.b/pic.jpg" gives "/a.b/pic". With neither
// character both indexes are -1 and the path is returned unchanged.
QString basePath(const QString &picturePath)
{
    const int dot = picturePath.lastIndexOf(QLatin1Char('.'));
    const int slash = picturePath.lastIndexOf(QLatin1Char('/'));
    return dot > slash ? picturePath.left(dot) : picturePath;
}

QFont arial(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}
} // namespace

bool brelvantaSettingExists(const QString &group, const QString &key)
{
    SettingsFile settings;
    settings.sync();
    return settings.contains(keyPath(group, key));
}

QString readSetting(const QString &group, const QString &key)
{
    SettingsFile settings;
    settings.sync();
    const QVariant value = settings.value(keyPath(group, key));
    if (!value.isValid() || !value.canConvert<QString>())
        return QString();
    return value.toString();
}

void writeSetting(const QString &group, const QString &key, const QString &value)
{
    SettingsFile settings;
    settings.sync();
    settings.setValue(keyPath(group, key), value);
    // Syncing again forces the write now, so that status() below can report its failure; the
    // caller gets only the log line.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qCWarning(lcWidgets) << "BrelvantaCustom::writeSetting: could not write" << settings.fileName();
}

QString lastUsedFolder(const QString &fallback)
{
    qCDebug(lcWidgets) << "BrelvantaCustom::lastUsedFolder";
    SettingsFile settings;
    settings.sync();
    const auto usable = [](const QString &folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); };
    // "/home" holds every user's home on Linux, not this user's: a dialog
    // started there shows other people's folders or none it may open.
    QString folder = QDir::homePath();
    const QString stored = settings.value(QStringLiteral("BrelvantaCustom/FolderLocation")).toString();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (usable(stored))
        folder = stored;
    else if (usable(fallback))
        folder = fallback;
    else if (usable(pictures))
        folder = pictures;
    // Goes to a different key from the one read above, so a fallback chosen here does not replace
    // the folder kept by setLastUsedFolder.
    settings.setValue(QStringLiteral("Last Used Location"), folder);
    return folder;
}

void setLastUsedFolder(const QString &folder)
{
    SettingsFile settings;
    settings.sync();
    settings.setValue(QStringLiteral("BrelvantaCustom/FolderLocation"), folder);
}

QStringList languageList()
{
    // The position is the language number, so new entries belong at the end.
    return {QStringLiteral("English"),
            QStringLiteral("Fran\u00e7ais"),
            QStringLiteral("Deutsch"),
            QStringLiteral("Svenska"),
            QStringLiteral("\u4e2d\u6587\uff08\u7b80\u4f53)"),
            QStringLiteral("\u0440\u0443\u0301\u0441\u0441\u043a\u0438\u0439"),
            QStringLiteral("Espa\u00f1ol")};
}

QFont smallFont() { return arial(10); }
QFont mediumFont() { return arial(12); }
QFont largeFont() { return arial(14); }

QPair<QString, QString> sideFileNames(const QString &picturePath)
{
    // "/p/x.JPG" gives "/p/x.txt" and "/p/x.JPG": the suffix keeps its case.
    const QString base = basePath(picturePath);
    return {base + QStringLiteral(".txt"), base + QLatin1Char('.') + QFileInfo(picturePath).suffix()};
}

QPair<QString, QString> tifSideFileNames(const QString &picturePath)
{
    const QString base = basePath(picturePath);
    return {base + QStringLiteral(".txt"), base + QStringLiteral(".tif")};
}

} // namespace BrelvantaCustom
