#include "dxf/DxfLineStream.h"

#include <cstring>
#include <limits>

namespace {

bool space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// The group codes whose values are numbers, as the format defines them.
enum class ValueKind { Text, Real, Whole };

ValueKind kindOf(int code)
{
    if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
        (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059))
        return ValueKind::Real;
    if ((code >= 60 && code <= 99) || (code >= 160 && code <= 179) || (code >= 270 && code <= 299) ||
        (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 420 && code <= 429) ||
        (code >= 440 && code <= 459) || (code >= 1060 && code <= 1071))
        return ValueKind::Whole;
    return ValueKind::Text;
}

// Digits with an optional sign and nothing else; the number read into *value.
bool wholeNumber(const char *text, int length, long *value)
{
    int i = 0;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i == length)
        return false;
    long number = 0;
    for (; i < length; ++i) {
        if (!digit(text[i]))
            return false;
        if (number < 100000000)
            number = number * 10 + (text[i] - '0');
    }
    *value = negative ? -number : number;
    return true;
}

// A decimal number as C and other readers take it whole: sign, digits with
// one point, an exponent. Not-a-number and infinity are numbers too: the
// entity that holds one is told as one that cannot be drawn.
bool realNumber(const char *text, int length)
{
    int i = 0;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        ++i;
    int digits = 0;
    for (; i < length && digit(text[i]); ++i)
        ++digits;
    if (i < length && text[i] == '.') {
        for (++i; i < length && digit(text[i]); ++i)
            ++digits;
    }
    if (digits == 0) {
        QByteArray word = QByteArray(text + i, length - i).toLower();
        return word == "nan" || word == "inf" || word == "infinity";
    }
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < length && (text[i] == '-' || text[i] == '+'))
            ++i;
        int exponent = 0;
        for (; i < length && digit(text[i]); ++i)
            ++exponent;
        if (exponent == 0)
            return false;
    }
    return i == length;
}

} // namespace

DxfLineStream::DxfLineStream(const QString &path, qint64 end, Progress progress, GroupObserver observer)
    : m_file(path), m_end(end), m_progress(std::move(progress)), m_lookAhead(path), m_observer(std::move(observer))
{
    m_file.open(QIODevice::ReadOnly);
    m_raw.resize(1 << 16);
    // A line is handed on when it ends: a block's output holds the line begun
    // in the block before (its kept part) and the line end of each line.
    m_out.resize((1 << 16) + lineLimit + 2);
    m_line.resize(lineLimit);
}

QByteArray DxfLineStream::digest() const
{
    return m_hash.result();
}

void DxfLineStream::setFault(Fault fault, const char *text, int length)
{
    m_fault = fault;
    m_faultLine = m_lineNumber;
    m_faultText = QByteArray(text, qMin(length, observedLength));
}

bool DxfLineStream::refill()
{
    if (!m_file.isOpen() || m_cancelled || m_finished || m_fault != Fault::None)
        return false;
    const qint64 end = m_end >= 0 ? qMin(m_end, m_file.size()) : m_file.size();
    for (;;) {
        const qint64 blockStart = m_file.pos();
        const qint64 wanted = qMin<qint64>(qint64(m_raw.size()), end - blockStart);
        const qint64 n = wanted > 0 ? m_file.read(m_raw.data(), wanted) : 0;
        if (n > 0) {
            m_hash.addData(m_raw.data(), int(n));
            m_bytesRead += n;
        }
        char *out = m_out.data();
        if (n <= 0) {
            // The last line may lack its line end.
            m_finished = true;
            if (m_lineLength == 0)
                return false;
            m_rawNext = m_rawStop = nullptr;
            out = emitLine(out);
            m_lineLength = 0;
            setg(m_out.data(), m_out.data(), out);
            return true;
        }
        const char *p = m_raw.data();
        const char *const stop = p + n;
        while (p < stop) {
            const char *newline = static_cast<const char *>(std::memchr(p, '\n', size_t(stop - p)));
            const qint64 length = (newline ? newline : stop) - p;
            if (m_lineLength == 0)
                m_lineStart = blockStart + (p - m_raw.data());
            // A text's line is kept whole beside dxflib's cut copy: no value is cut.
            const bool wholeText = m_inText && !m_codeLine && (m_code == 1 || m_code == 3);
            if (wholeText)
                m_wholeLine.append(p, int(length));
            const qint64 kept = qBound<qint64>(0, lineLimit - m_lineLength, length);
            if (kept < length && m_lineLength <= lineLimit && !wholeText)
                ++m_cutLines;
            if (kept > 0) {
                std::memcpy(m_line.data() + m_lineUsed, p, size_t(kept));
                m_lineUsed += int(kept);
            }
            m_lineLength += length;
            if (!newline)
                break;
            m_rawNext = newline + 1;
            m_rawStop = stop;
            out = emitLine(out);
            m_lineLength = 0;
            p = newline + 1;
            if (m_fault != Fault::None) {
                // What is before the broken line still goes to dxflib; nothing from it on.
                m_finished = true;
                break;
            }
        }
        if (m_progress && !m_progress(m_file.pos(), m_file.size())) {
            m_cancelled = true;
            return false;
        }
        if (out != m_out.data()) {
            setg(m_out.data(), m_out.data(), out);
            return true;
        }
        if (m_finished)
            return false;
    }
}

char *DxfLineStream::emitLine(char *out)
{
    m_replacement.clear();
    endLine();
    if (m_fault != Fault::None) {
        // The broken line is not handed on: dxflib would read "2147483647C40" as a count.
        m_lineUsed = 0;
        return out;
    }
    if (m_replacement.isEmpty()) {
        std::memcpy(out, m_line.data(), size_t(m_lineUsed));
        out += m_lineUsed;
    } else {
        std::memcpy(out, m_replacement.constData(), size_t(m_replacement.size()));
        out += m_replacement.size();
    }
    m_lineUsed = 0;
    *out++ = '\n';
    return out;
}

namespace {

// The slot in the look-ahead of a counted value's group code, or -1.
int aheadSlot(int code)
{
    return code == 10 ? 0 : code == 11 ? 1 : code == 40 ? 2 : -1;
}

// A whole number without bound (saturated), for a count's value.
qint64 countValue(const char *text, int length)
{
    int i = 0;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    qint64 number = 0;
    for (; i < length; ++i)
        number = qMin<qint64>(number * 10 + (text[i] - '0'), qint64(1) << 40);
    return negative ? -number : number;
}

} // namespace

void DxfLineStream::countAhead()
{
    for (qint64 &n : m_ahead)
        n = 0;
    bool codeLine = true;
    int code = -1;
    QByteArray pending; // a line that runs past the bytes at hand: its first bytes
    // Counts the groups in [p, stop); true once the entity has ended.
    const auto scan = [&](const char *p, const char *const stop, bool last) {
        while (p < stop) {
            const char *newline = static_cast<const char *>(std::memchr(p, '\n', size_t(stop - p)));
            const char *const lineEnd = newline ? newline : stop;
            const int wanted = codeLine ? lineLimit - pending.size() : 0;
            if (wanted > 0)
                pending.append(p, int(qMin<qint64>(lineEnd - p, wanted)));
            if (!newline && !last)
                return false;
            if (codeLine) {
                const char *text = pending.constData();
                int length = pending.size();
                while (length > 0 && space(*text)) {
                    ++text;
                    --length;
                }
                while (length > 0 && space(text[length - 1]))
                    --length;
                long value = 0;
                // The entity ends at the next group 0; a broken pair ends the reading there.
                if (!wholeNumber(text, length, &value) || value == 0)
                    return true;
                code = int(value);
            } else {
                const int slot = aheadSlot(code);
                if (slot >= 0)
                    ++m_ahead[slot];
            }
            codeLine = !codeLine;
            pending.clear();
            p = newline ? newline + 1 : stop;
        }
        return last;
    };
    qint64 at = m_file.pos();
    const qint64 end = m_end >= 0 ? qMin(m_end, m_file.size()) : m_file.size();
    // The rest of the block at hand first: most entities end in it.
    if (scan(m_rawNext, m_rawStop, m_finished || at >= end))
        return;
    if (!m_lookAhead.isOpen() && !m_lookAhead.open(QIODevice::ReadOnly))
        return;
    if (!m_lookAhead.seek(at))
        return;
    m_aheadBlock.resize(m_raw.size());
    while (at < end) {
        const qint64 n = m_lookAhead.read(m_aheadBlock.data(), qMin<qint64>(qint64(m_aheadBlock.size()), end - at));
        if (n <= 0)
            return;
        at += n;
        if (scan(m_aheadBlock.data(), m_aheadBlock.data() + n, at >= end))
            return;
    }
}

void DxfLineStream::limitCount(int itemCode, const char *text, int length)
{
    const qint64 declared = countValue(text, length);
    if (declared <= 0)
        return;
    const int slot = aheadSlot(itemCode);
    if (m_ahead[slot] < 0)
        countAhead();
    if (declared <= m_ahead[slot])
        return;
    m_replacement = QByteArray::number(m_ahead[slot]);
    ++m_cutCounts;
}

void DxfLineStream::endLine()
{
    ++m_lineNumber;
    const char *text = m_line.data();
    int length = m_lineUsed;
    // A byte-order mark before the first code.
    if (m_firstLine && length >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) {
        text += 3;
        length -= 3;
    }
    m_firstLine = false;
    while (length > 0 && space(*text)) {
        ++text;
        --length;
    }
    while (length > 0 && space(text[length - 1]))
        --length;
    if (m_codeLine) {
        long code = 0;
        if (!wholeNumber(text, length, &code) || code < -5 || code > 1071) {
            setFault(Fault::NotACode, text, length);
            return;
        }
        m_code = int(code);
        m_groupStart = m_lineStart;
    } else {
        const ValueKind kind = kindOf(m_code);
        long whole = 0;
        if (kind == ValueKind::Real && !realNumber(text, length)) {
            setFault(Fault::NotANumber, text, length);
            return;
        }
        if (kind == ValueKind::Whole && !wholeNumber(text, length, &whole)) {
            setFault(Fault::NotAWholeNumber, text, length);
            return;
        }
        // Codes 160 to 169 hold 64-bit numbers, which dxflib does not read.
        if (kind == ValueKind::Whole && (m_code < 160 || m_code > 169)) {
            // dxflib keeps the low 32 bits of a larger number: 4294967301 would be 5.
            const qint64 value = countValue(text, length);
            if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
                m_replacement = QByteArray::number(value > 0 ? std::numeric_limits<int>::max()
                                                             : std::numeric_limits<int>::min());
                text = m_replacement.constData();
                length = m_replacement.size();
                ++m_boundedNumbers;
            }
        }
        if (m_code == 0) {
            const QByteArray kind = QByteArray::fromRawData(text, length);
            m_inText = kind == "MTEXT";
            m_counted = kind == "LWPOLYLINE" ? 1 : kind == "SPLINE" ? 2 : kind == "LEADER" ? 3 : 0;
            for (qint64 &n : m_ahead)
                n = -1;
        } else if (m_counted != 0) {
            const int slot = aheadSlot(m_code);
            if (slot >= 0 && m_ahead[slot] > 0)
                --m_ahead[slot];
            if (m_counted == 1 && m_code == 90)
                limitCount(10, text, length);
            else if (m_counted == 2 && m_code == 72)
                limitCount(40, text, length);
            else if (m_counted == 2 && m_code == 73)
                limitCount(10, text, length);
            else if (m_counted == 2 && m_code == 74)
                limitCount(11, text, length);
            else if (m_counted == 3 && m_code == 76)
                limitCount(10, text, length);
        }
        if (m_observer) {
            const bool kept = m_inText && (m_code == 1 || m_code == 3);
            const char *line = kept ? m_wholeLine.constData() : m_line.data();
            int whole = kept ? m_wholeLine.size() : m_lineUsed;
            if (whole > 0 && line[whole - 1] == '\r')
                --whole;
            m_observer(Group{m_code, text, qMin(length, observedLength), line, whole, m_groupStart, m_lineStart});
        }
        m_wholeLine.clear();
    }
    m_codeLine = !m_codeLine;
}

DxfLineStream::int_type DxfLineStream::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    if (!refill())
        return traits_type::eof();
    return traits_type::to_int_type(*gptr());
}

DxfLineStream::pos_type DxfLineStream::seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which)
{
    // Only the rewind to the start that dxflib asks for.
    if (dir == std::ios_base::beg)
        return seekpos(pos_type(off), which);
    if (dir == std::ios_base::cur && off == 0 && m_file.pos() == 0 && gptr() == egptr())
        return pos_type(0);
    return pos_type(off_type(-1));
}

DxfLineStream::pos_type DxfLineStream::seekpos(pos_type pos, std::ios_base::openmode)
{
    // Once groups were handed on, a rewind would hand them on twice.
    if (off_type(pos) != 0 || !m_file.isOpen() || m_file.pos() > 0 || !m_file.seek(0))
        return pos_type(off_type(-1));
    m_lineLength = 0;
    m_codeLine = true;
    m_firstLine = true;
    m_lineUsed = 0;
    m_lineNumber = 0;
    m_finished = false;
    m_counted = 0;
    m_inText = false;
    m_wholeLine.clear();
    for (qint64 &n : m_ahead)
        n = -1;
    setg(nullptr, nullptr, nullptr);
    return pos_type(0);
}
