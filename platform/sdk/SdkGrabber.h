#pragma once

#include <QString>

#include <memory>

class SdkFrameFilter;
class SdkFrameHandlerSink;
class SdkGrabberListener;
class SdkPropertyItems;

// One camera of the camera SDK: open it by name, choose its video format,
// frame rate and sink, run its frames through a device frame filter, listen
// to its frames and its loss on the SDK's own thread, and reach its
// properties. Created by SdkLibrary::createGrabber.
class SdkGrabber
{
public:
    virtual ~SdkGrabber();

    virtual bool openDev(const QString &deviceName) = 0;
    virtual bool closeDev() = 0;
    virtual bool isDevOpen() const = 0;
    // False once the camera is lost.
    virtual bool isDevValid() const = 0;

    // eventMask: SdkGrabberListener::Event bits. After removal the listener
    // stays registered until no callback to it runs.
    virtual bool addListener(SdkGrabberListener *listener, int eventMask) = 0;
    virtual bool removeListener(SdkGrabberListener *listener, int eventMask) = 0;
    virtual bool isListenerRegistered(SdkGrabberListener *listener) const = 0;

    // A format text such as "RGB24 (2000x1500)".
    virtual bool setVideoFormat(const QString &format) = 0;
    virtual QString getVideoFormat() const = 0;
    virtual bool setFPS(double framesPerSecond) = 0;
    virtual bool setSinkType(std::shared_ptr<SdkFrameHandlerSink> sink) = 0;
    // The filter stays the caller's; it must outlive the open device.
    virtual bool setDeviceFrameFilters(SdkFrameFilter *filter) = 0;

    virtual bool isLive() const = 0;
    virtual bool startLive(bool showVideoWindow) = 0;
    // Returns when no frame callback runs any more (at once on the SDK's thread).
    virtual bool stopLive() = 0;

    // Null when the camera offers no property list.
    virtual std::shared_ptr<SdkPropertyItems> getAvailableVCDProperties() const = 0;
};
