#include "platform/SettingsFile.h"

#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"
#include "platform/PlatformLog.h"
#include "platform/SettingsFileCheck.h"
#include "platform/SettingsFileMend.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <unistd.h>

namespace {

// Per thread: a message reads it after its own sync.
QString &lastWriteFailure()
{
    static thread_local QString reason;
    return reason;
}

// The scratch files below only carry text between Qt and us: kept in memory
// where the system has a RAM folder. On the disk, Qt's two syncs of each
// waited behind any large file being written (the lens maps), and so did
// the window's thread when it wrote a setting.
QString scratchFolder()
{
    static const QString folder = [] {
        const QFileInfo memory(QStringLiteral("/dev/shm"));
        return memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    }();
    return folder;
}

QString scratchTemplate()
{
    return scratchFolder() + QStringLiteral("/brelvanta-XXXXXX");
}

// Qt's INI text of a map, and the map of an INI text, through a scratch file
// in a private folder: Qt writes and reads INI only by path.
bool iniText(const QSettings::SettingsMap &map, QByteArray *text)
{
    QTemporaryDir scratch(scratchTemplate());
    if (!scratch.isValid())
        return false;
    const QString path = scratch.filePath(QStringLiteral("settings.ini"));
    {
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return false;
    }
    QFile file(path);
    if (!map.isEmpty() && !file.open(QIODevice::ReadOnly))
        return false;
    *text = map.isEmpty() ? QByteArray() : file.readAll();
    return map.isEmpty() || !text->isEmpty();
}

bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    // Every value is decoded here, at once: what is damaged must be out
    // first. The file itself is checked, with its warnings and its copy, by
    // SettingsFile; this covers a file changed on the disk since.
    QList<SettingsFileMend::Finding> findings;
    const QByteArray text = SettingsFileMend::mended(device.readAll(), &findings);
    QTemporaryDir scratch(scratchTemplate());
    if (!scratch.isValid())
        return false;
    const QString path = scratch.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
        return false;
    file.close();
    QSettings ini(path, QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    for (const QString &key : keys)
        map.insert(key, ini.value(key));
    // Qt reads on after a line it refuses: what it read is the file, never
    // nothing (Qt 5 refuses a file that starts with a byte order mark).
    if (ini.status() != QSettings::NoError) {
        const auto *read = qobject_cast<QFileDevice *>(&device);
        qCWarning(lcPlatform).noquote() << QStringLiteral("Settings file %1: Qt reads it with a format error; "
                                                          "its %2 keys are kept")
                                               .arg(read ? read->fileName() : QString())
                                               .arg(keys.size());
    }
    return true;
}

// The text goes to Qt's save file, which renames it over the settings after
// this returns true: every byte must be on the disk by then.
bool writeIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    QByteArray text;
    if (!iniText(map, &text)) {
        lastWriteFailure() = FileSaver::shortFileReason(scratchFolder() + QStringLiteral("/settings.ini"));
        return false;
    }
    auto *file = qobject_cast<QFileDevice *>(&device);
    if (!file || file->handle() < 0)
        return device.write(text) == text.size();
    // Qt's save file replaces a read-only file where the user may write
    // anything (an administrator), splits a file from its other hard links,
    // and gives the new one its own owner.
    const QString target = FileSaver::target(file->fileName());
    QString refused = FileSaver::refusal(target);
    if (refused.isEmpty())
        refused = FileSaver::keepAttributes(file->handle(), target);
    if (!refused.isEmpty()) {
        lastWriteFailure() = refused;
        return false;
    }
    // Past Qt's buffer, straight to the file, so that a failure is seen here and has its reason.
    QString reason;
    const bool written = file->flush() && FileSaver::writeAndSync(file->handle(), text, &reason);
    lastWriteFailure() = written ? QString() : reason;
    return written;
}

} // namespace

SettingsFile::SettingsFile(const QString &application)
    : SettingsFile(QSettings::SystemScope, application)
{
}

SettingsFile::SettingsFile(QSettings::Scope scope, const QString &application)
    : QSettings(format(), scope, QStringLiteral("Brelvanta"), application)
{
    setFallbacksEnabled(false);
    // A value Qt could not decode safely is taken out before any is read:
    // so far Qt has only split the file into its groups, and decodes a
    // group's values when one of them is first read.
    if (SettingsFileCheck::check(fileName()))
        sync();
}

SettingsFile *SettingsFile::openLegacy()
{
    return new SettingsFile(QSettings::UserScope, QStringLiteral("Tavrix"));
}

QSettings::Format SettingsFile::format()
{
    static const QSettings::Format registered = QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni);
    return registered;
}

QString SettingsFile::lastFailure()
{
    return lastWriteFailure();
}

QString SettingsFile::failure() const
{
    if (status() == QSettings::NoError)
        return QString();
    const QString path = fileName();
    QString why = lastWriteFailure();
    // Qt gave up before the text was written: its temporary file could not be made.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (why.isEmpty() && ::access(folder.constData(), W_OK) != 0)
        why = FileErrorText::forErrno(errno);
    if (why.isEmpty())
        why = FileSaver::refusal(FileSaver::target(path));
    if (why.isEmpty())
        why = FileSaver::shortFileReason(path);
    return why + QLatin1Char(' ') + FileSaver::outcome(QFileInfo::exists(path));
}

QString SettingsFile::pathFor(const QString &application)
{
    return SettingsFile(application).fileName();
}

void SettingsFile::setValue(const QString &key, const QVariant &value)
{
    if (!holds(key, value))
        QSettings::setValue(key, value);
}

bool SettingsFile::holds(const QString &key, const QVariant &value) const
{
    if (!contains(key))
        return false;
    const QVariant stored = QSettings::value(key);
    if (stored.userType() == value.userType())
        return stored == value;
    // Plain values are written as their text and read back as a string.
    switch (value.userType()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return stored.userType() == QMetaType::QString && stored.toString() == value.toString();
    default:
        return false;
    }
}
