#pragma once

#include <QByteArray>
#include <QtGlobal>

// An outgoing packet of either camera-head driver. Byte 0 is kept for the
// VISCA header; the content starts at byte 1.
struct CameraPacket
{
    quint8 bytes[32] = {};
    quint32 length = 1;

    void append(quint8 byte)
    {
        if (length < sizeof(bytes))
            bytes[length++] = byte;
    }

    // Bytes from..length-1, as they go on the wire.
    QByteArray wire(int from) const
    {
        return QByteArray(reinterpret_cast<const char *>(bytes) + from, int(length) - from);
    }
};
