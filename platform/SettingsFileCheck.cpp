/*
 * Checks an INI file on its raw bytes before Qt reads it, and collects what was found for a window
 * to show. check() compares the file's stamp with the last one, and repairFile() reads the bytes,
 * has SettingsFileMend mend them, keeps a copy of the original and then writes the mended bytes.
 * valueDamage() unescapes a value much as Qt's INI reader does and passes serialized objects to
 * damage(), which compares their claimed sizes with the bytes present. Results gather in one
 * shared Repairs object under its mutex until takeRepairs() empties the list. The listener runs
 * while that mutex is held, so it must not call back into this class.
 */
#include "platform/SettingsFileCheck.h"

#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"
#include "platform/SettingsFileMend.h"
#include "platform/PlatformLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QUrl>

#include <cerrno>
#include <climits>
#include <cmath>
#include <unistd.h>
#include <utility>

#include <vector>

namespace {

// Cuts spaces and tabs from the end, but never below limit characters; a limit of 0 may empty the
// text.
void chopTrailingSpaces(QString &text, int limit)
{
    int n = text.size();
    while (n > limit && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t')))
        --n;
    text.truncate(n);
}

// Gives -1 for a character that is no hex digit, which is how the caller finds the end of an
// escape.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The texts of one value, each element of a list apart.
QStringList unescapedValues(const QByteArray &data, int from, int to, bool utf8)
{
    // Pairs of the letter after the backslash and the character it stands for; the numeric escapes
    // are handled apart, below.
    static const char escapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                      {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringList list;
    QString text;
    bool inQuotes = false;
    // Unlike inQuotes this stays set after the closing quote until the next comma, so that an
    // element that had quotes keeps its trailing blanks.
    bool quoted = false;
    int i = from;
    const auto skipSpaces = [&] {
        while (i < to && (data.at(i) == ' ' || data.at(i) == '\t'))
            ++i;
    };
    skipSpaces();
    // The length of text that chopping must leave alone, since its end came from an escape or a
    // quoted part. For an a, an escaped tab and two plain spaces the limit is 2: the spaces go,
    // the tab stays.
    int chopLimit = 0;
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            ++i;
            if (i >= to)
                break;
            const char code = data.at(i++);
            bool known = false;
            for (const auto &escape : escapes) {
                if (code == escape[0]) {
                    text += QLatin1Char(escape[1]);
                    known = true;
                    break;
                }
            }
            if (known) {
                chopLimit = text.size();
                continue;
            }
            if (code == 'x' || (code >= '0' && code <= '7')) {
                const bool hex = code == 'x';
                quint32 value = hex ? 0 : quint32(code - '0');
                // An x with no hex digit after it adds no character; reading goes on with what
                // follows it.
                if (hex && (i >= to || hexValue(data.at(i)) < 0)) {
                    chopLimit = text.size();
                    continue;
                }
                while (i < to) {
                    const char c = data.at(i);
                    const int digit = hex ? hexValue(c) : (c >= '0' && c <= '7' ? c - '0' : -1);
                    if (digit < 0)
                        break;
                    // There is no limit on the number of digits: the value wraps in 32 bits and
                    // only its low 16 bits become the character. The hex digits 1, 2, 3, 4, 5 thus
                    // give 0x2345.
                    value = (value << (hex ? 4 : 3)) + quint32(digit);
                    ++i;
                }
                text += QChar(ushort(value & 0xFFFF));
                chopLimit = text.size();
                continue;
            }
            // A backslash before a line end joins the lines. CR LF, or LF CR, counts as one line
            // end, so its second half is skipped too. Any other unknown escape is dropped together
            // with its character.
            if (code == '\n' || code == '\r') {
                if (i < to) {
                    const char next = data.at(i);
                    if ((next == '\n' || next == '\r') && next != code)
                        ++i;
                }
            }
            chopLimit = text.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = text.size();
            }
        } else if (ch == ',' && !inQuotes) {
            // Only a comma outside quotes gets here and ends an element; one inside quotes falls
            // to the last branch as plain text.
            if (!quoted)
                chopTrailingSpaces(text, chopLimit);
            list.append(text);
            text.clear();
            quoted = false;
            ++i;
            skipSpaces();
            chopLimit = 0;
        } else {
            // The run starts one past i, so a comma inside quotes is taken as its first character
            // and the loop always moves on. Decoding whole runs also keeps the bytes of a UTF-8
            // character together.
            int j = i + 1;
            while (j < to && data.at(j) != '\\' && data.at(j) != '"' && data.at(j) != ',')
                ++j;
            const char *run = data.constData() + i;
            text += utf8 ? QString::fromUtf8(run, j - i) : QString::fromLatin1(run, j - i);
            i = j;
        }
    }
    // The last element has no comma after it. An empty range therefore still gives a list of one
    // empty text.
    if (!quoted)
        chopTrailingSpaces(text, chopLimit);
    list.append(text);
    return list;
}

// The caller makes sure that four bytes follow at. The casts to uchar keep a byte of 0x80 or more
// from spreading its sign over the higher bits.
quint32 bigEndian32(const QByteArray &b, int at)
{
    return (quint32(uchar(b.at(at))) << 24) | (quint32(uchar(b.at(at + 1))) << 16) | (quint32(uchar(b.at(at + 2))) << 8)
           | quint32(uchar(b.at(at + 3)));
}

// Type numbers as a stream of Qt 4's form gives them, turned into Qt 5's
// as QVariant's reader does.
quint32 qt5Type(quint32 type)
{
    // This must come before the test for 128 and above, which shifts the numbers: 129, for
    // instance, becomes 32, QMetaType::Long in Qt 5.
    if (type == 127)
        return 1024; // a user type, read by name
    if (type >= 128)
        return type - 97;
    if (type == 75)
        return 121;
    if (type > 75 && type <= 86)
        return type - 1;
    return type;
}

// Qt 5's numbers, so a type from the "@Variant(" form is compared with them only after qt5Type().
enum Type : quint32 { DateTime = 16, Font = 64, Pixmap = 65, Brush = 66, Color = 67, Image = 70 };

// A stored picture is a PNG: its chunks are walked as Qt's PNG reader
// takes them, and a chunk's claimed length is reserved once its name is read.
QString pictureDamage(const QByteArray &picture)
{
    if (!picture.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)))
        return QStringLiteral("the picture it holds is no PNG");
    const auto *b = reinterpret_cast<const uchar *>(picture.constData());
    const auto number = [b](qint64 at) {
        return quint32(b[at]) << 24 | quint32(b[at + 1]) << 16 | quint32(b[at + 2]) << 8 | quint32(b[at + 3]);
    };
    // Both stay 0 unless the first chunk is a header long enough to hold them, and the picture is
    // then refused as having no size.
    qint64 width = 0, height = 0;
    for (qint64 at = 8; at + 8 <= picture.size();) {
        const qint64 length = number(at);
        const QByteArray type = picture.mid(int(at + 4), 4);
        const qint64 follow = picture.size() - at - 8;
        // The chunk's data is followed by a checksum of four bytes, hence length + 4. The sum is
        // made in 64 bits, so a claimed length near 4 GB cannot wrap round and pass. It also keeps
        // the header read below within the data.
        if (length + 4 > follow)
            return QStringLiteral("its picture's %1 chunk claims %2 bytes, %3 follow")
                .arg(QString::fromLatin1(type))
                .arg(length)
                .arg(follow);
        if (at == 8 && type == "IHDR" && length >= 8) {
            width = number(at + 8);
            height = number(at + 12);
        }
        if (type == "IEND")
            break;
        // Length, name and checksum take four bytes each besides the data: a header of 13 bytes at
        // 8 puts the next chunk at 33.
        at += 12 + length;
    }
    // The limits on each side keep the product below within 64 bits.
    if (width <= 0 || height <= 0 || width > INT_MAX || height > INT_MAX)
        return QStringLiteral("its picture has no size");
    // A picture of exactly the maximum passes, 10000 x 5000 for instance.
    if (width * height > SettingsFileCheck::maximumPicturePixels)
        return QStringLiteral("its picture claims %1 x %2 pixels").arg(width).arg(height);
    return QString();
}


// The state of a file when it was last checked.
struct Stamp
{
    // -1 stands for a file that does not exist; an empty file has size 0 and is a state of its
    // own.
    qint64 size = -1;
    qint64 modified = 0;
    bool operator==(const Stamp &o) const { return size == o.size && modified == o.modified; }
};

Stamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? Stamp{info.size(), info.lastModified().toMSecsSinceEpoch()} : Stamp();
}

struct Repairs
{
    // Guards all the members below. It is not recursive: a function that holds it must let go
    // before it calls tell().
    QMutex mutex;
    // Repairs told but not yet fetched; unusable() adds further keys to an entry while it waits
    // here.
    QList<SettingsFileCheck::Repair> taken;
    std::function<void()> listener;
    // The files that could not be read whole, by their path and target, with the reason.
    QHash<QString, QString> unreadable;
    // The copy kept at this run's repair of a file, and the file's state after it.
    QHash<QString, QPair<QString, Stamp>> keptCopies;
};

// Made at its first use, so a settings file opened during static initialisation finds it ready.
Repairs &repairs()
{
    static Repairs r;
    return r;
}

// Keeps the file's bytes under a name not taken yet, written out whole or
// not at all, never over an earlier copy: a second name would be a second
// link, which a link's target repaired later would not keep. A copy that
// holds these very bytes already is this damage kept before (*before).
QString keepCopy(const QString &path, const QByteArray &data, QString *error, bool *before)
{
    // The names run from ".damaged" over ".damaged-2" to ".damaged-100"; the first free one is
    // taken, unless an earlier one holds the same bytes.
    for (int n = 1; n <= 100; ++n) {
        const QString copy = path + QStringLiteral(".damaged") + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const QFileInfo info(copy);
        // exists() follows a link and is false for one whose target is gone, so a link is asked
        // for by itself: its name counts as taken.
        if (info.exists() || info.isSymLink()) {
            QFile kept(copy);
            // The sizes are compared first, so that a copy is read only when it can be equal.
            if (!info.isSymLink() && info.size() == data.size() && kept.open(QIODevice::ReadOnly)
                && kept.readAll() == data) {
                *before = true;
                return copy;
            }
            continue;
        }
        if (!FileSaver::save(copy, data, error))
            return QString();
        return copy;
    }
    *error = QStringLiteral("a hundred copies are kept already");
    return QString();
}

} // namespace

bool SettingsFileCheck::check(const QString &path)
{
    // Held through the whole check, so two threads never repair a file at the same time. It is
    // taken before the mutex of Repairs, and an order the other way round could deadlock. The
    // listener may run under it as well and so must not open a settings file that is checked.
    static QMutex mutex;
    static QHash<QString, Stamp> checked;
    QMutexLocker lock(&mutex);
    const Stamp before = stampOf(path);
    // A missing file has nothing to repair. A path not seen before gives the default stamp with
    // size -1, which no existing file equals.
    if (before.size < 0 || checked.value(path) == before)
        return false;
    Repair repair;
    const QStringList removed = repairFile(path, &repair);
    for (const QString &line : removed)
        qCWarning(lcPlatform).noquote() << QStringLiteral("Settings file %1: %2").arg(path, line);
    // Taken anew, since the repair itself changes size and time; with the stamp from before, the
    // next check would read the file again.
    checked.insert(path, stampOf(path));
    if (!repair.copy.isEmpty()) {
        Repairs &r = repairs();
        // This lock ends with the block, before tell() takes the same mutex.
        QMutexLocker listLock(&r.mutex);
        r.keptCopies.insert(path, {repair.copy, stampOf(path)});
    }
    // A file that could not be repaired is told once, not at every start.
    if (!removed.isEmpty() && !repair.keptBefore)
        tell(repair);
    return !removed.isEmpty();
}

// Must be called without the mutex of Repairs held. The repair is in the list before the listener
// is called, so whoever it wakes finds it there.
void SettingsFileCheck::tell(const Repair &repair)
{
    if (!repair.copy.isEmpty())
        qCWarning(lcPlatform).noquote()
            << QStringLiteral("Settings file %1: kept as it was as %2").arg(repair.path, repair.copy);
    Repairs &r = repairs();
    QMutexLocker listLock(&r.mutex);
    r.taken.append(repair);
    // Under the lock: a listener being cleared by its window is never called after.
    if (r.listener)
        r.listener();
}

void SettingsFileCheck::unusable(const QString &path, const QString &key, const QString &reason)
{
    qCWarning(lcPlatform).noquote()
        << QStringLiteral("Settings file %1: %2 cannot be used (%3); its default is used").arg(path, key, reason);
    Repair repair;
    repair.path = path;
    repair.keys << key;
    {
        // The block lets go of the mutex before the file is read and before tell() locks it again.
        Repairs &r = repairs();
        QMutexLocker listLock(&r.mutex);
        // Only repairs not yet fetched are found here. Once takeRepairs() has emptied the list,
        // another key of the same file becomes a repair of its own.
        for (Repair &told : r.taken) {
            if (told.path != path)
                continue;
            // Told already, taken out at the file's check; or another key of the same repair.
            if (!told.keys.contains(key))
                told.keys << key;
            return;
        }
        // Repaired in this run and unchanged since: its copy holds the damage already.
        const auto kept = r.keptCopies.constFind(path);
        // The same stamp means that nothing was written since the check, so the copy made then
        // serves and no second one is needed.
        if (kept != r.keptCopies.cend() && kept->second == stampOf(path))
            repair.copy = kept->first;
    }
    if (repair.copy.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        repair.copy = keepCopy(path, file.readAll(), &repair.copyError, &repair.keptBefore);
    }
    // An earlier copy with these very bytes means the same damage was met before, so it is not
    // told again.
    if (!repair.keptBefore)
        tell(repair);
}

double SettingsFileCheck::number(QSettings &settings, const QString &key, double minimum, double maximum,
                                 double fallback)
{
    // A key that is not there is the normal case and gives the default without a warning.
    if (!settings.contains(key))
        return fallback;
    const QVariant stored = settings.value(key);
    bool ok = false;
    const double value = stored.toDouble(&ok);
    // Both ends of the range are allowed. Texts such as "inf" and "nan" convert with ok set, so
    // finiteness is tested apart.
    if (ok && std::isfinite(value) && value >= minimum && value <= maximum)
        return value;
    qCWarning(lcPlatform).noquote() << QStringLiteral("Settings file %1: %2 holds \"%3\", no number from %4 to %5; "
                                                      "its default %6 is used")
                                           .arg(settings.fileName(), key, stored.toString())
                                           .arg(minimum, 0, 'g', 12)
                                           .arg(maximum, 0, 'g', 12)
                                           .arg(fallback, 0, 'g', 12);
    settings.remove(key);
    return fallback;
}

QString SettingsFileCheck::damage(const QByteArray &serialized, bool dateForm)
{
    // Qt reads past the closing parenthesis as if it were data; it is not.
    QByteArray bytes = serialized;
    if (bytes.endsWith(')'))
        bytes.chop(1);
    // The type number alone takes four bytes.
    if (bytes.size() < 4)
        return QStringLiteral("it is cut short");
    const quint32 stored = bigEndian32(bytes, 0);
    const quint32 type = dateForm ? stored : qt5Type(stored);
    // The date form carries a null flag after the type.
    const QByteArray data = bytes.mid(dateForm ? 5 : 4);
    if (dateForm && bytes.size() < 5)
        return QStringLiteral("it is cut short");
    // The size must match exactly: bytes left over are refused as well as missing ones. An empty
    // text means no damage.
    const auto sized = [&data](int expected) {
        if (data.size() == expected)
            return QString();
        return QStringLiteral("it holds %1 bytes where %2 belong").arg(data.size()).arg(expected);
    };
    if (dateForm) {
        if (type != DateTime)
            return QStringLiteral("its type %1 is no date").arg(type);
        // With fewer than 13 bytes sized(13) cannot match, so this always returns a reason, and
        // the time spec at 12 is read only when it is there. The short cases of the switch work
        // the same way.
        if (data.size() < 13)
            return sized(13);
        const int timeSpec = data.at(12);
        if (timeSpec == 3) // a time zone, by name
            return QStringLiteral("its time zone is not one the program stores");
        // Spec 2 is an offset from UTC, which adds four bytes to the 13.
        return sized(timeSpec == 2 ? 17 : 13);
    }
    switch (type) {
    case Color:
        return sized(11);
    case Brush: {
        if (data.isEmpty())
            return sized(12);
        const int style = uchar(data.at(0));
        // A gradient or a texture brings a list or a picture of any claimed size.
        if (style > 14)
            return QStringLiteral("its brush style %1 is not one the program stores").arg(style);
        // One byte of style and a colour of 11 bytes.
        return sized(12);
    }
    case Font: {
        if (data.size() < 4)
            return sized(4 + 17);
        const quint32 family = bigEndian32(data, 0);
        // A length of all ones is how Qt writes a null string; no bytes follow it.
        const qint64 familyBytes = family == 0xFFFFFFFFu ? 0 : qint64(family);
        // The name is UTF-16, so an odd length is wrong. Bounding it by the data also keeps the
        // conversion to int below in range.
        if (familyBytes % 2 != 0 || familyBytes > data.size())
            return QStringLiteral("its family name claims %1 bytes, %2 follow").arg(familyBytes).arg(data.size() - 4);
        // Length, name and 17 bytes of fixed fields: "Arial" takes 10 bytes, so 31 are expected.
        return sized(int(4 + familyBytes + 17));
    }
    case Pixmap:
    case Image: {
        if (data.size() < 4)
            return sized(4);
        // A zero here is a null picture, with nothing after it; otherwise the PNG starts behind
        // these four bytes.
        if (bigEndian32(data, 0) == 0)
            return sized(4);
        return pictureDamage(data.mid(4));
    }
    case DateTime:
        return sized(9);
    // Plain numbers of a fixed size: nothing to reserve.
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return sized(1);
    case QMetaType::QChar:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sized(2);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Float:
        return sized(4);
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
        return sized(8);
    // Whatever is not listed above is refused, among it lists, maps and user types, whose contents
    // are not bounded here. The message names the number as the file has it, before qt5Type().
    default:
        return QStringLiteral("its type %1 is not one the program stores").arg(stored);
    }
}

void SettingsFileCheck::unreadable(const QString &path, const QString &reason)
{
    qCWarning(lcPlatform).noquote()
        << QStringLiteral("Settings file %1: it cannot be read whole (%2); nothing is written over it").arg(path, reason);
    Repairs &r = repairs();
    QMutexLocker listLock(&r.mutex);
    // The test and the insertion share one lock, so two threads cannot both tell the file. That is
    // why the repair is appended here and not through tell(), which would lock again.
    if (r.unreadable.contains(path))
        return;
    r.unreadable.insert(path, reason);
    // Stored under the link's target too, so that a write reaching the file by either path finds
    // the reason.
    r.unreadable.insert(FileSaver::target(path), reason);
    Repair repair;
    repair.path = path;
    repair.readError = reason;
    r.taken.append(repair);
    if (r.listener)
        r.listener();
}

// Only the path and the reason are set: nothing was taken out and no copy was made.
void SettingsFileCheck::lockRefused(const QString &path, const QString &reason)
{
    Repair repair;
    repair.path = path;
    repair.lockError = reason;
    tell(repair);
}

QString SettingsFileCheck::unreadableReason(const QString &path)
{
    Repairs &r = repairs();
    QMutexLocker listLock(&r.mutex);
    if (r.unreadable.isEmpty())
        return QString();
    // The path as given comes first, then its target, which also finds a file reached through
    // another link.
    const QString reason = r.unreadable.value(path);
    return reason.isEmpty() ? r.unreadable.value(FileSaver::target(path)) : reason;
}

QList<SettingsFileCheck::Repair> SettingsFileCheck::takeRepairs()
{
    Repairs &r = repairs();
    QMutexLocker lock(&r.mutex);
    // Handing out and emptying are one step under the lock, so a repair made meanwhile on another
    // thread is neither lost nor given twice.
    return std::exchange(r.taken, {});
}

void SettingsFileCheck::setRepairListener(std::function<void()> listener)
{
    Repairs &r = repairs();
    // Waits for a running call of the old listener to end; after this returns the old one is not
    // called any more.
    QMutexLocker lock(&r.mutex);
    r.listener = std::move(listener);
}

QStringList SettingsFileCheck::repair(const QString &path)
{
    Repair unused;
    // Leaves out what check() adds: no stamp is stored, and the repair made is neither logged nor
    // put in the list.
    return repairFile(path, &unused);
}

// Why one of the serialized values in the value's bytes must not be decoded.
// Raw bytes above ASCII are read both ways Qt may read them (Latin-1, or
// UTF-8 in a file with a byte order mark).
QString SettingsFileCheck::valueDamage(const QByteArray &data, int from, int to)
{
    // Text in plain ASCII reads the same both ways, so the second pass is needed only when a byte
    // of 0x80 or more is present.
    bool high = false;
    for (int i = from; i < to && !high; ++i)
        high = uchar(data.at(i)) >= 0x80;
    for (const bool utf8 : {false, true}) {
        if (utf8 && !high)
            break;
        for (QString value : unescapedValues(data, from, to, utf8)) {
            // Trailing blanks are dropped by Qt where they were not escaped.
            chopTrailingSpaces(value, 0);
            // Without the closing parenthesis the text is not taken as a serialized value, so
            // there is nothing to decode.
            if (!value.endsWith(QLatin1Char(')')))
                continue;
            // The 9 and 10 are the lengths of the two prefixes. toLatin1() turns each character
            // back into the byte it stands for, and damage() takes off the parenthesis.
            QString reason;
            if (value.startsWith(QLatin1String("@Variant(")))
                reason = SettingsFileCheck::damage(value.mid(9).toLatin1(), false);
            else if (value.startsWith(QLatin1String("@DateTime(")))
                reason = SettingsFileCheck::damage(value.mid(10).toLatin1(), true);
            if (!reason.isEmpty())
                return reason;
        }
    }
    return QString();
}

QStringList SettingsFileCheck::repairFile(const QString &path, Repair *repair)
{
    QFile file(path);
    // No right to read it, a folder in its place: Qt takes such a file as empty.
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that does not exist is no failure; only one that is there and cannot be opened is
        // reported.
        if (QFileInfo::exists(path))
            unreadable(path, FileErrorText::of(file));
        return {};
    }
    const QByteArray data = file.readAll();
    // A short read may come without an error, so the size is compared too. Mending only part of
    // the bytes would write the file back without the rest.
    if (file.error() != QFileDevice::NoError || data.size() < file.size()) {
        unreadable(path, file.error() != QFileDevice::NoError
                             ? FileErrorText::of(file)
                             : QCoreApplication::translate("SettingsFileCheck", "it could be read only in part."));
        return {};
    }
    file.close();
    QList<SettingsFileMend::Finding> findings;
    const QByteArray kept = SettingsFileMend::mended(data, &findings);
    // A file with no findings is not written, and no copy is made.
    if (findings.isEmpty())
        return {};
    QStringList told;
    for (const SettingsFileMend::Finding &finding : qAsConst(findings)) {
        const QString where = finding.lastLine > finding.line
                                  ? QStringLiteral("lines %1 to %2").arg(finding.line).arg(finding.lastLine)
                                  : QStringLiteral("line %1").arg(finding.line);
        if (finding.mended) {
            repair->mendedLines << finding.line;
            told << QStringLiteral("a damaged line is mended, %1%2: %3")
                        .arg(where, finding.key.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(finding.key),
                             finding.reason);
        } else if (finding.key.isEmpty()) {
            // A finding may span several lines; each gets its number in the list, so 4 to 6 gives
            // 4, 5 and 6.
            for (int line = finding.line; line <= finding.lastLine; ++line)
                repair->lines << line;
            told << QStringLiteral("a damaged line is taken out, %1: %2").arg(where, finding.reason);
        } else {
            repair->keys << finding.key;
            told << QStringLiteral("a damaged value is taken out, its default is used: %1 (%2): %3")
                        .arg(finding.key, where, finding.reason);
        }
    }
    repair->path = path;
    // Kept before the file is written again: the user may want a value back.
    repair->copy = keepCopy(path, data, &repair->copyError, &repair->keptBefore);
    // If this fails the damage is still there at the next start; the copy then holds the same
    // bytes, keptBefore is set and check() does not tell it again.
    if (!FileSaver::save(path, kept, &repair->writeError))
        told << QStringLiteral("%1 cannot be written: %2").arg(path, repair->writeError);
    return told;
}
