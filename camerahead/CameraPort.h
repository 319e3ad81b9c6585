#pragma once

#include "camerahead/CameraHeadTiming.h"
#include "platform/serial/SerialLine.h"

#include <QString>
#include <QtGlobal>

// The one port a camera-head driver talks to, and the last reply it read.
struct CameraPort
{
    SerialLine line;
    int interfaceAddress = 0; // VISCA sender address
    int broadcast = 0;        // VISCA: 1 while a broadcast packet is sent
    quint8 reply[32] = {};
    int replyLength = 0;
    int replyType = 0;
};

// Opens the port at the baud rate, 8 data bits, no parity, one stop bit, no
// flow control, with the timing's time-outs, then settles; false leaves it closed.
bool openCameraPort(CameraPort &port, const QString &path, int baudRate, const CameraHeadTiming &timing);
// Purges and closes; false when the port was not open.
bool closeCameraPort(CameraPort &port);
