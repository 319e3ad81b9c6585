#pragma once

#include <cstddef>
#include <cstdint>

// Pixel layouts of camera frames.
enum class SdkFrameType { Y800, RGB24, RGB32 };

inline int sdkBytesPerPixel(SdkFrameType type)
{
    switch (type) {
    case SdkFrameType::Y800:
        return 1;
    case SdkFrameType::RGB24:
        return 3;
    case SdkFrameType::RGB32:
        return 4;
    }
    return 0;
}

// A frame as a device frame filter sees it; data may be null.
struct SdkFrame
{
    SdkFrameType type = SdkFrameType::RGB24;
    int width = 0;
    int height = 0;
    std::uint8_t *data = nullptr;
    std::size_t size = 0;
};
