#include "platform/SettingsFileMend.h"

#include "platform/SettingsFileCheck.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <climits>
#include <array>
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
        // A byte Qt escapes in a name, or a "\" that parts no two names, is
        // a damaged byte, and shown as one.
        for (int i = 0; i < raw.size(); ++i) {
            const char c = raw.at(i);
            if (c == '\\' ? i == 0 || i + 1 == raw.size() || raw.at(i + 1) == '\\' : isForeign(c) && uchar(c) < 0x80)
                raw[i] = '\x01';
        }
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

// Keys in the order Qt writes them within a group: by their text, "\"
// standing for the "/" it writes. Long keys are ordered by their start.
int compareKeys(const char *a, int aSize, const char *b, int bSize)
{
    constexpr int compared = 256;
    const int n = std::min({aSize, bSize, compared});
    for (int i = 0; i < n; ++i) {
        const uchar x = a[i] == '\\' ? '/' : uchar(a[i]);
        const uchar y = b[i] == '\\' ? '/' : uchar(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (n == compared)
        return 0;
    return aSize == bSize ? 0 : (aSize < bSize ? -1 : 1);
}

// The length of the key of the line [start, end) up to its first "=", or -1.
int firstEqualsLength(const QByteArray &data, int start, int end)
{
    const int equals = indexIn(data, '=', start, end);
    return equals > start ? equals - start : -1;
}

// Walks the file line by line as Qt reads it. The bytes before the line
// being read are settled: what is kept of them is in m_out, up to
// m_copiedTo in m_data; m_data itself changes only in place, a byte for a
// byte, so that every line is read once or a few times, never moved.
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
    // What is known of the rest of a group, read once per group.
    struct Ahead
    {
        int generation = -1;
        // The last line of the group each key is on (its start).
        QHash<QByteArray, int> lastLine;
        // The first parts of the keys that have more than one.
        QSet<QByteArray> parents;
    };

    int physicalEnd(int from) const;
    int breakEnd(int end) const;
    int lineOf(int position);
    // The byte `back` places before position in the file as it is kept.
    char keptBefore(int position, int back) const;
    void collectGroups(int from);
    // The position to read on from, after the line from start to `to`
    // (physicalEnd its line end) is judged.
    int judge(int start, int to, bool readsOn, int physical);
    // The position to read on from, or -1 when the line is no two joined.
    int joinedLines(int start, int end);
    int damagedHeader(int start, int end);
    // The one name the program keeps, and the file does not hold, that a
    // name it does not know differs from in a byte (changed, put in or
    // lost); empty when there is none or more.
    QByteArray knownNameNear(const QByteArray &name, bool *ambiguous = nullptr);
    // The names the program keeps, as the file writes them.
    const QList<QByteArray> &knownNames();
    bool looksLikeHeader(const QByteArray &line) const;
    const Ahead &ahead(int from);
    bool keyFollows(int from, const QByteArray &key);
    // Leaves out [start, to) and the line end there; returns where the next line starts.
    int takeOut(int start, int to, const QString &key, const QString &reason);
    // Keeps the bytes up to from, then `with` in place of [from, to).
    void replaceRange(int from, int to, const QByteArray &with);
    void enterGroup(const QByteArray &name);
    void acceptKey(const QByteArray &key);

    QByteArray m_data;
    QList<Finding> *m_findings;
    QByteArray m_out;
    int m_copiedTo = 0;
    // Line ends put in place of a byte (two lines joined), by position.
    std::vector<int> m_putIn;
    int m_countedTo = 0;
    int m_counted = 0;
    QByteArray m_group;
    int m_generation = 0;
    QSet<QByteArray> m_keys;
    QSet<QByteArray> m_keyParents;
    Ahead m_ahead;
    QSet<QByteArray> m_groupsInFile;
    QList<QByteArray> m_known;
    bool m_knownRead = false;
    // Within a group whose header could not be named again: its lines go.
    bool m_nameless = false;
    // The line read now came right after one taken out: it may be the rest
    // of that one, broken in two by a line end.
    bool m_afterDamage = false;
};

int Mender::physicalEnd(int from) const
{
    const char *begin = m_data.constData();
    const char *p = begin + from;
    const char *end = begin + m_data.size();
    while (p < end && *p != '\n' && *p != '\r')
        ++p;
    return int(p - begin);
}

int Mender::breakEnd(int end) const
{
    if (end >= m_data.size() || !isBreak(m_data.at(end)))
        return end;
    if (m_data.at(end) == '\r' && end + 1 < m_data.size() && m_data.at(end + 1) == '\n')
        return end + 2;
    return end + 1;
}

int Mender::lineOf(int position)
{
    if (position < m_countedTo) {
        m_countedTo = 0;
        m_counted = 0;
    }
    // A carriage return and line feed count once.
    for (int i = m_countedTo; i < position; ++i) {
        const char c = m_data.at(i);
        if (c == '\n' || (c == '\r' && (i + 1 >= m_data.size() || m_data.at(i + 1) != '\n')))
            ++m_counted;
    }
    m_countedTo = position;
    const int putIn = int(std::lower_bound(m_putIn.begin(), m_putIn.end(), position) - m_putIn.begin());
    const bool splitPair = position > 0 && position < m_data.size() && m_data.at(position - 1) == '\r'
                           && m_data.at(position) == '\n';
    return 1 + m_counted + (splitPair ? 1 : 0) - putIn;
}

char Mender::keptBefore(int position, int back) const
{
    const int pending = position - m_copiedTo;
    if (back <= pending)
        return m_data.at(position - back);
    const int inOut = m_out.size() - (back - pending);
    return inOut >= 0 ? m_out.at(inOut) : '\0';
}

void Mender::collectGroups(int from)
{
    for (int start = from; start < m_data.size();) {
        const int end = physicalEnd(start);
        QByteArray name;
        if (isSoundHeader(m_data, start, end, &name))
            m_groupsInFile.insert(name);
        start = breakEnd(end);
        if (start == end)
            break;
    }
}

void Mender::enterGroup(const QByteArray &name)
{
    m_group = name;
    m_keys.clear();
    m_keyParents.clear();
    ++m_generation;
    m_nameless = false;
    m_afterDamage = false;
}

void Mender::acceptKey(const QByteArray &key)
{
    m_keys.insert(key);
    const int slash = key.indexOf('\\');
    if (slash > 0)
        m_keyParents.insert(key.left(slash));
}

void Mender::replaceRange(int from, int to, const QByteArray &with)
{
    m_out.append(m_data.constData() + m_copiedTo, from - m_copiedTo);
    m_out.append(with);
    m_copiedTo = to;
}

int Mender::takeOut(int start, int to, const QString &key, const QString &reason)
{
    const int line = lineOf(start);
    m_findings->append({false, line, line, key, reason});
    const int through = breakEnd(to);
    replaceRange(start, through, QByteArray());
    m_afterDamage = true;
    return through;
}

const Mender::Ahead &Mender::ahead(int from)
{
    if (m_ahead.generation == m_generation)
        return m_ahead;
    m_ahead = Ahead();
    m_ahead.generation = m_generation;
    for (int start = breakEnd(physicalEnd(from)); start < m_data.size();) {
        const int end = physicalEnd(start);
        int first = start;
        while (first < end && isBlank(m_data.at(first)))
            ++first;
        if (first < end && m_data.at(first) == '[')
            break;
        const int equals = indexIn(m_data, '=', first, end);
        const int slash = indexIn(m_data, '\\', first, equals < 0 ? end : equals);
        if (equals > first)
            m_ahead.lastLine.insert(trimmed(m_data, first, equals), start);
        if (slash > first) {
            m_ahead.parents.insert(m_data.mid(first, slash - first));
        }
        if (breakEnd(end) == end)
            break;
        start = breakEnd(end);
    }
    return m_ahead;
}

bool Mender::keyFollows(int from, const QByteArray &key)
{
    const Ahead &rest = ahead(from);
    const auto line = rest.lastLine.constFind(key);
    return line != rest.lastLine.cend() && *line > physicalEnd(from);
}

QByteArray Mender::run()
{
    const int begin = m_data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    collectGroups(begin);
    int position = begin;
    Line line;
    while (position < m_data.size()) {
        // Qt never writes a comment: a line that is one only by a ";" before
        // a whole header or entry got that byte from a damage.
        int first = position;
        while (first < m_data.size() && isSpace(m_data.at(first)))
            ++first;
        if (first + 1 < m_data.size() && m_data.at(first) == ';') {
            const int end = physicalEnd(first);
            if (isSoundHeader(m_data, first + 1, end) || isSoundEntry(m_data, first + 1, end)) {
                const int line = lineOf(first);
                m_findings->append({true, line, line, QString(), QStringLiteral("a stray \";\" made it a comment")});
                replaceRange(first, first + 1, QByteArray());
                position = first + 1;
                continue;
            }
        }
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
        if (!readsOn && lineEnd < end) {
            int first = lineEnd;
            while (first < end && isBlank(m_data.at(first)))
                ++first;
            if (first < end) {
                const int resumed = joinedLines(start, end);
                if (resumed >= 0) {
                    position = resumed;
                    continue;
                }
            }
        }
        const int judged = judge(start, readsOn ? end : lineEnd, readsOn, end);
        position = judged < 0 ? next : judged;
    }
    m_out.append(m_data.constData() + m_copiedTo, m_data.size() - m_copiedTo);
    return m_out;
}

int Mender::judge(int start, int to, bool readsOn, int physical)
{
    const bool afterDamage = std::exchange(m_afterDamage, false);
    QByteArray name;
    if (!readsOn && isSoundHeader(m_data, start, to, &name)) {
        bool ambiguous = false;
        const QByteArray known = knownNameNear(name, &ambiguous);
        if (ambiguous) {
            // A name the program never writes, a byte away from more than
            // one it does: its entries are not read under a guess.
            const int line = lineOf(start);
            m_findings->append({false, line, line, QString(), QStringLiteral("a damaged group header")});
            const int after = breakEnd(to);
            replaceRange(start, after, QByteArray());
            enterGroup(name);
            m_nameless = true;
            return after;
        }
        if (!known.isEmpty()) {
            const int line = lineOf(start);
            m_findings->append({true, line, line, QUrl::fromPercentEncoding(known),
                                QStringLiteral("its group header was damaged")});
            replaceRange(start, to, '[' + known + ']');
            m_groupsInFile.insert(known);
            enterGroup(known);
            return to;
        }
        enterGroup(name);
        return -1;
    }
    if (!readsOn && isSoundEntry(m_data, start, to)) {
        const int equals = unquotedEquals(m_data, start, to);
        const QByteArray key = trimmed(m_data, start, equals);
        if (m_nameless)
            return takeOut(start, to, keyName(m_group, key), QStringLiteral("its group header is damaged"));
        if (m_keys.contains(key))
            return takeOut(start, to, keyName(m_group, key), QStringLiteral("its key is in its group once already"));
        // The rest of a line broken in two within its key reads as another
        // key; where that key is written further on, the rest is not it.
        if (afterDamage && keyFollows(start, key))
            return takeOut(start, to, QString(), QStringLiteral("it is the rest of the damaged line before it"));
        const QString reason = SettingsFileCheck::valueDamage(m_data, equals + 1, to);
        if (!reason.isEmpty())
            return takeOut(start, to, keyName(m_group, key), reason);
        acceptKey(key);
        return -1;
    }
    // Damaged: what follows concerns the line up to its own end.
    const int end = physical;
    const int joined = joinedLines(start, end);
    if (joined >= 0)
        return joined;
    const int close = m_data.at(start) == '[' ? indexIn(m_data, ']', start, end) : -1;
    if (close > start && close < end && isSoundName(trimmed(m_data, start + 1, close))) {
        // A header with more on its line: the header stays, the rest goes.
        const QByteArray group = trimmed(m_data, start + 1, close);
        const int equals = unquotedEquals(m_data, close + 1, end);
        const QByteArray key = equals > close + 1 ? trimmed(m_data, close + 1, equals) : QByteArray();
        const int line = lineOf(start);
        m_findings->append({false, line, line, key.isEmpty() ? QString() : keyName(group, key),
                            QStringLiteral("more follows its group header on its line")});
        replaceRange(start, end, m_data.mid(start, close + 1 - start));
        enterGroup(group);
        return end;
    }
    const int header = damagedHeader(start, end);
    if (header >= 0)
        return header;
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
    return takeOut(start, end, key.isEmpty() ? QString() : keyName(m_group, key), reason);
}

// Two lines that a damaged line end joined: the line end became another
// byte (which is the line end again), or it was lost (and is put back).
// Each part must be a whole line as Qt writes one; where several places
// fit, the one that fits the group best is taken. Linear in the line.
int Mender::joinedLines(int start, int end)
{
    if (end - start < 2)
        return -1;
    const char *d = m_data.constData();
    const auto at = [start](int p) { return size_t(p - start); };
    const size_t n = size_t(end - start);
    // Whether the bytes from each place to the end read as a value: bit 0
    // outside quotes, bit 1 inside.
    std::vector<uint8_t> valueFrom(n + 2, 0);
    valueFrom[n] = 1;
    for (int i = end - 1; i >= start; --i) {
        const char c = d[i];
        uint8_t bits = 0;
        for (int q = 0; q < 2; ++q) {
            bool ok;
            if (c == '\\')
                ok = i + 1 < end && !(uchar(d[i + 1]) < 0x20 && d[i + 1] != '\t') && (valueFrom[at(i + 2)] >> q & 1);
            else if (c == '"')
                ok = valueFrom[at(i + 1)] >> (1 - q) & 1;
            else if ((c == '=' && q == 0) || (uchar(c) < 0x20 && c != '\t'))
                ok = false;
            else
                ok = valueFrom[at(i + 1)] >> q & 1;
            bits |= uint8_t(ok ? 1 << q : 0);
        }
        valueFrom[at(i)] = bits;
    }
    // The run of key bytes the places asked about are in, asked in order:
    // where it ends, and the "\" before each place and before its end.
    int prefixP = 0; // "\" in [start, p)
    int runStop = start, slashesAtRunStop = 0;
    const auto runEndFrom = [&](int from, int prefixFrom) {
        if (from >= runStop) {
            if (from >= end || !isKeyByte(d[from]))
                return from;
            runStop = from;
            slashesAtRunStop = prefixFrom;
            while (runStop < end && isKeyByte(d[runStop]))
                slashesAtRunStop += d[runStop++] == '\\' ? 1 : 0;
        }
        return runStop;
    };
    // A header alone from a place to the end: only after the last "[".
    int last = end;
    while (last > start && isBlank(d[last - 1]))
        --last;
    int lastOpen = -1;
    if (last > start && d[last - 1] == ']') {
        for (int i = last - 2; i >= start; --i) {
            if (d[i] == '[' || d[i] == ']') {
                lastOpen = d[i] == '[' ? i : -1;
                break;
            }
        }
    }
    // The end of the key of the second part, when [from, end) is an entry; -1 when not.
    const auto secondKeyEnd = [&](int from, int prefixFrom) {
        if (from >= end || d[from] == '\\')
            return -1;
        const int equals = runEndFrom(from, prefixFrom);
        return equals > from && equals < end && d[equals] == '=' && (valueFrom[at(equals + 1)] & 1) ? equals : -1;
    };
    const auto secondIsLine = [&](int from, int prefixFrom) {
        if (from >= end)
            return false;
        if (d[from] == '[')
            return from == lastOpen && isSoundHeader(m_data, from, end);
        return secondKeyEnd(from, prefixFrom) > 0;
    };
    int close = -1;
    if (d[start] == '[') {
        close = indexIn(m_data, ']', start, end);
        if (close >= end || !isSoundName(trimmed(m_data, start + 1, std::max(close, start + 1))))
            close = -1;
    }
    // An empty line was there before a group header, not the file's start
    // nor another empty line.
    const bool afterEntry = isBreak(keptBefore(start, 1)) && keptBefore(start, 2) != '\0' && !isBreak(keptBefore(start, 2));
    // The key of the next line of the group, when it is one: Qt writes the keys of a group in order.
    QByteArray nextKey;
    {
        const int nextStart = breakEnd(end);
        const int nextEnd = physicalEnd(nextStart);
        const int equals = indexIn(m_data, '=', nextStart, nextEnd);
        if (nextStart > end && equals > nextStart && d[nextStart] != '[')
            nextKey = trimmed(m_data, nextStart, equals);
    }
    const Ahead *rest = nullptr;
    const auto isSibling = [&](int from) {
        if (!rest)
            rest = &ahead(start);
        int length = 0;
        while (length <= 64 && from + length < end && d[from + length] != '=' && d[from + length] != '\\')
            ++length;
        if (length > 64)
            return false;
        const QByteArray part = QByteArray::fromRawData(d + from, length);
        return rest->parents.contains(part) || m_keyParents.contains(part);
    };
    // A byte Qt never writes in a value where it stands: a backslash that
    // starts no escape of Qt's, or a byte it escapes.
    const auto strayInValue = [&](int p) {
        const char c = d[p];
        if (c != '\\')
            return isForeign(c);
        // Qt's escapes; those of the control bytes a bell or a form feed
        // stand for are seldom in a value the program keeps.
        static const QByteArray escapes = "\\\"01234567nrtx?'";
        return p + 1 >= end || !escapes.contains(d[p + 1]);
    };
    int found = -1;
    bool foundInserts = false;
    int foundScore = -1;
    // The first part read as Qt reads an entry, one byte at a time.
    bool inQuotes = false, escaped = false, control = false;
    int equalsSeen = 0, firstEquals = -1, firstKeySlashes = 0;
    bool firstKeySound = false;
    bool blankSinceClose = true;
    // The keys before and after, as long as they are: a key put between
    // them is about as long.
    const int firstKeyLength = close >= 0 ? -1 : firstEqualsLength(m_data, start, end);
    const auto consider = [&](int p, int second, int prefixSecond, bool inserts) {
        const int keyEnd = d[second] == '[' ? -1 : secondKeyEnd(second, prefixSecond);
        int score = 0;
        if (keyEnd > 0) {
            const int length = keyEnd - second;
            // A key the group holds already is no line of its own (after a
            // header, the group is another).
            if (close < 0 && length <= 256) {
                const QByteArray key(d + second, length);
                if (m_keys.contains(key) || keyFollows(start, key))
                    return;
            }
            // Between the first key and the next line's, as Qt writes them.
            const bool afterFirst = close >= 0 || firstEquals < 0
                                    || compareKeys(d + start, firstEquals - start, d + second, length) < 0;
            const bool beforeNext = nextKey.isEmpty()
                                    || compareKeys(d + second, length, nextKey.constData(), nextKey.size()) < 0;
            const bool ordered = afterFirst && beforeNext;
            // A line end lost is believed only where the order says so.
            if (inserts && !ordered)
                return;
            int shortest = INT_MAX, longest = -1;
            for (const int neighbour : {firstKeyLength, nextKey.isEmpty() ? -1 : int(nextKey.size())}) {
                if (neighbour > 0) {
                    shortest = std::min(shortest, neighbour);
                    longest = std::max(longest, neighbour);
                }
            }
            // Where a value ends and a key starts, the kind of byte changes
            // (a number and a name, a small letter and a capital); a value
            // is seldom empty.
            const char before = d[second - 1], first = d[second];
            const bool boundary = !isKeyByte(before) || (std::islower(uchar(before)) && std::isupper(uchar(first)))
                                  || (before >= '0' && before <= '9' && std::isalpha(uchar(first)));
            // The entries of a list: the key after n is n + 1.
            bool firstIsNumber = false, secondIsNumber = false;
            const qlonglong firstNumber = firstEquals > start && firstEquals - start < 10
                                              ? QByteArray(d + start, firstEquals - start).toLongLong(&firstIsNumber)
                                              : 0;
            const qlonglong secondNumber =
                length < 10 ? QByteArray(d + second, length).toLongLong(&secondIsNumber) : 0;
            const bool follows = firstIsNumber && secondIsNumber && secondNumber == firstNumber + 1
                                 && d[second] != '0';
            score += ordered ? 32 : 0;
            score += p > start && (isSibling(second) || follows) ? 16 : 0;
            score += (!inserts || boundary) && !(firstEquals >= 0 && second == firstEquals + 1) ? 8 : 0;
            score += length >= shortest && length <= longest ? 4 : 0;
            score += p > start && firstEquals > start && slashesAtRunStop - prefixSecond == firstKeySlashes ? 1 : 0;
        } else if (inserts) {
            // A header after an entry whose line end was lost.
            score += 32;
        }
        score += !inserts && strayInValue(p) ? 8 : 0;
        // Among equals, a byte in place of the line end before a line end
        // lost; then the first place.
        if (found < 0 || score > foundScore || (score == foundScore && foundInserts && !inserts)) {
            found = p;
            foundInserts = inserts;
            foundScore = score;
        }
    };
    for (int p = start; p < end; ++p) {
        bool firstIsLine = false;
        if (p == start) {
            // A damaged byte where an empty line was, before a group header.
            firstIsLine = true;
        } else if (close >= 0 && p > close) {
            firstIsLine = blankSinceClose;
        } else {
            firstIsLine = equalsSeen == 1 && !inQuotes && !escaped && !control && firstKeySound;
        }
        if (firstIsLine) {
            const int prefixNext = prefixP + (d[p] == '\\' ? 1 : 0);
            if (p == start) {
                if (afterEntry && d[p + 1] == '[' && isSoundHeader(m_data, p + 1, end))
                    consider(p, p + 1, prefixNext, false);
            } else {
                // The line end lost before p.
                if (d[p] != '\\' && secondIsLine(p, prefixP))
                    consider(p, p, prefixP, true);
                // The line end became the byte at p: the second line starts
                // where a run of key bytes starts, or after a backslash.
                if ((!isKeyByte(d[p]) || d[p] == '\\') && secondIsLine(p + 1, prefixNext))
                    consider(p, p + 1, prefixNext, false);
            }
        }
        const char c = d[p];
        if (close >= 0 && p > close && !isBlank(c))
            blankSinceClose = false;
        if (escaped) {
            escaped = false;
            control = control || (uchar(c) < 0x20 && c != '\t');
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == '=' && !inQuotes) {
            if (equalsSeen++ == 0) {
                firstEquals = p;
                firstKeySlashes = prefixP;
                firstKeySound = isSoundKey(m_data, start, firstEquals);
            }
        } else if (uchar(c) < 0x20 && c != '\t') {
            control = true;
        }
        prefixP += c == '\\' ? 1 : 0;
    }
    if (found < 0)
        return -1;
    const int line = lineOf(start);
    m_findings->append({true, line, line, QString(),
                        foundInserts ? QStringLiteral("two lines were joined where a line end was lost")
                                     : QStringLiteral("two lines were joined where a line end was damaged")});
    if (!foundInserts) {
        m_data[found] = '\n';
        m_putIn.insert(std::upper_bound(m_putIn.begin(), m_putIn.end(), found), found);
        return start;
    }
    // The first part is a whole line: judged as one, then the line end put back.
    const int judged = judge(start, found, false, found);
    if (judged < 0)
        replaceRange(found, found, "\n");
    return found;
}

// One byte more than the other: the one left when it is taken out.
bool oneMore(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size() + 1)
        return false;
    int i = 0;
    while (i < b.size() && a.at(i) == b.at(i))
        ++i;
    return std::memcmp(a.constData() + i + 1, b.constData() + i, size_t(b.size() - i)) == 0;
}

bool differsInOneByte(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    int differ = 0;
    for (int i = 0; i < a.size() && differ < 2; ++i)
        differ += a.at(i) != b.at(i) ? 1 : 0;
    return differ == 1;
}

const QList<QByteArray> &Mender::knownNames()
{
    if (!m_knownRead) {
        for (const QString &known : SettingsFileMend::groupNames())
            m_known << SettingsFileMend::escapedName(known);
        m_knownRead = true;
    }
    return m_known;
}

QByteArray Mender::knownNameNear(const QByteArray &name, bool *ambiguous)
{
    QByteArray near;
    if (knownNames().contains(name))
        return near;
    for (const QByteArray &escaped : knownNames()) {
        if (m_groupsInFile.contains(escaped))
            continue;
        if (differsInOneByte(name, escaped) || oneMore(name, escaped) || oneMore(escaped, name)) {
            if (!near.isEmpty()) {
                if (ambiguous)
                    *ambiguous = true;
                return QByteArray();
            }
            near = escaped;
        }
    }
    return near;
}

// A group header by its shape: the name's bytes within brackets, one of
// them or a bracket damaged; not an entry whose first byte became "[".
bool Mender::looksLikeHeader(const QByteArray &line) const
{
    if (line.isEmpty() || !(line.startsWith('[') || line.endsWith(']')))
        return false;
    int foreign = 0;
    for (int i = 1; i + 1 < line.size() && foreign <= 1; ++i)
        foreign += isNameByte(line.at(i)) ? 0 : 1;
    if (foreign > 1)
        return false;
    const int equals = line.indexOf('=');
    return line.endsWith(']') || equals < 0 || equals == line.size() - 1;
}

// A group header that lost a byte, or got one, is named again: by the one
// name the program keeps that it differs from in that byte, or by Qt's own
// reading of a header that lost its closing bracket. Without a name, the
// header and the lines of its group are taken out: read under another
// group they would be taken for settings they are not.
int Mender::damagedHeader(int start, int end)
{
    const QByteArray line = trimmed(m_data, start, end);
    if (!looksLikeHeader(line))
        return -1;
    // A header broken in two by a line end, put in or in place of a byte.
    const int nextStart = breakEnd(end);
    const int nextEnd = physicalEnd(nextStart);
    bool broken = false;
    QByteArray next;
    if (line.startsWith('[') && !line.contains(']') && nextEnd > nextStart && nextEnd - nextStart <= 4096) {
        next = trimmed(m_data, nextStart, nextEnd);
        broken = !next.startsWith('[') && next.endsWith(']') && looksLikeHeader(next)
                 && unquotedEquals(next, 0, next.size()) < 0;
    }

    QSet<QByteArray> candidates;
    for (const QByteArray &name : knownNames()) {
        if (m_groupsInFile.contains(name))
            continue;
        const QByteArray header = '[' + name + ']';
        if (broken) {
            if ((line.size() + 1 + next.size() == header.size() && header.startsWith(line) && header.endsWith(next))
                || line + next == header)
                candidates.insert(name);
        } else if (differsInOneByte(line, header) || oneMore(line, header) || oneMore(header, line)) {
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
        replaceRange(start, through, '[' + name + ']');
        m_groupsInFile.insert(name);
        enterGroup(name);
        return through;
    }
    m_findings->append({false, line1, lastLine, QString(), QStringLiteral("a damaged group header")});
    const QByteArray shown = line.startsWith('[') ? line.mid(1, line.indexOf(']') > 0 ? line.indexOf(']') - 1 : -1)
                                                  : line.left(line.size() - 1);
    const int after = breakEnd(through);
    replaceRange(start, after, QByteArray());
    enterGroup(shown);
    m_nameless = true;
    return after;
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
