#pragma once

#include "camerahead/CameraHeadTiming.h"
#include "camerahead/CameraHeadType.h"
#include "camerahead/CameraPort.h"

#include <QString>
#include <QStringList>

#include <optional>

// A camera head on one serial port, as Control drives it: values in the
// camera controls' units, true when the head took the operation, values
// through out-parameters. An operation a protocol lacks keeps the answer
// given here. Not thread-safe: Control serialises calls.
class CameraHeadDriver
{
public:
    virtual ~CameraHeadDriver();
    CameraHeadDriver(const CameraHeadDriver &) = delete;
    CameraHeadDriver &operator=(const CameraHeadDriver &) = delete;

    // The family of the head that open() found.
    virtual CameraHeadType headType() const = 0;
    // True when a head of this kind answers on the port.
    virtual bool open(const QString &path) = 0;
    virtual void close() = 0;
    // Detection's question to each port.
    virtual bool probe(const QString &path) { return open(path); }
    QString portPath() const { return m_portPath; }

    // Commands.
    virtual bool setZoom(int zoom) = 0;
    virtual bool setFocus(int focus) = 0;
    virtual bool setAutoFocus(bool automatic) = 0;
    virtual bool setIris(int iris) = 0;
    virtual bool setShutter(int shutter) = 0;
    virtual bool setGain(int gain) = 0;
    virtual bool setExposure(int exposure) = 0;
    // 0 is automatic exposure; the other modes are the head's own.
    virtual bool setAutoExposureMode(int mode) = 0;
    // Modes numbered as the camera controls' white-balance list.
    virtual bool setWhiteBalance(int mode) = 0;
    virtual bool onePushWhiteBalance() = 0;

    // Reads.
    virtual bool getZoom(int &zoom) = 0;
    virtual bool getFocus(int &focus) = 0;
    virtual bool getAutoFocus(bool &automatic) = 0;
    virtual bool getIris(int &iris) = 0;
    virtual bool getShutter(int &shutter) = 0;
    virtual bool getGain(int &gain) = 0;
    // What the head needs before its exposure is read; a step that is an
    // operation of its own (the failure count sees it) gives its result.
    virtual std::optional<bool> prepareExposureRead() { return std::nullopt; }
    virtual bool getExposure(int &exposure) = 0;
    virtual bool getAutoExposure(bool &automatic) = 0;
    virtual bool getWhiteBalance(int &mode) = 0;

    // VISCA model family; 0 for heads that have none.
    virtual int modelFamily() const { return 0; }
    virtual bool setHighResolution(bool high);
    virtual bool getHighResolution(bool &high);
    // A head without memories has nothing to store or recall.
    virtual bool setMemory(int memory);
    virtual bool recallMemory(int memory);

protected:
    // Probes every listed port once at the protocol's baud rate.
    CameraHeadDriver(const QStringList &portPaths, int baudRate, const CameraHeadTiming &timing);

    CameraHeadTiming m_timing;
    CameraPort m_port;
    QString m_portPath;
};
