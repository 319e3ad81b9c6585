#pragma once

#include "formats/ImageTextKeys.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QImageReader>
#include <QImageWriter>
#include <QImage>
#include <QSize>
#include <QString>
#include <opencv2/core/mat.hpp>

#include <functional>
#include <memory>

// What the main window does with a picked file, and the loading and writing
// of picture files: a damaged picture is refused, never shown half-read, and
// a written picture replaces its file only once it is complete.
class PictureFile
{
    Q_DECLARE_TR_FUNCTIONS(PictureFile)

public:
    enum Kind {
        Picture,  // shown in the image view
        Document, // handed to the desktop's default application
        Other     // neither: refused
    };
    static Kind kindOf(const QString &path);

    // The picture, or a null image with the reason in *error.
    static QImage load(const QString &path, QString *error);
    // The same with the cells of its stored table kept in *cells rather than
    // among the picture's keys (see ImageTextKeys::StoredCells).
    static QImage load(const QString &path, QString *error, ImageTextKeys::StoredCells *cells);

    // The same from a file's bytes already read, named in the reasons as name.
    static QImage decode(const QByteArray &data, const QString &name, QString *error);

    // What a load reads beside the decode: the picture's text keys, held by
    // a stand-in picture, and the cells of its stored table.
    struct ReadKeys
    {
        QImage holder;
        ImageTextKeys::StoredCells cells;
    };
    using KeysRead = std::function<void(const std::shared_ptr<const ReadKeys> &keys)>;
    // The same, handing the keys to keysRead (on the thread that read them)
    // as soon as they are read, while the pixels are still decoded; a file
    // refused before its keys are read gives none. *keys gets the keys the
    // picture carries: the ones handed over, or others when its decoder
    // gave keys of its own, merged with the file's the usual way.
    static QImage load(const QString &path, QString *error, const KeysRead &keysRead,
                       std::shared_ptr<const ReadKeys> *keys);

    // Larger pictures are refused before they are decoded.
    static constexpr qint64 maximumPixels = 500000000;
    // Why a picture of this size, decoded at this many bytes a pixel, cannot
    // be opened with this much free memory (0: unknown); empty when it can.
    static QString sizeRefusal(const QSize &size, qint64 availableBytes, int bytesPerPixel = 4);
    // Why no decoder may be given these bytes, read from the header before
    // anything is reserved (a JPEG's by libjpeg itself): an empty file, a
    // part that claims more bytes than the file holds, a header libjpeg
    // refuses or warns of, fewer bytes than the declared size takes at the
    // least (those with *damaged set); compressed text that inflates past
    // what any picture's text needs, a declared size sizeRefusal refuses
    // with the memory free now, or more pixels than the file's size
    // justifies. Empty when they may be decoded. Every reader of a picture
    // asks this first; load asks the same of a JPEG's header as its decode
    // reads it.
    static QString boundsRefusal(const QByteArray &data, bool *damaged = nullptr);

    // The size the header declares, as the decoder reads it; invalid when
    // unknown.
    static QSize declaredSize(const QByteArray &data);

    // Up to this many pixels a picture may hold whatever its file's size: a
    // camera's plain frame (a lens cap, a line drawing) codes into next to
    // nothing, and the program must open what it writes. Beyond, every
    // pixelsPerByte of its pixels take a byte of the file, so that a few
    // hundred bytes never declare hundreds of megapixels.
    static constexpr qint64 freePixels = 100000000;
    static constexpr qint64 pixelsPerByte = 16;
    static qint64 justifiedPixels(qint64 bytes);

    enum class JpegRead {
        Done,
        Refused,    // past the memory its size justifies
        Incomplete, // the data ends before the picture does
        Damaged,    // the reason is libjpeg's
        Other       // read whole and sound, but its colours are left to the general reader
    };
    // A JPEG that passed boundsRefusal, decoded by libjpeg at 1/denominator
    // (1, 2, 4 or 8) of its size into *picture and stopped at the first
    // damage, with the reason in *reason.
    static JpegRead readJpeg(const QByteArray &data, int denominator, QImage *picture, QString *reason);

    // The picture for OpenCV (cv::IMREAD_COLOR or cv::IMREAD_GRAYSCALE),
    // read within the same bounds; empty, with the reason in *reason, when
    // refused.
    static cv::Mat readMat(const QString &path, int flags, QString *reason = nullptr);

    // Writes in the format of the path's suffix (JPEG at quality 100) with
    // these text keys (a TIFF in its description); false with the reason in
    // *error.
    static bool save(const QImage &picture, const QString &path, QString *error,
                     const ImageTextKeys::Keys &keys = {});
    // The same coded into a device, in the format of a file name's suffix.
    static bool encode(const QImage &picture, const QString &suffix, QIODevice &out, QString *error,
                       const ImageTextKeys::Keys &keys = {});

    // Why a general reader refused a picture (whose header declares size,
    // when known), in the program's words: Qt's own are untranslated, and
    // often "Unknown error".
    static QString readerError(const QImageReader &reader, const QSize &size);

    // Why a picture writer failed: the file's own error (a full disk) when
    // it has one, the writer's otherwise; never an empty or unknown reason.
    static QString writeError(const QImageWriter &writer, const QFileDevice &file);
    // Why a picture writer failed to encode into memory; the file's own
    // failures are FileSaver's to tell.
    static QString encodeError(const QImageWriter &writer);
};
