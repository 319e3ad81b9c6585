#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>

class SdkPropertyItems;

// A capillaroscope camera that exists only in this process: its property
// list (the identifiers of SdkPropertyIds with plausible ranges), its
// trigger input, and hooks through which tests unplug it, make its trigger
// input fail or take properties away. Frames are made by the grabber that
// has it open (SimulatedSdkGrabber).
class SimulatedSdkCamera
{
public:
    explicit SimulatedSdkCamera(const QString &name);

    QString name() const { return m_name; }
    // Null while the property list is switched off.
    std::shared_ptr<SdkPropertyItems> properties() const;

    // Test hooks.
    void setTriggerInput(int level);
    void setTriggerReadFails(bool fails);
    int triggerReads() const; // read attempts, failed ones included
    void loseDevice();
    void reconnect();
    bool isLost() const;
    void setPropertiesAvailable(bool available);
    void removeProperty(const QUuid &itemId);
    void removeElement(const QUuid &itemId, const QString &elementName);
    // Frames written into a sink since the camera was made.
    int framesDelivered() const;
    // Every accepted property write, as "Item/Element=value", oldest first.
    QStringList writeLog() const;
    void clearWriteLog();

    // Grabber side: one grabber at a time has the camera open; onLost is
    // called (on the caller's thread of loseDevice) when it is unplugged.
    bool attach(std::function<void()> onLost);
    void detach();
    void countFrame();

private:
    // Shared with the property tree, which may outlive the camera.
    struct State;

    void buildProperties();

    const QString m_name;
    std::shared_ptr<State> m_state;
    std::shared_ptr<SdkPropertyItems> m_properties;
};
