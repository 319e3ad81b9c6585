#include "dxf/DxfLineStream.h"

#include <cstring>

namespace {

bool space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The group code as dxflib reads it: leading digits, 0 when there are none.
int codeOf(const char *text, int length)
{
    int i = 0;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long code = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9' && code < 100000; ++i)
        code = code * 10 + (text[i] - '0');
    return int(negative ? -code : code);
}

} // namespace

DxfLineStream::DxfLineStream(const QString &path, Progress progress, GroupObserver observer)
    : m_file(path), m_progress(std::move(progress)), m_observer(std::move(observer))
{
    m_file.open(QIODevice::ReadOnly);
    m_raw.resize(1 << 16);
    m_out.resize(1 << 16);
}

bool DxfLineStream::refill()
{
    if (!m_file.isOpen() || m_cancelled)
        return false;
    for (;;) {
        const qint64 n = m_file.read(m_raw.data(), qint64(m_raw.size()));
        if (n <= 0)
            return false;
        // Cut lines only get shorter: the output fits in a block.
        char *out = m_out.data();
        const char *p = m_raw.data();
        const char *const end = p + n;
        while (p < end) {
            const char *newline = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            const qint64 length = (newline ? newline : end) - p;
            const qint64 kept = qBound<qint64>(0, lineLimit - m_lineLength, length);
            if (kept < length && m_lineLength <= lineLimit)
                ++m_cutLines;
            std::memcpy(out, p, size_t(kept));
            out += kept;
            if (m_observer && m_lineUsed < observedLength) {
                const int taken = int(qMin<qint64>(kept, observedLength - m_lineUsed));
                std::memcpy(m_line + m_lineUsed, p, size_t(taken));
                m_lineUsed += taken;
            }
            m_lineLength += length;
            if (!newline)
                break;
            *out++ = '\n';
            if (m_observer)
                endLine();
            m_lineLength = 0;
            p = newline + 1;
        }
        if (m_progress && !m_progress(m_file.pos(), m_file.size())) {
            m_cancelled = true;
            return false;
        }
        if (out != m_out.data()) {
            setg(m_out.data(), m_out.data(), out);
            return true;
        }
    }
}

void DxfLineStream::endLine()
{
    const char *text = m_line;
    int length = m_lineUsed;
    m_lineUsed = 0;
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
    if (m_codeLine)
        m_code = codeOf(text, length);
    else
        m_observer(m_code, text, length);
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
    if (off_type(pos) != 0 || !m_file.isOpen() || (m_observer && m_file.pos() > 0) || !m_file.seek(0))
        return pos_type(off_type(-1));
    m_lineLength = 0;
    m_codeLine = true;
    m_firstLine = true;
    m_lineUsed = 0;
    setg(nullptr, nullptr, nullptr);
    return pos_type(0);
}
