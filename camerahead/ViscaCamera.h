#pragma once

#include "camerahead/CameraHeadDriver.h"
#include "camerahead/CameraPacket.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

// Driver of the VISCA camera heads (three model families) at 9600 baud.
// Commands succeed on a completion; an error reply is a failure. Inquiries
// need an answer of their expected length. Not thread-safe: the controller
// serialises calls.
class ViscaCamera final : public CameraHeadDriver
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

    CameraHeadType headType() const override { return CameraHeadType(m_family); }
    // Addresses the head, identifies its model and switches the title display
    // off; false (port closed again) when no supported head answers.
    bool open(const QString &path) override;
    void close() override;
    // Opens the port and asks the head for its power state.
    bool probe(const QString &path) override;
    int modelFamily() const override { return m_family; }
    CameraRecord camera() const { return m_camera; }

    // The driver's operations sit beside the VISCA commands they are made of.
    bool clearInterface();
    bool setZoom(int magnificationTenths) override;
    bool setZoomMagnification(int magnificationTenths);
    bool getZoom(int &magnificationTenths) override;
    bool getZoomMagnification(int &magnificationTenths);
    bool setFocus(int position) override;
    bool setFocusPosition(int position);
    bool getFocus(int &position) override;
    bool getFocusPosition(int &position);
    bool setAutoFocus(bool automatic) override;
    bool setFocusMode(int mode);
    bool getAutoFocus(bool &automatic) override;
    bool getFocusMode(int &mode);
    bool setAutoExposureMode(int mode) override;
    bool getAutoExposure(bool &automatic) override;
    bool getAutoExposureMode(int &mode);
    bool setIris(int iris) override;
    bool getIris(int &iris) override;
    bool setShutter(int shutter) override;
    bool getShutter(int &shutter) override;
    bool setGain(int gain) override;
    bool getGain(int &gain) override;
    bool setWhiteBalance(int mode) override;
    bool setWhiteBalanceMode(int mode);
    bool getWhiteBalance(int &mode) override;
    bool getWhiteBalanceMode(int &mode);
    bool onePushWhiteBalance() override;
    // Switches compensation on, waits, then sets its value.
    bool setExposure(int value) override;
    bool setExposureCompensation(int on);
    bool setExposureCompensationValue(int value);
    std::optional<bool> prepareExposureRead() override;
    bool getExposure(int &value) override;
    bool getExposureCompensationValue(int &value);
    bool setMemory(int memory) override;
    bool recallMemory(int memory) override;
    // Only families 2 and 3 have the high-definition format.
    bool setHighResolution(bool high) override;
    bool setVideoFormat(int index);
    bool getHighResolution(bool &high) override;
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

    CameraRecord m_camera;
    int m_family = 0;
    bool m_waitForReply = false;
};
