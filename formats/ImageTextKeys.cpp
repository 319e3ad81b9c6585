#include "formats/ImageTextKeys.h"

#include "formats/CalibrationRange.h"
#include "formats/JpegReader.h"
#include "formats/JpegSegments.h"
#include "formats/PictureHeader.h"
#include "platform/BoundedInflate.h"

#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

const int columns = 4;
const int jpegCommentBytes = 65533;

// Where a TIFF description's next "key: value" entry begins.
const QRegularExpression &tiffEntryStart()
{
    static const QRegularExpression start(QStringLiteral("\n\n(?=[A-Za-z0-9]+: )"));
    return start;
}

quint32 bigEndian(const uchar *b, int bytes)
{
    quint32 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | b[i];
    return v;
}

// The row a cell key names: the decimal row (up to five digits), then the
// column 0 to 3; -1 for any other key. *canonical: the key is the one
// cellKey gives (no leading zero). Keys as UTF-16 or as UTF-8 bytes: a
// digit is one byte either way.
template <typename Char>
int cellRowOf(const Char *key, int size, int *column, bool *canonical)
{
    if (size < 2 || size > 6 || key[size - 1] < Char('0') || key[size - 1] > Char('3'))
        return -1;
    int row = 0;
    for (int k = 0; k + 1 < size; ++k) {
        if (key[k] < Char('0') || key[k] > Char('9'))
            return -1;
        row = row * 10 + int(key[k] - Char('0'));
    }
    *column = int(key[size - 1] - Char('0'));
    *canonical = size == 2 || key[0] != Char('0');
    return row;
}

int cellRow(const QString &key, int *column, bool *canonical)
{
    return cellRowOf(reinterpret_cast<const ushort *>(key.constData()), int(key.size()), column, canonical);
}

// Calls add(key, keySize, value, valueSize) with the bytes of each comment
// segment "key: value" of a JPEG, in file order; key is null for a comment
// without a key (a space before the colon, or no ": ").
template <typename Add>
void jpegCommentSegments(const QByteArray &jpeg, Add add)
{
    JpegSegments::walk(jpeg, [&](const JpegSegments::Segment &segment) {
        if (segment.marker != 0xFE)
            return true;
        const char *text = jpeg.constData() + segment.data;
        const int size = int(segment.end - segment.data);
        const char *colon = nullptr;
        for (const char *c = text; c + 1 < text + size; ++c)
            if (c[0] == ':' && c[1] == ' ') {
                colon = c;
                break;
            }
        if (!colon || std::memchr(text, ' ', size_t(colon - text)))
            add(nullptr, 0, text, size);
        else
            add(text, int(colon - text), colon + 2, int(text + size - colon - 2));
        return true;
    });
}

// The same as texts; a comment without a key is a "Description". Split on
// the bytes, so that each text is decoded once.
template <typename Add>
void jpegComments(const QByteArray &jpeg, Add add)
{
    jpegCommentSegments(jpeg, [&add](const char *key, int keySize, const char *value, int valueSize) {
        add(key ? QString::fromUtf8(key, keySize) : QStringLiteral("Description"), QString::fromUtf8(value, valueSize));
    });
}

// Calls visit(type, data, size, chunk, end) for each chunk of a PNG before
// its end chunk: chunk is where the chunk starts, end where it ends. False
// when the chunks do not add up (the walk stops there), or for no PNG.
template <typename Visit>
bool walkPngChunks(const QByteArray &png, Visit visit)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(signature))
        return false;
    const auto *b = reinterpret_cast<const uchar *>(png.constData());
    qsizetype at = signature.size();
    while (at + 12 <= png.size()) {
        const quint32 length = bigEndian(b + at, 4);
        if (length > quint32(png.size() - at - 12))
            return false;
        const char *type = png.constData() + at + 4;
        const qsizetype end = at + 12 + qsizetype(length);
        if (std::memcmp(type, "IEND", 4) == 0)
            return true;
        visit(type, png.constData() + at + 8, int(length), at, end);
        at = end;
    }
    return at == png.size();
}

bool isPngText(const char *type)
{
    return std::memcmp(type, "tEXt", 4) == 0 || std::memcmp(type, "zTXt", 4) == 0
           || std::memcmp(type, "iTXt", 4) == 0;
}

// A copy of a large file takes seconds on a busy machine: made in pieces,
// the stop of the reader's thread asked before each one.
constexpr qsizetype copyPieceBytes = qsizetype(4) << 20;

// Appends size bytes; false, the copy given up, once the stop is set.
bool appendStoppable(QByteArray &to, const char *from, qsizetype size)
{
    for (qsizetype done = 0; done < size;) {
        if (JpegReader::StopScope::requested())
            return false;
        const qsizetype piece = qMin(copyPieceBytes, size - done);
        to.append(from + done, int(piece));
        done += piece;
    }
    return true;
}

// The bytes with the given ranges (in order and apart) left out; the same
// bytes, not a copy, without any; empty once the stop is set.
QByteArray without(const QByteArray &bytes, const std::vector<std::pair<qsizetype, qsizetype>> &ranges)
{
    if (ranges.empty())
        return bytes;
    QByteArray kept;
    kept.reserve(bytes.size());
    qsizetype from = 0;
    for (const auto &[start, end] : ranges) {
        if (!appendStoppable(kept, bytes.constData() + from, start - from))
            return QByteArray();
        from = end;
    }
    if (!appendStoppable(kept, bytes.constData() + from, bytes.size() - from))
        return QByteArray();
    return kept;
}

// Calls add(key, keySize, value, valueSize, utf8) with the bytes of each
// text chunk of a PNG (tEXt, zTXt, iTXt), in file order, up to the end
// chunk: a compressed value inflated, the key Latin-1, the value UTF-8 for
// an international text and Latin-1 otherwise.
template <typename Add>
void pngTextChunks(const QByteArray &png, Add add)
{
    // zlib data of a chunk, inflated within what is left of the bound on
    // all of them together: a value past it reads as empty (readers refuse
    // such a file with the reason, see PictureHeader).
    qint64 textLeft = PictureHeader::maxInflatedText;
    const auto inflate = [&textLeft](const char *deflated, int size) {
        QByteArray value;
        if (BoundedInflate::inflate(deflated, size, textLeft, &value) == BoundedInflate::Result::TooLarge)
            textLeft = 0;
        textLeft -= value.size();
        return value;
    };
    walkPngChunks(png, [&](const char *type, const char *data, int size, qsizetype, qsizetype) {
        const bool text = std::memcmp(type, "tEXt", 4) == 0, compressed = std::memcmp(type, "zTXt", 4) == 0,
                   international = std::memcmp(type, "iTXt", 4) == 0;
        if (!text && !compressed && !international)
            return;
        const char *nulAt = static_cast<const char *>(std::memchr(data, 0, size_t(size)));
        const int nul = nulAt ? int(nulAt - data) : -1;
        if (nul <= 0)
            return;
        if (text) {
            add(data, nul, data + nul + 1, size - nul - 1, false);
        } else if (compressed && size > nul + 2) {
            const QByteArray value = inflate(data + nul + 2, size - nul - 2);
            add(data, nul, value.constData(), int(value.size()), false);
        } else if (international && size > nul + 3) {
            // keyword, compression flag and method, language tag, translated keyword, text
            const bool deflated = data[nul + 1] != 0;
            const auto next = [&](int from) {
                const void *found = std::memchr(data + from, 0, size_t(size - from));
                return found ? int(static_cast<const char *>(found) - data) : -1;
            };
            const int language = next(nul + 3);
            const int translated = language < 0 ? -1 : next(language + 1);
            if (translated < 0)
                return;
            const char *value = data + translated + 1;
            const int valueSize = size - translated - 1;
            if (deflated) {
                const QByteArray inflated = inflate(value, valueSize);
                add(data, nul, inflated.constData(), int(inflated.size()), true);
            } else {
                add(data, nul, value, valueSize, true);
            }
        }
    });
}

// The same texts decoded.
template <typename Add>
void pngChunkTexts(const QByteArray &png, Add add)
{
    pngTextChunks(png, [&add](const char *key, int keySize, const char *value, int valueSize, bool utf8) {
        add(QString::fromLatin1(key, keySize),
            utf8 ? QString::fromUtf8(value, valueSize) : QString::fromLatin1(value, valueSize));
    });
}

// Calls add(key, keySize, value, valueSize), UTF-8 bytes, for each
// "key: value" entry of a TIFF's first ImageDescription, in order; an entry
// starts after a blank line followed by a word and ": " (see tiffEntryStart).
// The marks are ASCII, so the bytes split where the decoded text would.
template <typename Add>
void tiffDescriptionEntries(const QByteArray &tiff, Add add)
{
    if (tiff.size() < 8)
        return;
    const bool little = tiff.startsWith(QByteArray("II*\0", 4));
    if (!little && !tiff.startsWith(QByteArray("MM\0*", 4)))
        return; // BigTIFF is never written here
    const auto *b = reinterpret_cast<const uchar *>(tiff.constData());
    const qint64 size = tiff.size();
    const auto read = [&](qint64 at, int bytes, quint32 *out) {
        if (at < 0 || at + bytes > size)
            return false;
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = v << 8 | b[at + (little ? bytes - 1 - i : i)];
        *out = v;
        return true;
    };
    quint32 directory = 0, entries = 0;
    if (!read(4, 4, &directory) || !read(directory, 2, &entries))
        return;
    for (quint32 i = 0; i < entries; ++i) {
        const qint64 entry = qint64(directory) + 2 + qint64(i) * 12;
        quint32 tag = 0, type = 0, count = 0, offset = 0;
        if (!read(entry, 2, &tag) || !read(entry + 2, 2, &type) || !read(entry + 4, 4, &count))
            return;
        if (tag != 270 || type != 2 || count == 0)
            continue;
        qint64 at = entry + 8; // up to four bytes sit in the entry itself
        if (count > 4) {
            if (!read(entry + 8, 4, &offset))
                return;
            at = offset;
        }
        if (at + qint64(count) > size)
            return;
        // The text ends at its first NUL, as a C string.
        const char *c = tiff.constData() + at;
        const int n = int(qstrnlen(c, count));
        // An entry starts where a blank line is followed by [A-Za-z0-9]+": ".
        static const auto wordChars = [] {
            std::array<bool, 256> word{};
            for (int ch = 0; ch < 256; ++ch)
                word[size_t(ch)] = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
            return word;
        }();
        const auto isWordChar = [](char ch) { return wordChars[uchar(ch)]; };
        const auto startsEntry = [&](int p) {
            int q = p;
            while (q < n && isWordChar(c[q]))
                ++q;
            return q > p && q + 1 < n && c[q] == ':' && c[q + 1] == ' ';
        };
        const auto emitEntry = [&](int from, int to) {
            // At the first ": ", which must not open the entry.
            for (int k = from; k + 1 < to; ++k) {
                if (c[k] == ':' && c[k + 1] == ' ') {
                    if (k > from)
                        add(c + from, k - from, c + k + 2, to - k - 2);
                    return;
                }
            }
        };
        // From one line end to the next: a table's description runs to
        // hundreds of kilobytes, and line ends are few in it.
        int from = 0;
        for (int p = 0; p + 1 < n;) {
            const void *end = std::memchr(c + p, '\n', size_t(n - 1 - p));
            if (!end)
                break;
            p = int(static_cast<const char *>(end) - c);
            if (c[p + 1] == '\n' && startsEntry(p + 2)) {
                emitEntry(from, p);
                from = p + 2;
                p += 2;
            } else {
                ++p;
            }
        }
        emitEntry(from, n);
        return;
    }
}

// The same entries as texts.
template <typename Add>
void tiffDescriptionTexts(const QByteArray &tiff, Add add)
{
    tiffDescriptionEntries(tiff, [&add](const char *key, int keySize, const char *value, int valueSize) {
        add(QString::fromUtf8(key, keySize), QString::fromUtf8(value, valueSize));
    });
}

// Each text of a JPEG, PNG or TIFF file, in file order.
template <typename Add>
void eachFileText(const QByteArray &fileData, Add add)
{
    if (fileData.startsWith("\xFF\xD8"))
        jpegComments(fileData, add);
    else if (fileData.startsWith("\x89PNG"))
        pngChunkTexts(fileData, add);
    else
        tiffDescriptionTexts(fileData, add);
}

// The texts a walk over a file gives, by key; the last of a key given twice kept.
template <typename Walk>
QMap<QString, QString> textsBy(Walk walk, const QByteArray &data)
{
    QMap<QString, QString> texts;
    walk(data, [&texts](QString key, QString value) { texts.insert(std::move(key), std::move(value)); });
    return texts;
}

// The CRC of a PNG chunk, over its type and data.
quint32 pngCrc(const QByteArray &bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ uchar(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void appendBigEndian(QByteArray *bytes, quint32 value, int size)
{
    for (int k = size - 1; k >= 0; --k)
        bytes->append(char(value >> (8 * k)));
}

// One comment segment "key: value".
QByteArray jpegCommentSegment(const QString &key, const QString &value)
{
    const QByteArray text = key.toUtf8() + ": " + value.toUtf8();
    QByteArray segment("\xFF\xFE", 2);
    appendBigEndian(&segment, quint32(text.size() + 2), 2);
    return segment + text;
}

// A plain text chunk where Latin-1 holds the value, an international one otherwise.
QByteArray pngTextChunk(const QString &key, const QString &value)
{
    const bool latin1 = std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() < 256 && c.unicode() != 0; });
    QByteArray body = latin1 ? QByteArray("tEXt") : QByteArray("iTXt");
    body += key.toLatin1() + '\0';
    if (latin1)
        body += value.toLatin1();
    else
        body += QByteArray("\0\0\0\0", 4) + value.toUtf8(); // uncompressed, no language, no translated key
    QByteArray chunk;
    appendBigEndian(&chunk, quint32(body.size() - 4), 4);
    chunk += body;
    appendBigEndian(&chunk, pngCrc(body), 4);
    return chunk;
}

// A text of the file: where it is and the key it holds.
struct StoredText
{
    qsizetype start;
    qsizetype end;
    QByteArray key;
};

// The bytes with each key's first text replaced and its later copies left
// out; the keys the file lacks go in at `insertAt`.
QByteArray replaceTexts(const QByteArray &bytes, const std::vector<StoredText> &texts, qsizetype insertAt,
                        const ImageTextKeys::Keys &keys, QByteArray (*make)(const QString &, const QString &),
                        QByteArray (*keyBytes)(const QString &))
{
    struct Edit
    {
        qsizetype start;
        qsizetype end;
        QByteArray with;
    };
    std::vector<Edit> edits;
    QByteArray added;
    for (const auto &[key, value] : keys) {
        const QByteArray name = keyBytes(key);
        bool first = true;
        for (const StoredText &text : texts) {
            if (text.key != name)
                continue;
            edits.push_back({text.start, text.end, first ? make(key, value) : QByteArray()});
            first = false;
        }
        if (first)
            added += make(key, value);
    }
    if (!added.isEmpty())
        edits.push_back({insertAt, insertAt, added});
    // An insertion goes before a text that starts where it is made.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) {
        return a.start < b.start || (a.start == b.start && a.end < b.end);
    });
    QByteArray result;
    result.reserve(bytes.size() + added.size() + 1024);
    qsizetype from = 0;
    for (const Edit &edit : edits) {
        result.append(bytes.constData() + from, int(edit.start - from));
        result += edit.with;
        from = std::max(from, edit.end);
    }
    result.append(bytes.constData() + from, int(bytes.size() - from));
    return result;
}

QByteArray jpegWithKeysSet(const QByteArray &jpeg, const ImageTextKeys::Keys &keys)
{
    std::vector<StoredText> texts;
    qsizetype afterApp = 2;
    bool beforeOthers = true;
    const auto stop = JpegSegments::walk(jpeg, [&](const JpegSegments::Segment &segment) {
        // New comments follow the application segments (JFIF, Exif) at the start.
        if (beforeOthers && segment.marker >= 0xE0 && segment.marker <= 0xEF)
            afterApp = segment.end;
        else
            beforeOthers = false;
        if (segment.marker != 0xFE)
            return true;
        const QByteArray text =
            QByteArray::fromRawData(jpeg.constData() + segment.data, int(segment.end - segment.data));
        const int colon = text.indexOf(": ");
        const QByteArray key = colon > 0 && !text.left(colon).contains(' ') ? text.left(colon) : QByteArray();
        texts.push_back({segment.start, segment.end, key});
        return true;
    });
    // The walk must have reached the picture data, or the layout is not understood.
    if (stop != JpegSegments::Stop::PictureData)
        return QByteArray();
    const qsizetype insertAt = texts.empty() ? afterApp : texts.back().end;
    return replaceTexts(jpeg, texts, insertAt, keys, jpegCommentSegment,
                        [](const QString &key) { return key.toUtf8(); });
}

QByteArray pngWithKeysSet(const QByteArray &png, const ImageTextKeys::Keys &keys)
{
    std::vector<StoredText> texts;
    qsizetype firstData = -1;
    const bool whole = walkPngChunks(png, [&](const char *type, const char *data, int size, qsizetype chunk,
                                              qsizetype end) {
        if (firstData < 0 && std::memcmp(type, "IDAT", 4) == 0)
            firstData = chunk;
        if (!isPngText(type))
            return;
        const char *nul = static_cast<const char *>(std::memchr(data, 0, size_t(size)));
        texts.push_back({chunk, end, nul ? QByteArray(data, int(nul - data)) : QByteArray()});
    });
    if (!whole || firstData < 0)
        return QByteArray();
    // After the texts before the picture data, or just before it.
    qsizetype insertAt = firstData;
    for (const StoredText &text : texts)
        if (text.end <= firstData)
            insertAt = text.end;
    return replaceTexts(png, texts, insertAt, keys, pngTextChunk,
                        [](const QString &key) { return key.toLatin1(); });
}

} // namespace

bool ImageTextKeys::fitsFormat(const Keys &keys, const QByteArray &format)
{
    const QByteArray f = format.toLower();
    const bool jpeg = f == "jpeg" || f == "jpg";
    const bool tiff = f == "tiff" || f == "tif";
    if (!jpeg && !tiff)
        return true;
    for (const auto &[key, value] : keys) {
        // Each key is one comment segment "key: value" of at most 65,533 bytes.
        if (jpeg && key.toUtf8().size() + 2 + value.toUtf8().size() > jpegCommentBytes)
            return false;
        // The description is one text: a blank line followed by "word: "
        // would start a key of its own, and a NUL would end the text.
        if (tiff && (value.contains(QChar(0)) || value.contains(tiffEntryStart())))
            return false;
    }
    return true;
}

QMap<QString, QString> ImageTextKeys::pngTexts(const QByteArray &png)
{
    return textsBy([](const QByteArray &data, auto add) { pngChunkTexts(data, add); }, png);
}

QMap<QString, QString> ImageTextKeys::jpegTexts(const QByteArray &jpeg)
{
    return textsBy([](const QByteArray &data, auto add) { jpegComments(data, add); }, jpeg);
}

QByteArray ImageTextKeys::jpegWithoutComments(const QByteArray &jpeg)
{
    std::vector<std::pair<qsizetype, qsizetype>> comments;
    JpegSegments::walk(jpeg, [&](const JpegSegments::Segment &segment) {
        if (segment.marker == 0xFE)
            comments.emplace_back(segment.start, segment.end);
        return true;
    });
    return without(jpeg, comments);
}

QByteArray ImageTextKeys::pngWithoutTexts(const QByteArray &png)
{
    // Copied as the chunks are walked: a list of 10,000 text chunks would
    // take fresh memory of its own on every read.
    QByteArray kept;
    qsizetype from = 0;
    bool anyText = false;
    bool stopped = false;
    const bool whole = walkPngChunks(png, [&](const char *type, const char *, int, qsizetype chunk, qsizetype end) {
        if (!isPngText(type) || stopped)
            return;
        if (!anyText)
            kept.reserve(png.size());
        anyText = true;
        stopped = !appendStoppable(kept, png.constData() + from, chunk - from);
        from = end;
    });
    if (stopped)
        return QByteArray();
    // A broken layout: the decoder gets the file as it is.
    if (!whole || !anyText)
        return png;
    if (!appendStoppable(kept, png.constData() + from, png.size() - from))
        return QByteArray();
    return kept;
}

QByteArray ImageTextKeys::withoutTexts(const QByteArray &picture)
{
    return picture.startsWith("\x89PNG") ? pngWithoutTexts(picture) : jpegWithoutComments(picture);
}

QByteArray ImageTextKeys::withKeysSet(const QByteArray &picture, const Keys &keys)
{
    if (picture.startsWith("\x89PNG"))
        return pngWithKeysSet(picture, keys);
    if (picture.startsWith("\xFF\xD8"))
        return jpegWithKeysSet(picture, keys);
    return QByteArray();
}

QByteArray ImageTextKeys::tiffDescription(const Keys &keys)
{
    QString text;
    for (const auto &[key, value] : keys) {
        if (!text.isEmpty())
            text += QLatin1String("\n\n");
        text += key + QLatin1String(": ") + value;
    }
    return text.toUtf8();
}

QMap<QString, QString> ImageTextKeys::tiffTexts(const QByteArray &tiff)
{
    return textsBy([](const QByteArray &data, auto add) { tiffDescriptionTexts(data, add); }, tiff);
}

QMap<QString, QString> ImageTextKeys::fileTexts(const QByteArray &fileData)
{
    return textsBy([](const QByteArray &data, auto add) { eachFileText(data, add); }, fileData);
}

void ImageTextKeys::addMissingKeys(QImage *image, const QByteArray &fileData)
{
    addMissingKeys(image, fileData, nullptr);
}

void ImageTextKeys::addMissingKeys(QImage *image, const QByteArray &fileData, StoredCells *cells)
{
    if (!image || image->isNull())
        return;
    const QStringList keys = image->textKeys();
    const auto put = [image, cells](const QString &key, const QString &value) {
        if (!cells || !cells->take(key, value))
            image->setText(key, value);
    };
    // Straight into a picture that has none: one map, not two, and a cell's
    // key never made a text.
    if (keys.isEmpty() && fileData.startsWith("\xFF\xD8")) {
        jpegCommentSegments(fileData, [&](const char *key, int keySize, const char *value, int valueSize) {
            if (cells && key && cells->take(key, keySize, value, valueSize))
                return;
            image->setText(key ? QString::fromUtf8(key, keySize) : QStringLiteral("Description"),
                           QString::fromUtf8(value, valueSize));
        });
        return;
    }
    if (keys.isEmpty() && fileData.startsWith("\x89PNG")) {
        pngTextChunks(fileData, [&](const char *key, int keySize, const char *value, int valueSize, bool utf8) {
            if (cells && cells->take(key, keySize, value, valueSize, utf8))
                return;
            image->setText(QString::fromLatin1(key, keySize),
                           utf8 ? QString::fromUtf8(value, valueSize) : QString::fromLatin1(value, valueSize));
        });
        return;
    }
    if (keys.isEmpty()) {
        tiffDescriptionEntries(fileData, [&](const char *key, int keySize, const char *value, int valueSize) {
            if (cells && cells->take(key, keySize, value, valueSize))
                return;
            image->setText(QString::fromUtf8(key, keySize), QString::fromUtf8(value, valueSize));
        });
        return;
    }
    // In file order, the last of a key given twice kept, as in a map of them.
    const QSet<QString> present(keys.cbegin(), keys.cend());
    eachFileText(fileData, [&](const QString &key, const QString &value) {
        if (!present.contains(key))
            put(key, value);
    });
    // The reader's own cells stay in the picture too, but are read from *cells.
    if (cells)
        for (const QString &key : keys)
            cells->take(key, image->text(key));
}

bool ImageTextKeys::StoredCells::take(const QString &key, const QString &value)
{
    int column = 0;
    bool canonical = false;
    const int row = cellRow(key, &column, &canonical);
    if (row < 0)
        return false;
    keep(row, column, canonical, [&value](QString &block) { block += value; });
    return true;
}

bool ImageTextKeys::StoredCells::take(const char *key, int keySize, const char *value, int valueSize, bool utf8)
{
    int column = 0;
    bool canonical = false;
    const int row = cellRowOf(key, keySize, &column, &canonical);
    if (row < 0)
        return false;
    keep(row, column, canonical, [=](QString &block) {
        // Plain ASCII, the usual cell, is widened as it is; anything else
        // decoded. Every byte looked at, without a branch for each.
        uchar high = 0;
        for (int k = 0; k < valueSize; ++k)
            high |= uchar(value[k]);
        if (high >= 0x80 && utf8)
            block += QString::fromUtf8(value, valueSize);
        else
            block += QLatin1String(value, valueSize);
    });
    return true;
}

template <typename Append>
void ImageTextKeys::StoredCells::keep(int row, int column, bool canonical, Append append)
{
    m_lastRow = std::max(m_lastRow, row);
    // Only the keys cellKey gives are ever read, and only below maxRows.
    if (canonical && row < maxRows) {
        const size_t at = size_t(row) * columns + size_t(column);
        if (at >= m_starts.size()) {
            const size_t size = std::max(at + 1, m_starts.size() * 2);
            m_starts.resize(size, -1);
            m_lengths.resize(size, 0);
        }
        // A later copy of the key wins; the earlier text stays unused in the block.
        const int start = m_block.size();
        append(m_block);
        m_starts[at] = start;
        m_lengths[at] = m_block.size() - start;
    }
}

QString ImageTextKeys::StoredCells::value(int row, int column) const
{
    const size_t at = size_t(row) * columns + size_t(column);
    if (at >= m_starts.size() || m_starts[at] < 0)
        return QString();
    return m_block.mid(m_starts[at], m_lengths[at]);
}

QString ImageTextKeys::cellKey(int row, int column)
{
    return QString::number(row) + QString::number(column);
}

QString ImageTextKeys::number(double value)
{
    return QString::number(value, 'g', 6);
}

ImageTextKeys::Keys ImageTextKeys::descriptionKeys(const Description &d)
{
    Keys keys{{QStringLiteral("SaveFlag"), QStringLiteral("1")},
              {QStringLiteral("Device"), d.device},
              {QStringLiteral("Format"), QString::number(d.frameWidth) + QLatin1Char('x') + QString::number(d.frameHeight)},
              {QStringLiteral("Magnification"), d.magnification},
              {QStringLiteral("Calibration"), number(d.calibration)},
              {QStringLiteral("Unit"), d.unit},
              {QStringLiteral("Comments"), d.comments}};
    if (!d.screenMagnification.isNull())
        keys.append({QStringLiteral("ScreenMagnification"), d.screenMagnification});
    return keys;
}

void ImageTextKeys::writeDescription(QImageWriter &writer, const Description &d)
{
    for (const auto &[key, value] : descriptionKeys(d))
        writer.setText(key, value);
}

bool ImageTextKeys::isSaved(const QImage &image)
{
    return !image.text(QStringLiteral("SaveFlag")).isEmpty();
}

int ImageTextKeys::storedRowCount(const QImage &image)
{
    return storedRowCount(image, nullptr);
}

int ImageTextKeys::storedRowCount(const QImage &image, const StoredCells *cells)
{
    bool ok = false;
    const qlonglong stated = image.text(QStringLiteral("rowCount")).trimmed().toLongLong(&ok);
    if (!ok || stated <= 0)
        return 0;
    // Rows past the last stored cell would be empty: a count from a picture
    // made elsewhere must not make the table (or a report) grow without end.
    int lastRow = -1;
    if (cells) {
        lastRow = cells->lastRow();
    } else {
        const QStringList keys = image.textKeys();
        for (const QString &key : keys) {
            int column = 0;
            bool canonical = false;
            lastRow = std::max(lastRow, cellRow(key, &column, &canonical));
        }
    }
    return int(std::min<qlonglong>({stated, qlonglong(lastRow) + 1, qlonglong(maxRows)}));
}

int ImageTextKeys::rowsLeftOut(const QImage &image, const StoredCells *cells)
{
    bool ok = false;
    const qlonglong stated = image.text(QStringLiteral("rowCount")).trimmed().toLongLong(&ok);
    if (!ok || stated <= maxRows)
        return 0;
    int lastRow = -1;
    if (cells) {
        lastRow = cells->lastRow();
    } else {
        const QStringList keys = image.textKeys();
        for (const QString &key : keys) {
            int column = 0;
            bool canonical = false;
            lastRow = std::max(lastRow, cellRow(key, &column, &canonical));
        }
    }
    const qlonglong held = std::min(stated, qlonglong(lastRow) + 1);
    return int(std::max<qlonglong>(0, held - maxRows));
}

bool ImageTextKeys::readCalibration(const QImage &image, ImageCalibration *calibration)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(image.text(QStringLiteral("Calibration")).trimmed(), &ok);
    const QString unit = image.text(QStringLiteral("Unit"));
    if (!ok || !CalibrationRange::usable(value, unit)) {
        *calibration = ImageCalibration();
        return false;
    }
    calibration->calibration = value;
    calibration->unit = unit;
    return true;
}
