#pragma once

#include "camerahead/CameraHeadTiming.h"
#include "camerahead/CameraPacket.h"
#include "camerahead/CameraPort.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Driver of the camera head that is read and written through framed register
// packets at 38400 baud. Every operation returns true when the frame went out
// and a well-formed reply came back (plus its own conditions); values come
// through out-parameters. Not thread-safe: the controller serialises calls.
class FramedCamera
{
public:
    static constexpr int BaudRate = 38400;
    static constexpr int ZoomSteps = 35;

    // Probes every listed port once at 38400 baud.
    explicit FramedCamera(const QStringList &portPaths, const CameraHeadTiming &timing = CameraHeadTiming());
    ~FramedCamera();
    FramedCamera(const FramedCamera &) = delete;
    FramedCamera &operator=(const FramedCamera &) = delete;

    // True when a head of this kind answers on the port; it then takes host control.
    bool open(const QString &path);
    // Gives host control back when it was taken, then closes the port.
    void close();
    bool isOpened() const { return m_opened; }
    QString portPath() const { return m_portPath; }

    bool setZoom(int step);
    bool getZoom(int &step);
    bool setFocus(int focus);
    bool getFocus(int &focus);
    bool setAutoFocus(bool automatic);
    bool getAutoFocus(bool &automatic);
    bool setIris(int iris);
    bool getIris(int &iris);
    bool setGain(int index);
    bool getGain(int &index);
    bool setShutter(int index);
    bool getShutter(int &index);
    bool setShutterRaw(int value);
    bool setExposure(int index);
    bool getExposure(int &index);
    bool setAutoExposure(bool automatic);
    bool getAutoExposure(bool &automatic);
    bool setAutoControlRegister(bool on);
    bool onePushWhiteBalance();
    bool setWhiteBalanceRegister1(quint16 value);
    bool setWhiteBalanceRegister2(quint16 value);
    bool setWhiteBalanceMode(int mode);
    bool getWhiteBalanceMode(int &mode);
    bool setHostControl(bool on);

    bool sendFrame(const CameraPacket &packet);
    bool readReply();

    // The frame that reads registers first..last of a block, or writes data into them.
    static CameraPacket frame(bool write, quint16 block, quint16 first, quint8 lastLow, const QByteArray &data = QByteArray());
    static quint8 checksum(const quint8 *bytes, int count);

    static int zoomPosition(int step);

private:
    bool writeRegisters(quint16 block, quint16 first, quint8 lastLow, const QByteArray &data);
    bool readRegisters(quint16 block, quint16 first, quint8 lastLow, int dataBytes);
    bool replyIsWellFormed() const;
    int replyByte(int offset) const { return m_port.reply[offset]; }
    int replyWord() const { return m_port.reply[9] | (m_port.reply[10] << 8); }

    CameraHeadTiming m_timing;
    CameraPort m_port;
    QString m_portPath;
    bool m_opened = false;
};
