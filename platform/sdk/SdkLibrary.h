#pragma once

#include <memory>

class SdkGrabber;

// Start and end of the camera SDK. Every start is matched by an end; a
// grabber opens no camera while the library is not started. The cameras
// are those of SimulatedSdkCameras: no real back end exists here.
class SdkLibrary
{
public:
    static bool initLibrary();
    static void exitLibrary();
    static bool isInitialized();

    static std::unique_ptr<SdkGrabber> createGrabber();
};
