#include "dxf/DxfLineStream.h"

DxfLineStream::DxfLineStream(const QString &path, Progress progress, GroupObserver observer)
    : m_file(path), m_progress(std::move(progress)), m_observer(std::move(observer))
{
    m_file.open(QIODevice::ReadOnly);
    m_raw.resize(1 << 16);
    m_out.reserve(1 << 16);
}

bool DxfLineStream::refill()
{
    if (!m_file.isOpen() || m_cancelled)
        return false;
    for (;;) {
        const qint64 n = m_file.read(m_raw.data(), qint64(m_raw.size()));
        if (n <= 0)
            return false;
        m_out.clear();
        for (qint64 i = 0; i < n; ++i) {
            const char c = m_raw[size_t(i)];
            if (c == '\n') {
                m_lineLength = 0;
                if (m_observer)
                    endLine();
            } else if (++m_lineLength > lineLimit) {
                if (m_lineLength == lineLimit + 1)
                    ++m_cutLines;
                continue;
            }
            m_out.push_back(c);
            if (m_observer && c != '\n' && m_line.size() < 64)
                m_line.append(c);
        }
        if (m_progress && !m_progress(m_file.pos(), m_file.size())) {
            m_cancelled = true;
            return false;
        }
        if (!m_out.empty()) {
            setg(m_out.data(), m_out.data(), m_out.data() + m_out.size());
            return true;
        }
    }
}

void DxfLineStream::endLine()
{
    const QByteArray line = m_line.trimmed();
    m_line.clear();
    if (m_codeLine) {
        bool number = false;
        m_code = line.toInt(&number);
        if (!number)
            m_code = -1;
    } else if (m_code == 0 || m_code == 2) {
        m_observer(m_code, line);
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
    if (off_type(pos) != 0 || !m_file.isOpen() || !m_file.seek(0))
        return pos_type(off_type(-1));
    m_lineLength = 0;
    m_codeLine = true;
    m_line.clear();
    setg(nullptr, nullptr, nullptr);
    return pos_type(0);
}
