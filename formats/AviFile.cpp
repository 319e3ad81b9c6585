#include "formats/AviFile.h"

#include <QFile>
#include <QtEndian>

namespace {

struct Chunk
{
    QByteArray id;
    quint32 size = 0;
    QByteArray listType; // of a RIFF or LIST chunk
    qint64 start = 0;    // of the chunk's data
};

bool readChunk(QFile &file, qint64 at, Chunk *chunk)
{
    if (!file.seek(at))
        return false;
    const QByteArray head = file.read(12);
    if (head.size() < 8)
        return false;
    chunk->id = head.left(4);
    chunk->size = qFromLittleEndian<quint32>(head.constData() + 4);
    chunk->listType = (chunk->id == "RIFF" || chunk->id == "LIST") ? head.mid(8, 4) : QByteArray();
    chunk->start = at + 8;
    return true;
}

qint64 paddedEnd(const Chunk &chunk)
{
    return chunk.start + chunk.size + (chunk.size & 1);
}

} // namespace

AviFile::Facts AviFile::inspect(const QString &path)
{
    Facts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        facts.problem = file.errorString();
        return facts;
    }
    const qint64 length = file.size();
    // The file is a run of RIFF chunks (more than one past a gigabyte),
    // the first an "AVI " with the header list, the frames and the index.
    bool hasIndex = false;
    bool hasFrames = false;
    quint32 headerFrames = 0;
    quint32 totalFrames = 0;
    bool hasTotal = false;
    qint64 at = 0;
    for (int riff = 0; at < length; ++riff) {
        Chunk outer;
        if (!readChunk(file, at, &outer) || outer.id != "RIFF" || (riff == 0 && outer.listType != "AVI ")
            || paddedEnd(outer) > length + (outer.size & 1)) {
            facts.problem = tr("the file was not written to its end");
            return facts;
        }
        for (qint64 inner = outer.start + 4; riff == 0 && inner < outer.start + outer.size;) {
            Chunk chunk;
            if (!readChunk(file, inner, &chunk) || paddedEnd(chunk) > outer.start + outer.size + 1) {
                facts.problem = tr("the file was not written to its end");
                return facts;
            }
            if (chunk.id == "idx1")
                hasIndex = true;
            else if (chunk.listType == "movi")
                hasFrames = true;
            else if (chunk.listType == "hdrl") {
                // avih: frames in its fifth field; the OpenDML list, when
                // there, holds the count of the whole file.
                Chunk avih;
                if (readChunk(file, chunk.start + 4, &avih) && avih.id == "avih" && avih.size >= 20
                    && file.seek(avih.start + 16))
                    headerFrames = qFromLittleEndian<quint32>(file.read(4).constData());
            } else if (chunk.listType == "odml") {
                Chunk dmlh;
                if (readChunk(file, chunk.start + 4, &dmlh) && dmlh.id == "dmlh" && dmlh.size >= 4
                    && file.seek(dmlh.start)) {
                    totalFrames = qFromLittleEndian<quint32>(file.read(4).constData());
                    hasTotal = true;
                }
            }
            inner = paddedEnd(chunk);
        }
        at = paddedEnd(outer);
    }
    if (!hasFrames || !hasIndex) {
        facts.problem = tr("the file has no index");
        return facts;
    }
    facts.finished = true;
    facts.frames = int(hasTotal ? totalFrames : headerFrames);
    return facts;
}
