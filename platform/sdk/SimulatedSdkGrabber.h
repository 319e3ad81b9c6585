#pragma once

#include "platform/sdk/SdkGrabber.h"

#include <memory>

// The grabber of a simulated capillaroscope camera (SimulatedSdkCameras).
// From openDev to closeDev it runs a thread of its own that, while live,
// writes the test pattern (blue first, bottom row first, with a frame
// counter) at the video format's size and the set frame rate through the
// device frame filter into the sink, and calls the listeners; when the
// camera is unplugged that thread tells the listeners once.
class SimulatedSdkGrabber : public SdkGrabber
{
public:
    SimulatedSdkGrabber();
    ~SimulatedSdkGrabber() override;

    bool openDev(const QString &deviceName) override;
    bool closeDev() override;
    bool isDevOpen() const override;
    bool isDevValid() const override;
    bool addListener(SdkGrabberListener *listener, int eventMask) override;
    bool removeListener(SdkGrabberListener *listener, int eventMask) override;
    bool isListenerRegistered(SdkGrabberListener *listener) const override;
    bool setVideoFormat(const QString &format) override;
    QString getVideoFormat() const override;
    bool setFPS(double framesPerSecond) override;
    bool setSinkType(std::shared_ptr<SdkFrameHandlerSink> sink) override;
    bool setDeviceFrameFilters(SdkFrameFilter *filter) override;
    bool isLive() const override;
    bool startLive(bool showVideoWindow) override;
    bool stopLive() override;
    std::shared_ptr<SdkPropertyItems> getAvailableVCDProperties() const override;

private:
    struct State;
    std::shared_ptr<State> m_state;
};
