#include "formats/AviFile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace {

// The size an encoder writes first and fills in when the chunk is done.
constexpr quint32 placeholderSize = 0xffffffffu;

struct Chunk
{
    QByteArray id;
    quint32 size = 0;
    QByteArray listType; // of a RIFF or LIST chunk
    qint64 start = 0;    // of the chunk's data
};

// Chunk headers read one at a time: unbuffered, as a file of gigabytes has
// a header every few hundred kilobytes and nothing else is read.
class ChunkReader
{
public:
    explicit ChunkReader(QFile &file)
        : m_file(file)
        , m_length(file.size())
    {
    }

    qint64 length() const { return m_length; }

    // False when no whole header lies there.
    bool read(qint64 at, Chunk *chunk)
    {
        if (at + 8 > m_length || !m_file.seek(at))
            return false;
        const QByteArray head = m_file.read(12);
        if (head.size() < 8)
            return false;
        chunk->id = head.left(4);
        chunk->size = qFromLittleEndian<quint32>(head.constData() + 4);
        const bool list = chunk->id == "RIFF" || chunk->id == "LIST";
        if (list && head.size() < 12)
            return false;
        chunk->listType = list ? head.mid(8, 4) : QByteArray();
        chunk->start = at + 8;
        return true;
    }

    // Where the chunk's data ends as far as the file goes: a placeholder
    // size, or one past the end, stops at the end of the file.
    qint64 end(const Chunk &chunk) const
    {
        return chunk.size == placeholderSize ? m_length : std::min(chunk.start + chunk.size, m_length);
    }
    bool whole(const Chunk &chunk) const
    {
        return chunk.size != placeholderSize && chunk.start + chunk.size <= m_length;
    }
    static qint64 next(const Chunk &chunk) { return chunk.start + chunk.size + (chunk.size & 1); }

    bool word(qint64 at, quint32 *value)
    {
        if (!m_file.seek(at))
            return false;
        const QByteArray bytes = m_file.read(4);
        if (bytes.size() < 4)
            return false;
        *value = qFromLittleEndian<quint32>(bytes.constData());
        return true;
    }

private:
    QFile &m_file;
    qint64 m_length;
};

// "00dc", "01db": a frame of a video stream, compressed or not.
bool isFrame(const QByteArray &id)
{
    return id.size() == 4 && std::isdigit(uchar(id[0])) && std::isdigit(uchar(id[1]))
           && (id.endsWith("dc") || id.endsWith("db"));
}

struct Walk
{
    int parts = 0;
    bool cut = false;
    bool hasFrames = false;
    bool hasIndex = false;
    qint64 mainFrames = -1;   // the main header's count: the first part's alone in an OpenDML file
    qint64 odmlFrames = -1;   // the whole file's, in the OpenDML header
    int storedFrames = 0;
    qint64 mainHeaderAt = -1; // the data of "avih"
    qint64 videoHeaderAt = -1; // the data of the video stream's "strh"
};

// The header list of the first part: the main header, the streams' lists
// and, once the file grew beyond its first part, the OpenDML list.
void readHeaders(ChunkReader &reader, const Chunk &headers, Walk &walk)
{
    const qint64 end = reader.end(headers);
    for (qint64 at = headers.start + 4; at < end;) {
        Chunk chunk;
        if (!reader.read(at, &chunk))
            return;
        quint32 value = 0;
        if (chunk.id == "avih" && chunk.size >= 20) {
            walk.mainHeaderAt = chunk.start;
            if (reader.word(chunk.start + 16, &value))
                walk.mainFrames = value;
        } else if (chunk.listType == "strl") {
            Chunk streamHeader;
            if (walk.videoHeaderAt < 0 && reader.read(chunk.start + 4, &streamHeader) && streamHeader.id == "strh"
                && streamHeader.size >= 28 && reader.word(streamHeader.start, &value)
                && value == qFromLittleEndian<quint32>("vids"))
                walk.videoHeaderAt = streamHeader.start;
        } else if (chunk.listType == "odml") {
            Chunk dmlh;
            if (reader.read(chunk.start + 4, &dmlh) && dmlh.id == "dmlh" && dmlh.size >= 4
                && reader.word(dmlh.start, &value))
                walk.odmlFrames = value;
        }
        at = ChunkReader::next(chunk);
    }
}

// Counts the whole frames of a frame list; a chunk that runs past the list
// or the file marks the file cut there. A "rec " list is read through, as
// players read it: no call a list, however deep a damaged file nests them.
void countFrames(ChunkReader &reader, qint64 from, qint64 to, Walk &walk)
{
    for (qint64 at = from; at < to;) {
        Chunk chunk;
        if (!reader.read(at, &chunk) || chunk.start + chunk.size > to || !reader.whole(chunk)) {
            walk.cut = true;
            return;
        }
        if (isFrame(chunk.id))
            ++walk.storedFrames;
        at = chunk.listType == "rec " ? chunk.start + 4 : ChunkReader::next(chunk);
    }
}

// The file as a run of RIFF parts, the first an "AVI ", each further one an
// "AVIX" with frames only.
Walk walkFile(ChunkReader &reader)
{
    Walk walk;
    for (qint64 at = 0; at < reader.length(); ++walk.parts) {
        Chunk part;
        if (!reader.read(at, &part) || part.id != "RIFF" || part.listType != (walk.parts == 0 ? "AVI " : "AVIX")) {
            walk.cut = true;
            return walk;
        }
        const qint64 end = reader.end(part);
        for (qint64 inner = part.start + 4; inner < end;) {
            Chunk chunk;
            if (!reader.read(inner, &chunk)) {
                walk.cut = true;
                break;
            }
            if (chunk.listType == "movi") {
                walk.hasFrames = true;
                countFrames(reader, chunk.start + 4, reader.end(chunk), walk);
            } else if (chunk.listType == "hdrl" && walk.parts == 0) {
                readHeaders(reader, chunk, walk);
            } else if (chunk.id == "idx1" && walk.parts == 0) {
                walk.hasIndex = reader.whole(chunk);
            }
            if (!reader.whole(chunk) || chunk.start + chunk.size > end)
                walk.cut = true;
            if (walk.cut)
                return walk;
            inner = ChunkReader::next(chunk);
        }
        if (!reader.whole(part)) {
            walk.cut = true;
            return walk;
        }
        at = ChunkReader::next(part);
    }
    return walk;
}

} // namespace

AviFile::Facts AviFile::inspect(const QString &path)
{
    Facts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        facts.problem = file.errorString();
        return facts;
    }
    ChunkReader reader(file);
    const Walk walk = walkFile(reader);
    facts.storedFrames = walk.storedFrames;
    if (walk.cut) {
        facts.problem = tr("the file was not written to its end");
        return facts;
    }
    // A file of several parts is finished once its OpenDML header holds the
    // total: the encoder writes it last, with the parts' own indexes.
    if (!walk.hasFrames || !walk.hasIndex || (walk.parts > 1 && walk.odmlFrames < 0)) {
        facts.problem = tr("the file has no index");
        return facts;
    }
    const qint64 declared = walk.odmlFrames >= 0 ? walk.odmlFrames : walk.mainFrames;
    facts.frames = int(std::min<qint64>(std::max<qint64>(declared, 0), std::numeric_limits<int>::max()));
    if (declared != walk.storedFrames) {
        facts.problem = tr("the file holds %1 of the %2 frames it declares").arg(walk.storedFrames).arg(declared);
        return facts;
    }
    facts.finished = true;
    return facts;
}

bool AviFile::setFrameRate(const QString &path, quint32 rate, quint32 scale, QString *error)
{
    QFile file(path);
    if (rate == 0 || scale == 0) {
        *error = QStringLiteral("no frame rate");
        return false;
    }
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    ChunkReader reader(file);
    Walk walk;
    Chunk part;
    Chunk headers;
    if (reader.read(0, &part) && part.id == "RIFF" && reader.read(part.start + 4, &headers)
        && headers.listType == "hdrl")
        readHeaders(reader, headers, walk);
    if (walk.mainHeaderAt < 0 || walk.videoHeaderAt < 0) {
        *error = QStringLiteral("the file has no video stream header");
        return false;
    }
    const auto put = [&file](qint64 at, quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        return file.seek(at) && file.write(bytes, 4) == 4;
    };
    // Microseconds a frame in the main header; scale and rate in the
    // stream's header, after its type, handler, flags, priority and
    // language, and initial frames.
    const auto microseconds = quint32(std::lround(1e6 * double(scale) / double(rate)));
    if (!put(walk.mainHeaderAt, microseconds) || !put(walk.videoHeaderAt + 20, scale)
        || !put(walk.videoHeaderAt + 24, rate)) {
        *error = file.errorString();
        return false;
    }
    return true;
}
