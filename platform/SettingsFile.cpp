#include "platform/SettingsFile.h"

#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"
#include "platform/PlatformLog.h"
#include "platform/SettingsFileCheck.h"
#include "platform/SettingsFileMend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>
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
// the window's thread when it wrote a setting. A RAM folder with no room
// left for a large file hands it on to the temporary folder.
QStringList scratchFolders()
{
    static const QStringList folders = [] {
        QStringList list;
        const QFileInfo memory(QStringLiteral("/dev/shm"));
        if (memory.isDir() && memory.isWritable())
            list << memory.filePath();
        if (!list.contains(QDir::tempPath()))
            list << QDir::tempPath();
        return list;
    }();
    return folders;
}

// A private scratch folder, in the first place that has one.
std::unique_ptr<QTemporaryDir> scratchFolder(const QString &folder, QString *reason)
{
    auto scratch = std::make_unique<QTemporaryDir>(folder + QStringLiteral("/brelvanta-XXXXXX"));
    if (scratch->isValid())
        return scratch;
    *reason = scratch->errorString();
    return nullptr;
}

// The lines of an INI text that hold an entry: Qt writes each on one line.
int entryLines(const QByteArray &text)
{
    int entries = 0;
    for (int start = 0; start < text.size();) {
        int end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        if (end > start && text.at(start) != '[' && text.indexOf('=', start) >= 0 && text.indexOf('=', start) < end)
            ++entries;
        start = end + 1;
    }
    return entries;
}

// Qt's INI text of a map, through a scratch file in a private folder: Qt
// writes INI only by path.
bool iniText(const QSettings::SettingsMap &map, QByteArray *text, QString *reason)
{
    if (map.isEmpty()) {
        text->clear();
        return true;
    }
    for (const QString &folder : scratchFolders()) {
        const std::unique_ptr<QTemporaryDir> scratch = scratchFolder(folder, reason);
        if (!scratch)
            continue;
        const QString path = scratch->filePath(QStringLiteral("settings.ini"));
        {
            QSettings ini(path, QSettings::IniFormat);
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                ini.setValue(it.key(), it.value());
            ini.sync();
            if (ini.status() != QSettings::NoError) {
                *reason = FileSaver::shortFileReason(path);
                continue;
            }
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *reason = FileErrorText::of(file);
            continue;
        }
        *text = file.readAll();
        // Qt's save file renames a file cut short by a full disk as if it
        // were whole: each key is one line, and the last line is ended.
        if (text->endsWith('\n') && entryLines(*text) == map.size())
            return true;
        *reason = FileSaver::shortFileReason(path);
    }
    return false;
}

// The text in a scratch file of its own, for Qt to read by path; nullptr,
// with the reason, when no scratch place takes it whole.
std::unique_ptr<QTemporaryDir> scratchCopy(const QByteArray &text, QString *reason)
{
    for (const QString &folder : scratchFolders()) {
        std::unique_ptr<QTemporaryDir> scratch = scratchFolder(folder, reason);
        if (!scratch)
            continue;
        QFile file(scratch->filePath(QStringLiteral("settings.ini")));
        if (!file.open(QIODevice::WriteOnly)) {
            *reason = FileErrorText::of(file);
            continue;
        }
        if (FileSaver::writeUnsynced(file.handle(), text, reason))
            return scratch;
    }
    return nullptr;
}

bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    const auto *read = qobject_cast<QFileDevice *>(&device);
    const QString name = read ? read->fileName() : QString();
    const QByteArray bytes = device.readAll();
    // Whatever stops the file being read whole, Qt takes it as empty and
    // its next write replaces it: it is told, and never written over.
    if (read && (read->error() != QFileDevice::NoError || bytes.size() < read->size())) {
        SettingsFileCheck::unreadable(name, read->error() != QFileDevice::NoError
                                                ? FileErrorText::of(*read)
                                                : QCoreApplication::translate("SettingsFile",
                                                                              "it could be read only in part."));
        return false;
    }
    // Every value is decoded here, at once: what is damaged must be out
    // first. The file itself is checked, with its warnings and its copy, by
    // SettingsFile; this covers a file changed on the disk since.
    QList<SettingsFileMend::Finding> findings;
    const QByteArray text = SettingsFileMend::mended(bytes, &findings);
    QString reason;
    const std::unique_ptr<QTemporaryDir> scratch = scratchCopy(text, &reason);
    if (!scratch) {
        SettingsFileCheck::unreadable(
            name, QCoreApplication::translate("SettingsFile", "the copy it is read from could not be made: %1").arg(reason));
        return false;
    }
    QSettings ini(scratch->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    const QStringList keys = ini.allKeys();
    for (const QString &key : keys)
        map.insert(key, ini.value(key));
    // Qt reads on after a line it refuses: what it read is the file, never
    // nothing (Qt 5 refuses a file that starts with a byte order mark).
    if (ini.status() != QSettings::NoError) {
        qCWarning(lcPlatform).noquote() << QStringLiteral("Settings file %1: Qt reads it with a format error; "
                                                          "its %2 keys are kept")
                                               .arg(name)
                                               .arg(keys.size());
    }
    return true;
}

// The text goes to Qt's save file, which renames it over the settings after
// this returns true: every byte must be on the disk by then.
bool writeIni(QIODevice &device, const QSettings::SettingsMap &map)
{
    auto *file = qobject_cast<QFileDevice *>(&device);
    // Read as empty, or as less than it holds: what would be written is not the file.
    const QString unread = file ? SettingsFileCheck::unreadableReason(file->fileName()) : QString();
    if (!unread.isEmpty()) {
        lastWriteFailure() =
            QCoreApplication::translate("SettingsFile",
                                        "it could not be read whole, so nothing is written over it: %1")
                .arg(unread);
        return false;
    }
    QByteArray text;
    QString reason;
    if (!iniText(map, &text, &reason)) {
        lastWriteFailure() = reason;
        return false;
    }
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
