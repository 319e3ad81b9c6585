#pragma once

#include "formats/ImageTextKeys.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <atomic>

class QImage;

// Encodes a picture as a JPEG in memory with libjpeg, each colour at full
// resolution (no chroma subsampling): a picture saved again and again keeps
// its colour detail, where the usual 4:2:0 coding would blur its colours a
// little more with each save. The keys go in as comment segments, one
// "key: value" each, in their order.
class JpegWriter
{
    Q_DECLARE_TR_FUNCTIONS(JpegWriter)

public:
    // Empty, with the reason in *error, when the picture cannot be encoded;
    // empty, with no reason, once *stop is set, which it asks between rows.
    static QByteArray encode(const QImage &picture, int quality, const ImageTextKeys::Keys &keys, QString *error,
                             const std::atomic<bool> *stop = nullptr);
};
