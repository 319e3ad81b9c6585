/*
 * Formats a pair of 16-bit remap tables as OpenCV's XML text and passes it to a FileSaver in large
 * blocks. Each value is looked up as ready-made text in a table of 65536 entries, copied into one
 * buffer and wrapped where OpenCV would wrap it. Ask handles before write, which picks the element
 * type from the matrix and does not check the pair again. A failed block ends the writing but not
 * the formatting, and finish reports it.
 */
#include "imaging/UndistortionMapText.h"

#include "platform/FileSaver.h"

#include <QFileInfo>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {
// OpenCV's layout of a sequence of values: a line starts with the data's
// indent, values are parted by one space, and a value that would end past
// the wrap margin starts the next line.
constexpr int wrapMargin = 71;
constexpr int dataIndent = 4;
// The most one value adds: a line break, the indent and "-32768".
constexpr std::size_t valueBytes = 1 + dataIndent + 6;
constexpr std::size_t blockBytes = std::size_t(1) << 20;

struct Number
{
    // Holds the longest text, the six characters of "-32768"; there is no terminator to rely on,
    // so length tells how many bytes count.
    char text[7];
    std::uint8_t length;
};

// The text of every 16-bit value, as OpenCV's integer formatting gives it.
std::vector<Number> numberTable(bool isSigned)
{
    std::vector<Number> table(65536);
    for (int i = 0; i < 65536; ++i) {
        // The index is the value's bit pattern, so negative values need no offset: entry 65535
        // holds "-1" and entry 32768 holds "-32768".
        const int value = isSigned ? int(std::int16_t(std::uint16_t(i))) : i;
        Number &n = table[std::size_t(i)];
        std::memset(n.text, 0, sizeof n.text);
        n.length = std::uint8_t(std::to_chars(n.text, n.text + sizeof n.text, value).ptr - n.text);
    }
    return table;
}

const std::vector<Number> &signedNumbers()
{
    static const std::vector<Number> table = numberTable(true);
    return table;
}

const std::vector<Number> &unsignedNumbers()
{
    static const std::vector<Number> table = numberTable(false);
    return table;
}

class TextWriter
{
public:
    explicit TextWriter(FileSaver &file) : m_file(file), m_buffer(blockBytes) {}

    void text(const std::string &s)
    {
        room(s.size());
        std::memcpy(m_buffer.data() + m_used, s.data(), s.size());
        m_used += s.size();
    }

    // The values of one matrix, row by row, after its "<data>" tag.
    template <typename T>
    void values(const cv::Mat &m, const std::vector<Number> &numbers)
    {
        text("\n" + std::string(dataIndent, ' '));
        int column = dataIndent;
        const int count = m.cols * m.channels();
        bool first = true;
        for (int r = 0; r < m.rows; ++r) {
            // Reserves the worst case for the whole row, so the loop below needs no bounds checks:
            // 1920 two-channel columns are 3840 values, or 42240 bytes. It must come before out is
            // taken, because room may empty or reallocate the buffer.
            room(std::size_t(count) * valueBytes);
            const T *row = m.ptr<T>(r);
            char *out = m_buffer.data() + m_used;
            for (int c = 0; c < count; ++c) {
                const Number &n = numbers[std::uint16_t(row[c])];
                if (first) {
                    first = false;
                } else if (column + n.length > wrapMargin) {
                    // The test leaves the parting space out: at column 68 a three-digit value
                    // stays and ends the line at 72, while a four-digit one comes here.
                    std::memcpy(out, "\n    ", 1 + dataIndent);
                    out += 1 + dataIndent;
                    column = dataIndent;
                } else {
                    *out++ = ' ';
                    ++column;
                }
                // Copies a fixed seven bytes, which is cheaper than a variable length; the next
                // value overwrites the surplus, and the spare Number in room covers it at the
                // buffer's end.
                std::memcpy(out, n.text, sizeof n.text);
                out += n.length;
                column += n.length;
            }
            m_used = std::size_t(out - m_buffer.data());
        }
    }

    bool finish()
    {
        drain();
        return m_ok;
    }

private:
    void room(std::size_t bytes)
    {
        if (m_used + bytes + sizeof(Number) > m_buffer.size()) {
            drain();
            // A single request larger than the buffer grows it. Nothing has to be preserved, since
            // drain has just emptied it.
            if (bytes + sizeof(Number) > m_buffer.size())
                m_buffer.resize(bytes + sizeof(Number));
        }
    }

    void drain()
    {
        // After a failure the text is dropped, yet the buffer is still emptied, so callers can go
        // on without testing each step.
        if (m_ok && m_used > 0)
            m_ok = m_file.write(m_buffer.data(), qint64(m_used));
        m_used = 0;
    }

    FileSaver &m_file;
    std::vector<char> m_buffer;
    std::size_t m_used = 0;
    bool m_ok = true;
};

void writeMatrix(TextWriter &w, const char *name, const cv::Mat &m)
{
    const std::string tag(name);
    // "2s" stands for two signed shorts per element and "w" for one unsigned short; the tag must
    // agree with the element type read below.
    const bool fixed = m.type() == CV_16SC2;
    w.text("<" + tag + " type_id=\"opencv-matrix\">\n  <rows>" + std::to_string(m.rows) + "</rows>\n  <cols>"
           + std::to_string(m.cols) + "</cols>\n  <dt>" + (fixed ? "\"2s\"" : "w") + "</dt>\n  <data>");
    if (fixed)
        w.values<std::int16_t>(m, signedNumbers());
    else
        w.values<std::uint16_t>(m, unsignedNumbers());
    w.text("</data></" + tag + ">\n");
}
} // namespace

bool UndistortionMapText::handles(const QString &path, const cv::Mat &map1, const cv::Mat &map2)
{
    return QFileInfo(path).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0 && map1.dims == 2
           && map1.type() == CV_16SC2 && !map1.empty() && map2.dims == 2 && map2.type() == CV_16UC1
           && map2.size() == map1.size();
}

bool UndistortionMapText::write(FileSaver &file, const cv::Mat &map1, const cv::Mat &map2, const int *enable)
{
    TextWriter w(file);
    w.text("<?xml version=\"1.0\"?>\n<opencv_storage>\n");
    // A null pointer leaves the tag out, while a pointer to 0 writes it with the value 0.
    if (enable)
        w.text("<enable>" + std::to_string(*enable) + "</enable>\n");
    writeMatrix(w, "map1", map1);
    writeMatrix(w, "map2", map2);
    w.text("</opencv_storage>\n");
    return w.finish();
}
