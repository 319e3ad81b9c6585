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
    // As if the file ended at length.
    ChunkReader(QFile &file, qint64 length)
        : m_file(file)
        , m_length(std::min(length, file.size()))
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

namespace {

// The writer's key-frame flag in "idx1", and the flag in an "ix" index of
// chunks that says a chunk is not one.
constexpr quint32 idx1KeyFrame = 0x10;
constexpr quint32 ixNotKeyFrame = 0x80000000u;

struct Entry
{
    QByteArray id;
    qint64 at = 0; // of the chunk's header
    quint32 size = 0;
    bool key = false;
};

// A RIFF part and the frames of its frame list, as far as they are whole.
struct Part
{
    qint64 at = 0;       // of "RIFF"
    qint64 moviAt = -1;  // of the movi list's "LIST"
    QVector<Entry> entries;
    qint64 framesEnd = 0; // past the last whole frame, its padding included
};

// An MPEG-4 frame is a key frame when its first picture (VOP, start code
// 00 00 01 B6) is intra coded; a frame of another kind is taken as one.
bool isKeyFrame(const QByteArray &head)
{
    const int at = head.indexOf(QByteArray("\x00\x00\x01\xb6", 4));
    if (at < 0)
        return head.indexOf(QByteArray("\x00\x00\x01", 3)) < 0 && !head.isEmpty();
    return at + 4 < head.size() && (uchar(head[at + 4]) >> 6) == 0;
}

bool plausibleId(const QByteArray &id)
{
    return id.size() == 4 && std::all_of(id.begin(), id.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

class Mender
{
public:
    explicit Mender(QFile &file)
        : m_file(file)
    {
    }

    bool put32(qint64 at, quint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        return m_file.seek(at) && m_file.write(bytes, 4) == 4;
    }
    bool append(const QByteArray &bytes) { return m_file.seek(m_file.size()) && m_file.write(bytes) == bytes.size(); }
    static void add32(QByteArray &bytes, quint32 value)
    {
        char b[4];
        qToLittleEndian(value, b);
        bytes.append(b, 4);
    }
    static void add16(QByteArray &bytes, quint16 value)
    {
        char b[2];
        qToLittleEndian(value, b);
        bytes.append(b, 2);
    }

private:
    QFile &m_file;
};

} // namespace

AviFile::Mended AviFile::mend(const QString &path, const std::atomic<bool> *stop)
{
    Mended result;
    const Facts before = inspect(path);
    if (before.finished) {
        result.frames = before.frames;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        result.problem = file.errorString();
        return result;
    }
    ChunkReader reader(file);
    const auto notMended = [&result](const QString &why) {
        result.problem = why;
        return result;
    };
    const auto stopped = [stop] { return stop && *stop; };

    // The parts as far as their headers are whole, each with the frames of
    // its frame list: within the list's size once the writer wrote it, up
    // to the first chunk cut off while it is a placeholder.
    QVector<Part> parts;
    for (qint64 at = 0; at + 12 <= reader.length();) {
        Chunk riff;
        if (!reader.read(at, &riff) || riff.id != "RIFF"
            || riff.listType != (parts.isEmpty() ? QByteArray("AVI ") : QByteArray("AVIX")))
            break;
        Part part;
        part.at = at;
        Chunk movi;
        for (qint64 inner = riff.start + 4; inner < reader.end(riff);) {
            Chunk chunk;
            if (!reader.read(inner, &chunk))
                break;
            if (chunk.listType == "movi") {
                part.moviAt = inner;
                movi = chunk;
                break;
            }
            if (!reader.whole(chunk))
                break;
            inner = ChunkReader::next(chunk);
        }
        if (part.moviAt < 0)
            break;
        const qint64 moviEnd = std::min(reader.end(movi), reader.end(riff));
        part.framesEnd = movi.start + 4;
        for (qint64 in = movi.start + 4; in < moviEnd;) {
            if (stopped())
                return notMended(tr("the program ended first"));
            Chunk chunk;
            if (!reader.read(in, &chunk) || !plausibleId(chunk.id) || chunk.size == placeholderSize
                || ChunkReader::next(chunk) > moviEnd)
                break;
            if (chunk.listType.isEmpty() && isFrame(chunk.id)) {
                Entry entry;
                entry.id = chunk.id;
                entry.at = in;
                entry.size = chunk.size;
                if (chunk.size > 0 && file.seek(chunk.start))
                    entry.key = isKeyFrame(file.read(std::min<qint64>(chunk.size, 512)));
                part.entries.append(entry);
                part.framesEnd = ChunkReader::next(chunk);
            }
            in = ChunkReader::next(chunk);
        }
        parts.append(part);
        if (!reader.whole(riff))
            break;
        at = ChunkReader::next(riff);
    }
    // The file ends with the last part that holds a frame: the writer
    // starts a part with its frames, and a part begun after them goes.
    while (parts.size() > 1 && parts.last().entries.isEmpty())
        parts.removeLast();
    if (parts.isEmpty() || parts.first().entries.isEmpty())
        return notMended(tr("the file holds no frame"));
    const Part &cut = parts.last();
    const QVector<Entry> &entries = cut.entries;
    const qint64 moviData = cut.moviAt + 8; // "movi", then the chunks
    const QByteArray videoId = entries.first().id;
    int earlierFrames = 0;
    for (int i = 0; i + 1 < parts.size(); ++i)
        earlierFrames += parts.at(i).entries.size();
    const int frames = earlierFrames + int(entries.size());

    // Read before anything changes: the headers of the first part.
    Walk heads;
    Chunk first, headers;
    if (reader.read(0, &first) && reader.read(first.start + 4, &headers) && headers.listType == "hdrl")
        readHeaders(reader, headers, heads);
    if (heads.mainHeaderAt < 0 || heads.videoHeaderAt < 0)
        return notMended(tr("the file has no video stream header"));
    // The OpenDML header, left as padding ("JUNK") until the writer's end,
    // and the stream's index of the parts' indexes ("indx"), padding too
    // until the first part ends.
    qint64 odmlAt = -1, superIndexAt = -1;
    for (qint64 at = headers.start + 4; at < reader.end(headers);) {
        Chunk chunk;
        if (!reader.read(at, &chunk) || !reader.whole(chunk))
            break;
        if (chunk.id == "JUNK" && chunk.size >= 16 && file.seek(chunk.start) && file.read(8) == "odmldmlh")
            odmlAt = at;
        if (chunk.listType == "odml")
            odmlAt = at;
        if (chunk.listType == "strl" && superIndexAt < 0) {
            for (qint64 in = chunk.start + 4; in < ChunkReader::next(chunk);) {
                Chunk inner;
                if (!reader.read(in, &inner) || !reader.whole(inner))
                    break;
                if (inner.id == "indx")
                    superIndexAt = in;
                in = ChunkReader::next(inner);
            }
        }
        at = ChunkReader::next(chunk);
    }
    quint32 superCapacity = 0;
    if (parts.size() > 1) {
        quint32 superSize = 0;
        if (superIndexAt >= 0 && reader.word(superIndexAt + 4, &superSize) && superSize >= 24)
            superCapacity = (superSize - 24) / 16;
        if (odmlAt < 0 || quint32(parts.size()) > superCapacity)
            return notMended(tr("the file has no index of its parts"));
    }
    if (stopped())
        return notMended(tr("the program ended first"));

    Mender put(file);
    // From here on the file changes: first its end, after the last whole
    // frame (an index begun there goes, and is written anew), then the
    // index, then the sizes and counts that make it finished.
    if (!file.resize(cut.framesEnd))
        return notMended(file.errorString());
    bool ok = true;
    if (parts.size() == 1) {
        QByteArray idx1("idx1");
        Mender::add32(idx1, quint32(entries.size() * 16));
        for (const Entry &entry : entries) {
            idx1.append(entry.id);
            Mender::add32(idx1, entry.key ? idx1KeyFrame : 0);
            Mender::add32(idx1, quint32(entry.at - moviData));
            Mender::add32(idx1, entry.size);
        }
        ok = put.put32(cut.moviAt + 4, quint32(cut.framesEnd - cut.moviAt - 8)) && put.append(idx1)
             && put.put32(heads.mainHeaderAt + 16, quint32(frames));
        // The index of parts the writer began as the first part ended
        // names an index of this part that is gone: padding again, as in a
        // file of one part.
        if (ok && superIndexAt >= 0)
            ok = file.seek(superIndexAt) && file.write("JUNK", 4) == 4 && put.put32(superIndexAt + 12, 0);
    } else {
        // The part's index of its chunks, inside its frame list, and its
        // place in the stream's index of indexes.
        QByteArray ix("ix");
        ix.append(videoId.left(2));
        Mender::add32(ix, quint32(24 + entries.size() * 8));
        Mender::add16(ix, 2);
        ix.append(char(0));
        ix.append(char(1));
        Mender::add32(ix, quint32(entries.size()));
        ix.append(videoId);
        Mender::add32(ix, quint32(moviData));
        Mender::add32(ix, quint32(quint64(moviData) >> 32));
        Mender::add32(ix, 0);
        for (const Entry &entry : entries) {
            Mender::add32(ix, quint32(entry.at + 8 - moviData));
            Mender::add32(ix, entry.size | (entry.key ? 0 : ixNotKeyFrame));
        }
        const qint64 ixAt = cut.framesEnd;
        const qint64 slot = superIndexAt + 8 + 24 + qint64(parts.size() - 1) * 16;
        ok = put.append(ix) && put.put32(cut.moviAt + 4, quint32(file.size() - cut.moviAt - 8))
             && put.put32(slot, quint32(ixAt)) && put.put32(slot + 4, quint32(quint64(ixAt) >> 32))
             && put.put32(slot + 8, quint32(ix.size())) && put.put32(slot + 12, quint32(entries.size()))
             && put.put32(superIndexAt + 12, quint32(parts.size()));
        // The OpenDML header as the writer makes it at its end.
        ok = ok && file.seek(odmlAt) && file.write("LIST", 4) == 4 && put.put32(odmlAt + 8 + 12, quint32(frames));
    }
    // The stream's length, and the part's size.
    ok = ok && put.put32(heads.videoHeaderAt + 32, quint32(frames))
         && put.put32(cut.at + 4, quint32(file.size() - cut.at - 8)) && file.flush();
    if (!ok)
        return notMended(file.errorString());
    file.close();
    const Facts after = inspect(path);
    if (!after.finished)
        return notMended(after.problem);
    result.mended = true;
    result.frames = after.frames;
    return result;
}
