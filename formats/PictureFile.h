#pragma once

#include "formats/ImageTextKeys.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QImageWriter>
#include <QImage>
#include <QSize>
#include <QString>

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

    // Larger pictures are refused before they are decoded.
    static constexpr qint64 maximumPixels = 500000000;
    // Why a picture of this size cannot be opened with this much free memory
    // (0: unknown); empty when it can.
    static QString sizeRefusal(const QSize &size, qint64 availableBytes);
    // Why no decoder may be given these bytes, read from the header before
    // anything is reserved: a part that claims more bytes than the file
    // holds (*damaged set), compressed text that inflates past what any
    // picture's text needs, or a declared size sizeRefusal refuses with the
    // memory free now. Empty when they may be decoded. Every reader of a
    // picture asks this first.
    static QString boundsRefusal(const QByteArray &data, bool *damaged = nullptr);

    // Writes in the format of the path's suffix (JPEG at quality 100) with
    // these text keys (a TIFF in its description); false with the reason in
    // *error.
    static bool save(const QImage &picture, const QString &path, QString *error,
                     const ImageTextKeys::Keys &keys = {});

    // Why a picture writer failed: the file's own error (a full disk) when
    // it has one, the writer's otherwise; never an empty or unknown reason.
    static QString writeError(const QImageWriter &writer, const QFileDevice &file);
    // Why a picture writer failed to encode into memory; the file's own
    // failures are FileSaver's to tell.
    static QString encodeError(const QImageWriter &writer);
};
