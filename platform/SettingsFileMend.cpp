#include "platform/SettingsFileMend.h"

#include "platform/SettingsFileCheck.h"

#include <QMutex>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The tokens of Qt's INI reader (QSettings, Qt 5): a line must be split and
// judged exactly as it does, or a line could pass that Qt then refuses.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// What Qt writes into the name of a group or a key, besides "\" between
// the parts of a key.
bool isNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
           || c == '.' || c == '%';
}

bool isKeyByte(char c)
{
    return isNameByte(c) || c == '\\';
}

// A raw byte Qt escapes in what it writes, and that turns a line into
// something else where it stands (a line end, a quote, a group).
bool isForeign(char c)
{
    const auto u = uchar(c);
    return u < 0x20 || u >= 0x7f || c == '"' || c == '=' || c == '[' || c == ']' || c == ';' || c == '\\';
}

// One line as Qt's reader takes it: it reads on past a line end inside a
// quote or after a backslash, and a line that starts with ";" is a comment.
struct Line
{
    int start = 0;
    int length = 0;
    int equals = -1;
};

bool readLine(const QByteArray &data, int &position, Line &line)
{
    const int size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    int start = position;
    while (start < size && isSpace(data.at(start)))
        ++start;
    int i = start;
    while (i < size) {
        char ch = data.at(i);
        while (!isSpecial(ch)) {
            if (++i == size)
                goto done;
            ch = data.at(i);
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && line.equals == -1)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == start + 1) {
                while (i < size && (ch = data.at(i)) != '\n' && ch != '\r')
                    ++i;
                while (i < size && isSpace(data.at(i)))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                goto done;
            }
        }
    }
done:
    position = i;
    line.start = start;
    line.length = i - start;
    return line.length > 0;
}

// The first c in [from, to), or -1: a line's bracket is never looked for past its end.
int indexIn(const QByteArray &data, char c, int from, int to)
{
    const char *begin = data.constData();
    const void *at = std::memchr(begin + from, c, size_t(std::max(0, to - from)));
    return at ? int(static_cast<const char *>(at) - begin) : -1;
}

QByteArray trimmed(const QByteArray &data, int from, int to)
{
    while (from < to && isBlank(data.at(from)))
        ++from;
    while (to > from && isBlank(data.at(to - 1)))
        --to;
    return data.mid(from, to - from);
}

bool isSoundName(const QByteArray &name)
{
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        if (isForeign(c))
            return false;
    }
    return true;
}

// The group header "[name]" alone on [from, to), as Qt writes it.
bool isSoundHeader(const QByteArray &data, int from, int to, QByteArray *name = nullptr)
{
    if (from >= to || data.at(from) != '[')
        return false;
    const int close = indexIn(data, ']', from, to);
    if (close < 0 || close >= to || !isSoundName(trimmed(data, from + 1, close)))
        return false;
    for (int i = close + 1; i < to; ++i) {
        if (!isBlank(data.at(i)))
            return false;
    }
    if (name)
        *name = trimmed(data, from + 1, close);
    return true;
}

// Where the key of an entry starting at from ends, when it is one Qt
// could have written.
bool isSoundKey(const QByteArray &data, int from, int equals)
{
    const QByteArray key = trimmed(data, from, equals);
    if (key.isEmpty() || key.startsWith('\\') || isBlank(data.at(from)) || data.at(from) == '[' || data.at(from) == ';')
        return false;
    for (const char c : key) {
        if (c != '\\' && isForeign(c))
            return false;
    }
    return true;
}

// The value of an entry from from to to read on its own: one "=" that is
// not quoted is the key's, a second one never is; no quote left open, no
// backslash taking the line end, no raw control byte.
bool isSoundValue(const QByteArray &data, int from, int to)
{
    bool inQuotes = false;
    for (int i = from; i < to; ++i) {
        const char c = data.at(i);
        if (c == '\\') {
            if (++i >= to || (uchar(data.at(i)) < 0x20 && data.at(i) != '\t'))
                return false;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if ((c == '=' && !inQuotes) || (uchar(c) < 0x20 && c != '\t')) {
            return false;
        }
    }
    return !inQuotes;
}

int unquotedEquals(const QByteArray &data, int from, int to)
{
    bool inQuotes = false;
    for (int i = from; i < to; ++i) {
        const char c = data.at(i);
        if (c == '\\')
            ++i;
        else if (c == '"')
            inQuotes = !inQuotes;
        else if (c == '=' && !inQuotes)
            return i;
    }
    return -1;
}

bool isSoundEntry(const QByteArray &data, int from, int to)
{
    const int equals = unquotedEquals(data, from, to);
    return equals > from && isSoundKey(data, from, equals) && isSoundValue(data, equals + 1, to);
}

// A key as the program names it: the INI file percent-encodes it, writes
// its "/" as "\", and keeps the keys of no group under "General". A byte
// that no name holds is shown as "?".
QString keyName(const QByteArray &group, const QByteArray &key)
{
    const auto readable = [](QByteArray raw) {
        QString text = QUrl::fromPercentEncoding(raw.replace('\\', '/'));
        for (QChar &c : text) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar(0xfffd))
                c = QLatin1Char('?');
        }
        return text;
    };
    const QString name = readable(key.trimmed());
    const QString section = readable(group.trimmed());
    return section.isEmpty() || section == QLatin1String("General") ? name : section + QLatin1Char('/') + name;
}

// The line ends in bytes, a carriage return and line feed counting once.
int lineEnds(const QByteArray &bytes)
{
    int ends = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\n' || (c == '\r' && (i + 1 >= bytes.size() || bytes.at(i + 1) != '\n')))
            ++ends;
    }
    return ends;
}

struct GroupNames
{
    QMutex mutex;
    QStringList names{QStringLiteral("General")};
};

GroupNames &groupNameList()
{
    static GroupNames g;
    return g;
}

using Finding = SettingsFileMend::Finding;

// Walks the file line by line as Qt reads it; a damaged line is mended or
// taken out in place, and read again from where it starts.
class Mender
{
public:
    Mender(const QByteArray &data, QList<Finding> *findings)
        : m_data(data)
        , m_findings(findings)
    {
    }

    QByteArray run();

private:
    int physicalEnd(int from) const;
    int breakEnd(int end) const;
    int lineOf(int position) const;
    void collectGroups(int from);
    // True when the data changed at from.
    bool judge(int start, int to, bool readsOn);
    bool joinedLines(int start, int end);
    bool damagedHeader(int start, int end);
    bool looksLikeHeader(const QByteArray &line) const;
    bool keyFollows(int from, const QByteArray &key) const;
    // The first parts of the keys of the group that have more than one.
    QSet<QByteArray> keyParents(int from) const;
    void takeOut(int start, int end, const QString &key, const QString &reason);
    void replace(int start, int end, const QByteArray &with);
    void enterGroup(const QByteArray &name);

    QByteArray m_data;
    QList<Finding> *m_findings;
    // Line ends taken out minus those put in before the line being read.
    int m_lineShift = 0;
    QByteArray m_group;
    QSet<QByteArray> m_keys;
    QSet<QByteArray> m_groupsInFile;
    // Within a group whose header could not be named again: its lines go.
    bool m_nameless = false;
    // The line read now came right after one taken out: it may be the rest
    // of that one, broken in two by a line end.
    bool m_afterDamage = false;
};

int Mender::physicalEnd(int from) const
{
    int end = from;
    while (end < m_data.size() && !isBreak(m_data.at(end)))
        ++end;
    return end;
}

int Mender::breakEnd(int end) const
{
    if (end >= m_data.size())
        return end;
    if (m_data.at(end) == '\r' && end + 1 < m_data.size() && m_data.at(end + 1) == '\n')
        return end + 2;
    return end + 1;
}

int Mender::lineOf(int position) const
{
    return 1 + lineEnds(m_data.left(position)) + m_lineShift;
}

void Mender::collectGroups(int from)
{
    for (int start = from; start < m_data.size();) {
        const int end = physicalEnd(start);
        QByteArray name;
        if (isSoundHeader(m_data, start, end, &name))
            m_groupsInFile.insert(name);
        start = breakEnd(end);
    }
}

void Mender::enterGroup(const QByteArray &name)
{
    m_group = name;
    m_keys.clear();
    m_nameless = false;
}

void Mender::replace(int start, int end, const QByteArray &with)
{
    m_lineShift += lineEnds(m_data.mid(start, end - start)) - lineEnds(with);
    m_data.replace(start, end - start, with);
}

void Mender::takeOut(int start, int end, const QString &key, const QString &reason)
{
    const int line = lineOf(start);
    m_findings->append({false, line, line, key, reason});
    const int through = breakEnd(end);
    // A line end of two bytes counts once.
    m_lineShift += through > end ? 1 : 0;
    m_data.remove(start, through - start);
    m_afterDamage = true;
}

QSet<QByteArray> Mender::keyParents(int from) const
{
    QSet<QByteArray> parents;
    for (const QByteArray &key : m_keys) {
        const int slash = key.indexOf('\\');
        if (slash > 0)
            parents.insert(key.left(slash));
    }
    for (int start = breakEnd(physicalEnd(from)); start < m_data.size();) {
        const int end = physicalEnd(start);
        const QByteArray line = trimmed(m_data, start, end);
        if (line.startsWith('['))
            break;
        const int equals = line.indexOf('=');
        const int slash = line.indexOf('\\');
        if (slash > 0 && (equals < 0 || slash < equals))
            parents.insert(line.left(slash));
        start = breakEnd(end);
    }
    return parents;
}

bool Mender::keyFollows(int from, const QByteArray &key) const
{
    for (int start = breakEnd(physicalEnd(from)); start < m_data.size();) {
        const int end = physicalEnd(start);
        const QByteArray line = trimmed(m_data, start, end);
        if (line.startsWith('['))
            return false;
        const int equals = line.indexOf('=');
        if (equals > 0 && line.left(equals).trimmed() == key)
            return true;
        start = breakEnd(end);
    }
    return false;
}

QByteArray Mender::run()
{
    const int begin = m_data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    collectGroups(begin);
    int position = begin;
    Line line;
    while (position < m_data.size()) {
        int next = position;
        if (!readLine(m_data, next, line))
            break;
        const int start = line.start;
        const int end = physicalEnd(start);
        const int lineEnd = start + line.length;
        // Read on past its own line end: a quote left open, or a backslash at its end.
        const bool readsOn = lineEnd > end;
        // Ended before its line end by a ";" that Qt never writes unquoted:
        // a comment of someone's, or the next line joined on at a damaged
        // line end and cut off as one.
        if (!readsOn && lineEnd < end && !trimmed(m_data, lineEnd, end).isEmpty() && joinedLines(start, end)) {
            position = start;
            continue;
        }
        if (judge(start, readsOn ? end : lineEnd, readsOn))
            position = start;
        else
            position = next;
    }
    return m_data;
}

bool Mender::judge(int start, int to, bool readsOn)
{
    const bool afterDamage = std::exchange(m_afterDamage, false);
    QByteArray name;
    if (!readsOn && isSoundHeader(m_data, start, to, &name)) {
        enterGroup(name);
        return false;
    }
    if (!readsOn && isSoundEntry(m_data, start, to)) {
        const int equals = unquotedEquals(m_data, start, to);
        const QByteArray key = trimmed(m_data, start, equals);
        if (m_nameless) {
            takeOut(start, to, keyName(m_group, key), QStringLiteral("its group header is damaged"));
            return true;
        }
        if (m_keys.contains(key)) {
            takeOut(start, to, keyName(m_group, key), QStringLiteral("its key is in its group once already"));
            return true;
        }
        // The rest of a line broken in two within its key reads as another
        // key; where that key is written further on, the rest is not it.
        if (afterDamage && keyFollows(start, key)) {
            takeOut(start, to, QString(), QStringLiteral("it is the rest of the damaged line before it"));
            return true;
        }
        const QString reason = SettingsFileCheck::valueDamage(m_data, equals + 1, to);
        if (!reason.isEmpty()) {
            takeOut(start, to, keyName(m_group, key), reason);
            return true;
        }
        m_keys.insert(key);
        return false;
    }
    // Damaged: what follows concerns the line up to its own end.
    const int end = physicalEnd(start);
    if (joinedLines(start, end))
        return true;
    const int close = m_data.at(start) == '[' ? indexIn(m_data, ']', start, end) : -1;
    if (close > start && close < end && isSoundName(trimmed(m_data, start + 1, close))) {
        // A header with more on its line: the header stays, the rest goes.
        const QByteArray group = trimmed(m_data, start + 1, close);
        const int equals = unquotedEquals(m_data, close + 1, end);
        const QByteArray key = equals > close + 1 ? trimmed(m_data, close + 1, equals) : QByteArray();
        const int line = lineOf(start);
        m_findings->append({false, line, line, key.isEmpty() ? QString() : keyName(group, key),
                            QStringLiteral("more follows its group header on its line")});
        m_data.remove(close + 1, end - close - 1);
        return true;
    }
    if (damagedHeader(start, end))
        return true;
    const int equals = unquotedEquals(m_data, start, end);
    const QByteArray key = equals > start ? trimmed(m_data, start, equals) : QByteArray();
    QString reason;
    if (readsOn)
        reason = QStringLiteral("it reads on into the next line");
    else if (equals < 0)
        reason = QStringLiteral("it holds no \"=\"");
    else if (key.isEmpty())
        reason = QStringLiteral("it has no key");
    else
        reason = QStringLiteral("it holds a byte Qt never writes there");
    takeOut(start, end, key.isEmpty() ? QString() : keyName(m_group, key), reason);
    return true;
}

// Two lines that a damaged byte joined where the line end was: the byte is
// the line end again. Each part must be a whole line as Qt writes one.
bool Mender::joinedLines(int start, int end)
{
    if (end - start < 2)
        return false;
    // How far a run of key bytes reaches from each place.
    std::vector<int> runEnd(size_t(end - start) + 1, end);
    for (int i = end - 1; i >= start; --i)
        runEnd[size_t(i - start)] = isKeyByte(m_data.at(i)) ? runEnd[size_t(i + 1 - start)] : i;
    const auto secondIsLine = [&](int from) {
        if (from >= end)
            return false;
        if (m_data.at(from) == '[')
            return isSoundHeader(m_data, from, end);
        const int equals = runEnd[size_t(from - start)];
        return equals > from && equals < end && m_data.at(equals) == '=' && isSoundKey(m_data, from, equals)
               && isSoundValue(m_data, equals + 1, end);
    };
    int close = -1;
    if (m_data.at(start) == '[') {
        close = indexIn(m_data, ']', start, end);
        if (close >= end || !isSoundName(trimmed(m_data, start + 1, std::max(close, start + 1))))
            close = -1;
    }
    // An empty line was there before a group header, not the file's start
    // nor another empty line.
    const bool afterEntry = start >= 2 && isBreak(m_data.at(start - 1)) && !isBreak(m_data.at(start - 2));
    // The parts of the key of the line starting at from.
    const auto components = [&](int from) {
        int parts = 1;
        for (int i = from; i < end && m_data.at(i) != '='; ++i)
            parts += m_data.at(i) == '\\' ? 1 : 0;
        return parts;
    };
    // The first part of a key, and those of the other keys of the group.
    const auto firstPart = [&](int from) {
        int to = from;
        while (to < end && m_data.at(to) != '=' && m_data.at(to) != '\\')
            ++to;
        return m_data.mid(from, to - from);
    };
    // Read once, where a second line is found at all: it reads the rest of the group.
    std::optional<QSet<QByteArray>> siblings;
    const auto isSibling = [&](int from) {
        if (!siblings)
            siblings = keyParents(start);
        return siblings->contains(firstPart(from));
    };
    // A byte Qt never writes in a value where it stands: a backslash that
    // starts no escape of Qt's, or a byte it escapes.
    const auto strayInValue = [&](int p) {
        const char c = m_data.at(p);
        if (c != '\\')
            return isForeign(c);
        static const QByteArray escapes = "\\\"01234567abfnrtvx?'";
        return p + 1 >= end || !escapes.contains(m_data.at(p + 1));
    };
    int found = -1;
    int foundScore = -1;
    // The first part read as Qt reads an entry, one byte at a time.
    bool inQuotes = false, escaped = false, control = false;
    int equalsSeen = 0, firstEquals = -1;
    for (int p = start; p < end; ++p) {
        bool firstIsLine = false;
        if (p == start) {
            // A damaged byte where an empty line was, before a group header.
            firstIsLine = true;
        } else if (close >= 0 && p > close) {
            firstIsLine = trimmed(m_data, close + 1, p).isEmpty();
        } else {
            firstIsLine = equalsSeen == 1 && !inQuotes && !escaped && !control && isSoundKey(m_data, start, firstEquals);
        }
        // The second line starts where a run of key bytes starts, or after a
        // backslash (a key holds backslashes too).
        const bool second = p == start ? afterEntry && m_data.at(p + 1) == '[' && isSoundHeader(m_data, p + 1, end)
                                       : firstIsLine && (!isKeyByte(m_data.at(p)) || m_data.at(p) == '\\')
                                             && secondIsLine(p + 1);
        if (firstIsLine && second) {
            // Where a backslash could part them at more places: the second
            // key beside others of its group, parted at a byte Qt writes in
            // no value, as deep as the first key.
            const int score = (p > start && isSibling(p + 1) ? 4 : 0)
                              + (strayInValue(p) ? 2 : 0)
                              + (p > start && components(p + 1) == components(start) ? 1 : 0);
            if (found < 0 || score > foundScore) {
                found = p;
                foundScore = score;
            }
        }
        const char c = m_data.at(p);
        if (escaped) {
            escaped = false;
            control = control || (uchar(c) < 0x20 && c != '\t');
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '=' && !inQuotes) {
            if (equalsSeen++ == 0)
                firstEquals = p;
        } else if (uchar(c) < 0x20 && c != '\t') {
            control = true;
        }
    }
    if (found < 0)
        return false;
    const int line = lineOf(start);
    m_findings->append({true, line, line, QString(), QStringLiteral("two lines were joined where a line end was damaged")});
    replace(found, found + 1, "\n");
    return true;
}

// A group header by its shape: the name's bytes within brackets, one of
// them or a bracket damaged; not an entry whose first byte became "[".
bool Mender::looksLikeHeader(const QByteArray &line) const
{
    if (line.isEmpty() || !(line.startsWith('[') || line.endsWith(']')))
        return false;
    int foreign = 0;
    for (int i = 1; i + 1 < line.size(); ++i)
        foreign += isNameByte(line.at(i)) ? 0 : 1;
    if (foreign > 1)
        return false;
    const int equals = line.indexOf('=');
    return line.endsWith(']') || equals < 0 || equals == line.size() - 1;
}

// A group header that lost a byte is named again: by the one name the
// program keeps that it differs from in that byte, or by Qt's own reading
// of a header that lost its closing bracket. Without a name, the header and
// the lines of its group are taken out: read under another group they would
// be taken for settings they are not.
bool Mender::damagedHeader(int start, int end)
{
    const QByteArray line = trimmed(m_data, start, end);
    if (!looksLikeHeader(line))
        return false;
    // A header broken in two by a line end.
    const int nextStart = breakEnd(end);
    const int nextEnd = physicalEnd(nextStart);
    const QByteArray next = trimmed(m_data, nextStart, nextEnd);
    const bool broken = line.startsWith('[') && !line.contains(']') && nextEnd > nextStart && !next.startsWith('[')
                        && next.endsWith(']') && looksLikeHeader(next) && unquotedEquals(next, 0, next.size()) < 0;

    QSet<QByteArray> candidates;
    const auto differsInOneByte = [](const QByteArray &a, const QByteArray &b) {
        if (a.size() != b.size())
            return false;
        int differ = 0;
        for (int i = 0; i < a.size() && differ < 2; ++i)
            differ += a.at(i) != b.at(i) ? 1 : 0;
        return differ == 1;
    };
    for (const QString &known : SettingsFileMend::groupNames()) {
        const QByteArray name = SettingsFileMend::escapedName(known);
        if (m_groupsInFile.contains(name))
            continue;
        const QByteArray header = '[' + name + ']';
        if (broken) {
            if (line.size() + 1 + next.size() == header.size() && header.startsWith(line) && header.endsWith(next))
                candidates.insert(name);
        } else if (differsInOneByte(line, header)
                   || (line.size() + 1 == header.size() && (header.mid(1) == line || header.chopped(1) == line))) {
            candidates.insert(name);
        }
    }
    if (!broken && line.startsWith('[') && !line.contains(']')) {
        const QByteArray name = line.mid(1).trimmed();
        if (isSoundName(name) && !m_groupsInFile.contains(name))
            candidates.insert(name);
    }
    const int through = broken ? nextEnd : end;
    const int line1 = lineOf(start);
    const int lastLine = line1 + (broken ? 1 : 0);
    if (candidates.size() == 1) {
        const QByteArray name = *candidates.cbegin();
        m_findings->append({true, line1, lastLine, QUrl::fromPercentEncoding(name),
                            QStringLiteral("its group header was damaged")});
        replace(start, through, '[' + name + ']');
        m_groupsInFile.insert(name);
        return true;
    }
    m_findings->append({false, line1, lastLine, QString(), QStringLiteral("a damaged group header")});
    const QByteArray shown = line.startsWith('[') ? line.mid(1, line.indexOf(']') > 0 ? line.indexOf(']') - 1 : -1)
                                                  : line.left(line.size() - 1);
    m_data.remove(start, breakEnd(through) - start);
    m_lineShift += lastLine - line1 + (breakEnd(through) > through ? 1 : 0);
    m_group = shown;
    m_keys.clear();
    m_nameless = true;
    return true;
}

} // namespace

QByteArray SettingsFileMend::mended(const QByteArray &data, QList<Finding> *findings)
{
    return Mender(data, findings).run();
}

void SettingsFileMend::addGroupNames(const QStringList &names)
{
    GroupNames &g = groupNameList();
    QMutexLocker lock(&g.mutex);
    for (const QString &name : names) {
        if (!g.names.contains(name))
            g.names.append(name);
    }
}

QStringList SettingsFileMend::groupNames()
{
    GroupNames &g = groupNameList();
    QMutexLocker lock(&g.mutex);
    return g.names;
}

QByteArray SettingsFileMend::escapedName(const QString &name)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray escaped;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u == '/') {
            escaped += '\\';
        } else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'
                   || u == '-' || u == '.') {
            escaped += char(u);
        } else if (u <= 0xff) {
            escaped += '%';
            escaped += hex[u / 16];
            escaped += hex[u % 16];
        } else {
            escaped += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                escaped += hex[(u >> shift) & 0xf];
        }
    }
    return escaped;
}
