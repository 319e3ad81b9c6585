#pragma once

#include "camerahead/CameraHeadDriver.h"
#include "camerahead/CameraPacket.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Driver of the camera head that is read and written through framed register
// packets at 38400 baud. Every operation returns true when the frame went out
// and a well-formed reply came back (plus its own conditions); values come
// through out-parameters. Not thread-safe: the controller serialises calls.
class FramedCamera final : public CameraHeadDriver
{
public:
    static constexpr int BaudRate = 38400;
    static constexpr int ZoomSteps = 35;

    // Probes every listed port once at 38400 baud.
    explicit FramedCamera(const QStringList &portPaths, const CameraHeadTiming &timing = CameraHeadTiming());

    CameraHeadType headType() const override { return FramedHead; }
    // True when a head of this kind answers on the port; it then takes host control.
    bool open(const QString &path) override;
    // Gives host control back when it was taken, then closes the port.
    void close() override;
    bool isOpened() const { return m_opened; }

    // The driver's operations sit beside the registers they write.
    bool setZoom(int step) override;
    bool setFocus(int focus) override;
    bool setAutoFocus(bool automatic) override;
    bool setIris(int iris) override;
    bool setShutter(int index) override;
    bool setShutterRaw(int value);
    bool setGain(int index) override;
    bool setExposure(int index) override;
    bool setAutoExposureMode(int mode) override;
    bool setAutoExposure(bool automatic);
    bool setAutoControlRegister(bool on);
    // The controls number the three presets from 1.
    bool setWhiteBalance(int mode) override;
    bool setWhiteBalanceMode(int mode);
    bool setWhiteBalanceRegister1(quint16 value);
    bool setWhiteBalanceRegister2(quint16 value);
    bool onePushWhiteBalance() override;

    bool getZoom(int &step) override;
    bool getFocus(int &focus) override;
    bool getAutoFocus(bool &automatic) override;
    bool getIris(int &iris) override;
    bool getShutter(int &index) override;
    bool getGain(int &index) override;
    // Puts automatic exposure again when the head is in it.
    std::optional<bool> prepareExposureRead() override;
    bool getExposure(int &index) override;
    bool getAutoExposure(bool &automatic) override;
    bool getWhiteBalance(int &mode) override;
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

    bool m_opened = false;
};
