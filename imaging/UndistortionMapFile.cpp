#include "imaging/UndistortionMapFile.h"

#include "imaging/ImagingLog.h"
#include "imaging/SpareMapMemory.h"
#include "imaging/UndistortionMapText.h"
#include "platform/BackgroundJobs.h"
#include "platform/FileSaver.h"
#include "platform/SettingsFile.h"
#include "platform/capture/FrameMemory.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <opencv2/core/persistence.hpp>

#ifdef __linux__
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>
#endif

namespace {
// The raw file's header; the data of map1 and then map2 follow, row by row.
struct BinaryHeader
{
    char magic[8];
    std::uint32_t version;
    std::uint32_t headerSize;
    std::int64_t xmlSize;
    std::int32_t rows[2];
    std::int32_t cols[2];
    std::int32_t types[2];
    std::uint32_t calibrationSize;
    std::uint32_t reserved;
};
constexpr char binaryMagic[8] = {'L', 'E', 'N', 'S', 'M', 'A', 'P', 'S'};
constexpr std::uint32_t binaryVersion = 1;
constexpr int maxSide = 16384;
constexpr std::uint32_t maxCalibrationSize = 4096;

bool remapType(int which, int type)
{
    return which == 0 ? (type == CV_16SC2 || type == CV_32FC1 || type == CV_32FC2)
                      : (type == CV_16UC1 || type == CV_32FC1);
}

// A lens-map text file is refused before OpenCV's parser sees it when it is
// larger than maps of a 4K frame written as text, is in none of the formats
// OpenCV reads from memory, or nests deeper than a map does: the parser
// recurses once a level, and 50,000 levels end the program.
constexpr qint64 maxTextBytes = qint64(512) * 1024 * 1024;
constexpr int maxNesting = 16;
// A map file has about twenty nodes; see nodeMarks.
constexpr int maxNodeMarks = 1000;

enum class TextFormat { Unknown, Xml, Yaml, Json };

// As OpenCV tells text in memory: by its first bytes, after a byte order mark.
TextFormat formatOf(const QByteArray &bytes)
{
    const QByteArray head = bytes.mid(bytes.startsWith("\xef\xbb\xbf") ? 3 : 0, 5);
    if (head.startsWith("%YAML"))
        return TextFormat::Yaml;
    if (head.startsWith("{"))
        return TextFormat::Json;
    if (head.startsWith("<?xml"))
        return TextFormat::Xml;
    return TextFormat::Unknown;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Every mark that can open a node in one of the formats (a tag, a bracket,
// a key, a sequence entry), quoted or not: their number bounds the nesting
// whatever a parser makes of quotes and indentation.
int nodeMarks(const QByteArray &bytes)
{
    int marks = 0;
    const char *b = bytes.constData();
    const int size = bytes.size();
    for (int i = 0; i < size; ++i) {
        const char c = b[i];
        if (c == '<' || c == '[' || c == '{' || c == ':')
            ++marks;
        else if ((c == '-' || c == '?') && (i + 1 == size || isBlank(b[i + 1])))
            ++marks;
    }
    return marks;
}

// The deepest nesting of elements (XML) or brackets (JSON, YAML); a damaged
// XML file gives its error instead.
int nesting(const QByteArray &bytes, TextFormat format, QString *xmlError)
{
    int depth = 0, deepest = 0;
    if (format == TextFormat::Xml) {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                deepest = std::max(deepest, ++depth);
            else if (token == QXmlStreamReader::EndElement)
                --depth;
        }
        if (xml.hasError())
            *xmlError = xml.errorString();
        return deepest;
    }
    char quote = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (quote) {
            if (c == '\\' && quote == '"')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Why the text must not reach OpenCV's parser; empty when it may.
QString textRefusal(const QByteArray &bytes)
{
    const TextFormat format = formatOf(bytes);
    if (format == TextFormat::Unknown)
        return UndistortionMapFile::tr("it is no XML, YAML or JSON file of OpenCV");
    QString xmlError;
    const int depth = nesting(bytes, format, &xmlError);
    if (!xmlError.isEmpty())
        return xmlError;
    if (depth > maxNesting)
        return UndistortionMapFile::tr("it is nested %1 levels deep, a map file %2 at most").arg(depth).arg(maxNesting);
    const int marks = nodeMarks(bytes);
    if (marks > maxNodeMarks)
        return UndistortionMapFile::tr("it has %1 nodes, a map file %2 at most").arg(marks).arg(maxNodeMarks);
    return QString();
}

// The element type OpenCV writes as dt for each remap form.
int typeOfFormat(const std::string &dt)
{
    if (dt == "2s")
        return CV_16SC2;
    if (dt == "w")
        return CV_16UC1;
    if (dt == "f")
        return CV_32FC1;
    if (dt == "2f")
        return CV_32FC2;
    return -1;
}

// Why the node is no remap table the reader takes, checked before anything
// is allocated for it; empty when it is one.
QString matrixRefusal(const cv::FileNode &node, int which)
{
    if (!node.isMap())
        return UndistortionMapFile::tr("it holds no map%1").arg(which + 1);
    const cv::FileNode rows = node["rows"], cols = node["cols"], dt = node["dt"], data = node["data"];
    if (!rows.isInt() || !cols.isInt() || !dt.isString() || !data.isSeq())
        return UndistortionMapFile::tr("its map%1 is no matrix").arg(which + 1);
    const int type = typeOfFormat(dt.string());
    const int r = int(rows), c = int(cols);
    if (type < 0 || !remapType(which, type))
        return UndistortionMapFile::tr("its map%1 is of no remap type").arg(which + 1);
    if (r <= 0 || c <= 0 || r > maxSide || c > maxSide)
        return UndistortionMapFile::tr("its map%1 claims %2 × %3 entries").arg(which + 1).arg(c).arg(r);
    if (qint64(data.size()) != qint64(r) * c * CV_MAT_CN(type))
        return UndistortionMapFile::tr("its map%1 holds %2 values for %3 × %4 entries")
            .arg(which + 1)
            .arg(data.size())
            .arg(c)
            .arg(r);
    return QString();
}

// What identifies one state of the XML file on disk.
struct Stamp
{
    qint64 size = -1;
    qint64 modified = 0;
    bool operator==(const Stamp &o) const { return size == o.size && modified == o.modified; }
};

Stamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Stamp();
    return Stamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// The maps last written or read, for as long as their XML file is unchanged.
struct Cache
{
    QMutex mutex;
    QString path;
    Stamp stamp;
    QByteArray calibration;
    cv::Mat map1, map2;
    // Maps made and kept for writeKept, for the file at pendingPath.
    QString pendingPath;
    QByteArray pendingCalibration;
    int pendingEnable = 0;
    cv::Mat pending1, pending2;
};

void forgetPending(Cache &c)
{
    c.pendingPath.clear();
    c.pendingCalibration.clear();
    c.pending1.release();
    c.pending2.release();
}

// A copy in fresh memory asked for in huge pages: the maps of a 4K frame
// are 50 MB, twelve thousand page faults otherwise.
cv::Mat freshCopy(const cv::Mat &m)
{
    cv::Mat copy(m.size(), m.type());
    FrameMemory::adviseHugePages(copy.data, copy.total() * copy.elemSize());
    m.copyTo(copy);
    return copy;
}

Cache &cache()
{
    static Cache c;
    return c;
}

// Maps written now are the newest: any kept for later would replace them.
// Not in writeKept, which may meet maps kept after it took its own: the
// switch-on that made them writes them next.
void forgetKeptOtherThan(const cv::Mat &map1)
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    if (c.pending1.data != map1.data)
        forgetPending(c);
}

// One reader or writer of the files at a time: a read waiting for a preload
// then finds its maps in memory.
QMutex &diskMutex()
{
    static QMutex m;
    return m;
}

// Kept as given: the maps of 4K frames are 50 MB, and every copy in fresh
// memory costs the machine twelve thousand page faults.
void remember(const QString &path, const Stamp &stamp, const QByteArray &calibration, const cv::Mat &map1,
              const cv::Mat &map2)
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    c.path = path;
    c.stamp = stamp;
    c.calibration = calibration;
    c.map1 = map1;
    c.map2 = map2;
}

QString binaryBeside(const QString &xmlPath)
{
    const QFileInfo info(xmlPath);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".maps");
}

void writeNodes(cv::FileStorage &fs, const cv::Mat &map1, const cv::Mat &map2, const int *enable)
{
    if (enable)
        fs << "enable" << *enable;
    fs << "map1" << map1;
    fs << "map2" << map2;
}

enum class Streamed { Done, Failed, NotTried };

// OpenCV's text of the maps, streamed through a pipe into the file as it is
// encoded. In memory OpenCV keeps its text in half-kilobyte blocks, hundreds
// of thousands of allocations from the allocator the window's thread uses:
// the lens thread, preempted while holding its lock, then held the
// window's paints for hundreds of milliseconds on a busy machine. NotTried
// where the pipe cannot be used; the caller encodes in memory then.
Streamed streamText(const QString &path, const cv::Mat &map1, const cv::Mat &map2, const int *enable,
                    QString *why)
{
#ifdef __linux__
    const QString suffix = QFileInfo(path).suffix().toLower();
    int format = 0;
    if (suffix == QLatin1String("xml"))
        format = cv::FileStorage::FORMAT_XML;
    else if (suffix == QLatin1String("yml") || suffix == QLatin1String("yaml"))
        format = cv::FileStorage::FORMAT_YAML;
    else if (suffix == QLatin1String("json"))
        format = cv::FileStorage::FORMAT_JSON;
    int ends[2];
    if (format == 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return Streamed::NotTried;
    // The encoder's end blocks; only the reading end must not.
    ::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) & ~O_NONBLOCK);
    // Fewer, larger hand-overs; the default size works the same, only slower.
    ::fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
    // Told when the encoder is done, not by the pipe's end: OpenCV's own
    // descriptor of the pipe is inherited by any program started meanwhile.
    const int done = ::eventfd(0, EFD_CLOEXEC);
    if (done < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return Streamed::NotTried;
    }
    FileSaver file(path);
    if (!file.open()) {
        ::close(ends[0]);
        ::close(ends[1]);
        ::close(done);
        *why = file.reason();
        return Streamed::Failed;
    }
    bool opened = false;
    std::string encodeError;
    std::thread encoder = BackgroundJobs::threadWithoutStop("lens maps encoded", [&] {
        // No signal handler runs here: an interrupted write would drop bytes
        // silently inside the C library.
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        try {
            cv::FileStorage fs("/proc/self/fd/" + std::to_string(ends[1]), cv::FileStorage::WRITE | format);
            opened = fs.isOpened();
            if (opened) {
                writeNodes(fs, map1, map2, enable);
                fs.release();
            }
        } catch (const std::exception &e) {
            encodeError = e.what();
        } catch (...) {
            encodeError = "unknown error";
        }
        ::close(ends[1]);
        const std::uint64_t one = 1;
        while (::write(done, &one, sizeof one) < 0 && errno == EINTR) {
        }
    });
    std::vector<char> chunk(std::size_t(1) << 20);
    bool writing = true;
    int readError = 0;
    for (bool finished = false;;) {
        // Everything the encoder wrote is in the pipe once it says it is done.
        ssize_t got;
        while ((got = ::read(ends[0], chunk.data(), chunk.size())) > 0) {
            // After a failed write the rest is still read: the encoder must finish.
            if (writing)
                writing = file.write(chunk.data(), qint64(got));
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno != EAGAIN) {
            readError = errno;
            break;
        }
        if (finished || got == 0)
            break;
        pollfd waits[2] = {{ends[0], POLLIN, 0}, {done, POLLIN, 0}};
        if (::poll(waits, 2, -1) > 0 && (waits[1].revents & POLLIN))
            finished = true;
    }
    // A pipe read that failed: the encoder's writes fail from now on, and it ends.
    ::close(ends[0]);
    encoder.join();
    ::close(done);
    if (!opened && encodeError.empty()) {
        file.cancel();
        return Streamed::NotTried;
    }
    if (!encodeError.empty()) {
        qCWarning(lcImaging) << "UndistortionMapFile: cannot encode the maps:" << encodeError.c_str();
        *why = QString::fromLocal8Bit(encodeError.c_str());
        return Streamed::Failed;
    }
    if (readError != 0) {
        file.fail(readError);
        *why = file.reason();
        return Streamed::Failed;
    }
    if (!writing || !file.commit()) {
        *why = file.reason();
        return Streamed::Failed;
    }
    return Streamed::Done;
#else
    Q_UNUSED(path)
    Q_UNUSED(map1)
    Q_UNUSED(map2)
    Q_UNUSED(enable)
    Q_UNUSED(why)
    return Streamed::NotTried;
#endif
}
}

QString UndistortionMapFile::fileName()
{
    return QStringLiteral("test.xml");
}

QString UndistortionMapFile::binaryPath()
{
    return binaryBeside(path());
}

QString UndistortionMapFile::folder()
{
    return QFileInfo(SettingsFile::pathFor(QStringLiteral("DEV Idododoze"))).absolutePath();
}

QString UndistortionMapFile::path()
{
    return folder() + QLatin1Char('/') + fileName();
}

bool UndistortionMapFile::write(const cv::Mat &map1, const cv::Mat &map2, int enable, const QByteArray &calibration)
{
    forgetKeptOtherThan(map1);
    return writeAndRemember(map1, map2, true, enable, calibration, nullptr);
}

bool UndistortionMapFile::write(cv::Mat &&map1, cv::Mat &&map2, int enable, const QByteArray &calibration)
{
    const cv::Mat first = std::move(map1), second = std::move(map2);
    forgetKeptOtherThan(first);
    return writeAndRemember(first, second, false, enable, calibration, nullptr);
}

void UndistortionMapFile::keep(cv::Mat &&map1, cv::Mat &&map2, int enable, const QByteArray &calibration)
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    c.pendingPath = path();
    c.pendingCalibration = calibration;
    c.pendingEnable = enable;
    c.pending1 = std::move(map1);
    c.pending2 = std::move(map2);
}

bool UndistortionMapFile::writeKept(QString *reason)
{
    cv::Mat map1, map2;
    QByteArray calibration;
    int enable = 0;
    {
        Cache &c = cache();
        QMutexLocker lock(&c.mutex);
        if (c.pending1.empty())
            return true;
        map1 = c.pending1;
        map2 = c.pending2;
        calibration = c.pendingCalibration;
        enable = c.pendingEnable;
    }
    const bool written = writeAndRemember(map1, map2, false, enable, calibration, reason);
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    // Unless other maps were kept meanwhile: written, they are the cache;
    // not, nothing must take them for the file's.
    if (c.pending1.data == map1.data)
        forgetPending(c);
    return written;
}

bool UndistortionMapFile::available()
{
    const QString xml = path();
    {
        Cache &c = cache();
        QMutexLocker lock(&c.mutex);
        if (c.pendingPath == xml && !c.pending1.empty())
            return true;
    }
    return QFileInfo::exists(xml);
}

bool UndistortionMapFile::writeAndRemember(const cv::Mat &map1, const cv::Mat &map2, bool copy, int enable,
                                           const QByteArray &calibration, QString *reason)
{
    const QString xml = path();
    QMutexLocker disk(&diskMutex());
    if (!store(xml, map1, map2, &enable, reason))
        return false;
    const Stamp stamp = stampOf(xml);
    // Without the raw copy the XML is still read, only slower.
    writeBinary(binaryBeside(xml), map1, map2, stamp.size, calibration);
    if (copy)
        remember(xml, stamp, calibration, freshCopy(map1), freshCopy(map2));
    else
        remember(xml, stamp, calibration, map1, map2);
    return true;
}

bool UndistortionMapFile::holds(const QByteArray &calibration)
{
    if (calibration.isEmpty())
        return false;
    const QString xml = path();
    const auto cached = [&xml, &calibration] {
        Cache &c = cache();
        QMutexLocker lock(&c.mutex);
        if (c.pendingPath == xml && c.pendingCalibration == calibration && !c.pending1.empty())
            return true;
        return c.path == xml && c.calibration == calibration && c.stamp.size >= 0 && c.stamp == stampOf(xml);
    };
    if (cached())
        return true;
    // After a restart the raw copy tells which calibration the maps are of.
    if (!QFileInfo::exists(binaryBeside(xml)))
        return false;
    cv::Mat map1, map2;
    return read(xml, map1, map2) && cached();
}

void UndistortionMapFile::preload()
{
    // Only the raw copy: the XML alone could hold the program's exit for seconds.
    const QString xml = path();
    if (!QFileInfo::exists(xml) || !QFileInfo::exists(binaryBeside(xml)))
        return;
    BackgroundJobs::withoutStop("lens maps read", [xml] {
        cv::Mat map1, map2;
        read(xml, map1, map2);
    });
}

void UndistortionMapFile::dropCache()
{
    Cache &c = cache();
    QMutexLocker lock(&c.mutex);
    c.path.clear();
    c.stamp = Stamp();
    c.calibration.clear();
    c.map1.release();
    c.map2.release();
    forgetPending(c);
}

bool UndistortionMapFile::writeBinary(const QString &path, const cv::Mat &map1, const cv::Mat &map2,
                                      qint64 xmlSize, const QByteArray &calibration)
{
    if (quint64(calibration.size()) > maxCalibrationSize)
        return false;
    const cv::Mat maps[2] = {map1, map2};
    BinaryHeader header;
    std::memset(&header, 0, sizeof header);
    std::memcpy(header.magic, binaryMagic, sizeof header.magic);
    header.version = binaryVersion;
    header.headerSize = sizeof header;
    header.xmlSize = xmlSize;
    header.calibrationSize = std::uint32_t(calibration.size());
    for (int i = 0; i < 2; ++i) {
        if (maps[i].empty() || maps[i].dims != 2 || !remapType(i, maps[i].type()))
            return false;
        header.rows[i] = maps[i].rows;
        header.cols[i] = maps[i].cols;
        header.types[i] = maps[i].type();
    }
    FileSaver file(path);
    if (!file.open())
        return false;
    bool ok = file.write(reinterpret_cast<const char *>(&header), sizeof header) && file.write(calibration);
    for (int i = 0; i < 2 && ok; ++i) {
        const qint64 rowBytes = qint64(maps[i].cols) * qint64(maps[i].elemSize());
        for (int r = 0; r < maps[i].rows && ok; ++r)
            ok = file.write(reinterpret_cast<const char *>(maps[i].ptr(r)), rowBytes);
    }
    if (!ok || !file.commit()) {
        qCWarning(lcImaging) << "UndistortionMapFile: cannot write" << path << file.reason();
        return false;
    }
    return true;
}

bool UndistortionMapFile::readBinary(const QString &path, cv::Mat &map1, cv::Mat &map2, qint64 *xmlSize,
                                     QByteArray *calibration)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    BinaryHeader header;
    if (file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.magic, binaryMagic, sizeof header.magic) != 0 || header.version != binaryVersion
        || header.headerSize != sizeof header || header.calibrationSize > maxCalibrationSize)
        return false;
    qint64 expected = qint64(sizeof header) + header.calibrationSize;
    for (int i = 0; i < 2; ++i) {
        if (header.rows[i] <= 0 || header.cols[i] <= 0 || header.rows[i] > maxSide || header.cols[i] > maxSide
            || !remapType(i, header.types[i]))
            return false;
        expected += qint64(header.rows[i]) * header.cols[i] * qint64(CV_ELEM_SIZE(header.types[i]));
    }
    // Checked before anything is allocated: a damaged header asks for nothing.
    if (file.size() != expected)
        return false;
    const QByteArray key = file.read(header.calibrationSize);
    if (key.size() != int(header.calibrationSize))
        return false;
    // Two maps of one size are a pair, read into the memory of a pair let
    // go: the maps of a 4K frame are 50 MB, thousands of page faults fresh.
    cv::Mat maps[2];
    const cv::Size size1(header.cols[0], header.rows[0]), size2(header.cols[1], header.rows[1]);
    if (size1 == size2)
        SpareMapMemory::ofMaps().take(size1, header.types[0], header.types[1], maps[0], maps[1]);
    for (int i = 0; i < 2; ++i) {
        if (maps[i].empty()) {
            maps[i].create(header.rows[i], header.cols[i], header.types[i]);
            FrameMemory::adviseHugePages(maps[i].data, maps[i].total() * maps[i].elemSize());
        }
        const qint64 bytes = qint64(maps[i].total()) * qint64(maps[i].elemSize());
        if (file.read(reinterpret_cast<char *>(maps[i].data), bytes) != bytes)
            return false;
    }
    map1 = maps[0];
    map2 = maps[1];
    if (xmlSize)
        *xmlSize = header.xmlSize;
    if (calibration)
        *calibration = key;
    return true;
}

bool UndistortionMapFile::writeMaps(const QString &path, const cv::Mat &map1, const cv::Mat &map2)
{
    return store(path, map1, map2, nullptr);
}

bool UndistortionMapFile::store(const QString &path, const cv::Mat &map1, const cv::Mat &map2, const int *enable,
                                QString *reason)
{
    const auto fail = [reason](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
    // The text replaces the file in one step: the live capture must never
    // load half a file.
    QString why;
    Streamed streamed = Streamed::NotTried;
    if (UndistortionMapText::handles(path, map1, map2)) {
        FileSaver file(path);
        streamed = file.open() && UndistortionMapText::write(file, map1, map2, enable) && file.commit()
                       ? Streamed::Done
                       : Streamed::Failed;
        why = file.reason();
    } else {
        streamed = streamText(path, map1, map2, enable, &why);
    }
    if (streamed == Streamed::Failed) {
        qCWarning(lcImaging) << "UndistortionMapFile: cannot write" << path << why;
        return fail(why);
    }
    if (streamed == Streamed::NotTried) {
        std::string text;
        try {
            const std::string formatName = QFileInfo(path).fileName().toStdString();
            cv::FileStorage fs(formatName, cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
            if (!fs.isOpened())
                return fail(tr("OpenCV cannot encode the maps."));
            writeNodes(fs, map1, map2, enable);
            text = fs.releaseAndGetString();
        } catch (const cv::Exception &e) {
            qCWarning(lcImaging) << "UndistortionMapFile: cannot encode the maps:" << e.what();
            return fail(QString::fromLocal8Bit(e.what()));
        }
        // Not copied: the text of 4K maps is over 100 MB.
        if (text.size() > size_t(std::numeric_limits<int>::max())) {
            qCWarning(lcImaging) << "UndistortionMapFile: the maps are too large to write" << path;
            return fail(tr("the maps are too large for a file."));
        }
        if (!FileSaver::save(path, QByteArray::fromRawData(text.data(), int(text.size())), &why)) {
            qCWarning(lcImaging) << "UndistortionMapFile: cannot write" << path << why;
            return fail(why);
        }
    }
    // A raw copy of the maps replaced must not be taken for the new ones.
    const QString binary = binaryBeside(path);
    if (QFileInfo(binary).suffix() != QFileInfo(path).suffix())
        QFile::remove(binary);
    return true;
}

bool UndistortionMapFile::read(cv::Mat &map1, cv::Mat &map2)
{
    return read(path(), map1, map2);
}

bool UndistortionMapFile::read(const QString &path, cv::Mat &map1, cv::Mat &map2)
{
    {
        // Maps waiting for their file are the file's next content.
        Cache &c = cache();
        QMutexLocker lock(&c.mutex);
        if (c.pendingPath == path && !c.pending1.empty()) {
            map1 = c.pending1;
            map2 = c.pending2;
            return true;
        }
    }
    QMutexLocker disk(&diskMutex());
    const Stamp stamp = stampOf(path);
    if (stamp.size < 0)
        return false;
    {
        Cache &c = cache();
        QMutexLocker lock(&c.mutex);
        if (c.path == path && c.stamp == stamp && !c.map1.empty()) {
            map1 = c.map1;
            map2 = c.map2;
            return true;
        }
    }
    // The raw copy counts only when it was written after the XML and for its size.
    const QString binary = binaryBeside(path);
    const QFileInfo binaryInfo(binary);
    cv::Mat first, second;
    qint64 xmlSize = -1;
    QByteArray calibration;
    if (binaryInfo.exists() && binaryInfo.lastModified().toMSecsSinceEpoch() >= stamp.modified
        && readBinary(binary, first, second, &xmlSize, &calibration) && xmlSize == stamp.size) {
        remember(path, stamp, calibration, first, second);
        map1 = first;
        map2 = second;
        return true;
    }
    QString refusal;
    if (!readXml(path, first, second, &refusal)) {
        if (!refusal.isEmpty())
            setAside(path, refusal);
        return false;
    }
    // The next read, in this run or the next, takes the raw copy: the XML
    // costs seconds every time.
    if (QFileInfo(binary).suffix() != QFileInfo(path).suffix())
        writeBinary(binary, first, second, stamp.size);
    remember(path, stamp, QByteArray(), first, second);
    map1 = first;
    map2 = second;
    return true;
}

bool UndistortionMapFile::readXml(const QString &path, cv::Mat &map1, cv::Mat &map2, QString *refusal)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Measured before anything is read: any file may have been put there.
    if (file.size() > maxTextBytes) {
        *refusal = tr("it is %1 MB, a map file %2 MB at most")
                       .arg(file.size() / (1024 * 1024))
                       .arg(maxTextBytes / (1024 * 1024));
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    *refusal = textRefusal(bytes);
    if (!refusal->isEmpty())
        return false;
    cv::Mat first, second;
    try {
        cv::FileStorage fs(bytes.toStdString(), cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (!fs.isOpened()) {
            *refusal = tr("OpenCV cannot open it");
            return false;
        }
        // Sizes and types are known before a matrix is allocated for them.
        for (int i = 0; i < 2 && refusal->isEmpty(); ++i)
            *refusal = matrixRefusal(fs[i == 0 ? "map1" : "map2"], i);
        if (!refusal->isEmpty())
            return false;
        fs["map1"] >> first;
        fs["map2"] >> second;
    } catch (const std::exception &e) {
        // OpenCV throws more than cv::Exception on a damaged file (a short one
        // gives std::length_error): any of them is a refused file.
        *refusal = QString::fromLocal8Bit(e.what());
        return false;
    } catch (...) {
        *refusal = tr("OpenCV cannot read it");
        return false;
    }
    if (first.empty() || second.empty() || first.size() != second.size()) {
        *refusal = tr("its maps are empty or of two sizes");
        return false;
    }
    map1 = first;
    map2 = second;
    return true;
}

namespace {
struct Refusals
{
    QMutex mutex;
    QList<UndistortionMapFile::Refusal> taken;
    std::function<void()> listener;
};

Refusals &refusals()
{
    static Refusals r;
    return r;
}
} // namespace

QList<UndistortionMapFile::Refusal> UndistortionMapFile::takeRefusals()
{
    Refusals &r = refusals();
    QMutexLocker lock(&r.mutex);
    return std::exchange(r.taken, {});
}

void UndistortionMapFile::setRefusalListener(std::function<void()> listener)
{
    Refusals &r = refusals();
    QMutexLocker lock(&r.mutex);
    r.listener = std::move(listener);
}

void UndistortionMapFile::setAside(const QString &path, const QString &refusal)
{
    // Kept for a look, under a name nothing reads: the next start does not
    // meet it again, and the next correction writes new maps.
    QString aside = path + QStringLiteral(".refused");
    QFile::remove(aside);
    if (QFile::rename(path, aside)) {
        qCWarning(lcImaging).noquote()
            << QStringLiteral("The lens-correction maps %1 are refused (%2) and set aside as %3")
                   .arg(path, refusal, aside);
    } else {
        qCWarning(lcImaging).noquote()
            << QStringLiteral("The lens-correction maps %1 are refused (%2) and cannot be set aside")
                   .arg(path, refusal);
        aside.clear();
    }
    Refusals &r = refusals();
    QMutexLocker lock(&r.mutex);
    r.taken.append(Refusal{path, aside, refusal});
    // Under the lock: a listener being cleared by its window is never called after.
    if (r.listener)
        r.listener();
}
