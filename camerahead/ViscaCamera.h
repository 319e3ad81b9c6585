#pragma once

#include "camerahead/CameraHeadTiming.h"
#include "camerahead/CameraPacket.h"
#include "camerahead/CameraPort.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Driver of the VISCA camera heads (three model families) at 9600 baud.
// Commands succeed on a completion; an error reply is a failure. Inquiries
// need an answer of their expected length. Not thread-safe: the controller
// serialises calls.
class ViscaCamera
{
public:
    static constexpr int BaudRate = 9600;

    struct CameraRecord
    {
        int address = 0;
        int vendorId = 0;
        int modelId = 0;
        int romVersion = 0;
        int socket = 0;
    };

    // Probes every listed port once at 9600 baud.
    explicit ViscaCamera(const QStringList &portPaths, const CameraHeadTiming &timing = CameraHeadTiming());
    ~ViscaCamera();
    ViscaCamera(const ViscaCamera &) = delete;
    ViscaCamera &operator=(const ViscaCamera &) = delete;

    // Addresses the head, identifies its model and switches the title display
    // off; false (port closed again) when no supported head answers.
    bool open(const QString &path);
    void close();
    int modelFamily() const { return m_family; }
    CameraRecord camera() const { return m_camera; }
    QString portPath() const { return m_portPath; }

    bool clearInterface();
    bool setZoomMagnification(int magnificationTenths);
    bool getZoomMagnification(int &magnificationTenths);
    bool setFocusPosition(int position);
    bool getFocusPosition(int &position);
    bool setFocusMode(int mode);
    bool getFocusMode(int &mode);
    bool setAutoExposureMode(int mode);
    bool getAutoExposureMode(int &mode);
    bool setIris(int iris);
    bool getIris(int &iris);
    bool setShutter(int shutter);
    bool getShutter(int &shutter);
    bool setGain(int gain);
    bool getGain(int &gain);
    bool setWhiteBalanceMode(int mode);
    bool getWhiteBalanceMode(int &mode);
    bool onePushWhiteBalance();
    bool setExposureCompensation(int on);
    bool setExposureCompensationValue(int value);
    bool getExposureCompensationValue(int &value);
    bool setMemory(int memory);
    bool recallMemory(int memory);
    bool setVideoFormat(int index);
    bool getVideoFormat(int &index);
    bool inquirePower(int &state);
    bool setTitleDisplay(int on);
    bool setTitleText(int magnificationTenths);

    // Family 1 to 3 of a model id, 0 for an unsupported model.
    static int familyOfModel(int modelId);
    // Zoom position of a magnification × 10, -1 outside the family's range.
    static int zoomPosition(int family, int magnificationTenths);
    // Magnification × 10 of a zoom position, 0 for an unknown family.
    static int magnificationAt(int family, int position);
    // The ten character codes of the title that shows a magnification × 10.
    static QByteArray titleCharacters(int magnificationTenths);

private:
    bool sendPacket(CameraPacket &packet);
    bool readReplyPacket();
    bool readReply();
    bool exchange(CameraPacket &packet);
    bool inquire(CameraPacket &packet, int expectedLength);
    CameraPacket packet(std::initializer_list<quint8> content) const;
    static void appendNibbles(CameraPacket &packet, int value);
    int nibbleValue() const;
    int replyByte(int offset) const { return m_port.reply[offset]; }

    CameraHeadTiming m_timing;
    CameraPort m_port;
    CameraRecord m_camera;
    QString m_portPath;
    int m_family = 0;
    bool m_waitForReply = false;
};
