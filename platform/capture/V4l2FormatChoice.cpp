/*
 * Picks the one format a capture device is opened in from a list of offers. choose() drops offers
 * with no size or an unreadable code, settles the frame size, then compares rates at that size,
 * with the order of readableFormats breaking ties. The same table decides isReadable(), so a
 * format added there becomes both acceptable and ranked.
 */
#include "platform/capture/V4l2FormatChoice.h"

#include <algorithm>
#include <array>

namespace {

// The first character lands in the lowest byte, as V4L2 packs its codes; the cast through uint8_t
// keeps a negative char from filling the higher bytes.
std::uint32_t codeOf(const char *c)
{
    return std::uint32_t(std::uint8_t(c[0])) | std::uint32_t(std::uint8_t(c[1])) << 8
           | std::uint32_t(std::uint8_t(c[2])) << 16 | std::uint32_t(std::uint8_t(c[3])) << 24;
}

// In the order they are preferred at equal rates: uncompressed first.
const std::array<const char *, 10> readableFormats{"YUYV", "UYVY", "BGR3", "RGB3", "YU12",
                                                   "YV12", "GREY", "Y16 ", "MJPG", "JPEG"};

int preference(std::uint32_t code)
{
    for (size_t i = 0; i < readableFormats.size(); ++i)
        if (code == codeOf(readableFormats[i]))
            return int(i);
    return -1;
}

} // namespace

std::uint32_t V4l2FormatChoice::fourccOf(const char (&code)[5])
{
    return codeOf(code);
}

bool V4l2FormatChoice::isReadable(std::uint32_t fourcc)
{
    return preference(fourcc) >= 0;
}

V4l2FormatChoice V4l2FormatChoice::choose(const std::vector<V4l2FormatOffer> &offers, int requestedWidth,
                                          int requestedHeight, int idealFps)
{
    std::vector<V4l2FormatOffer> usable;
    for (const V4l2FormatOffer &o : offers)
        if (o.width > 0 && o.height > 0 && isReadable(o.fourcc))
            usable.push_back(o);
    if (usable.empty())
        return {};

    const bool requestedOffered = std::any_of(usable.begin(), usable.end(), [&](const V4l2FormatOffer &o) {
        return o.width == requestedWidth && o.height == requestedHeight;
    });
    int width = requestedWidth, height = requestedHeight;
    if (!requestedOffered) {
        // Equal areas go to the wider size: 1280x720 beats 960x960, both 921600 pixels.
        const auto largest = std::max_element(usable.begin(), usable.end(), [](const auto &a, const auto &b) {
            const long long areaA = 1LL * a.width * a.height, areaB = 1LL * b.width * b.height;
            return areaA != areaB ? areaA < areaB : a.width < b.width;
        });
        width = largest->width;
        height = largest->height;
    }

    // With an ideal of 30, YUYV at 5 loses to MJPG at 60, which counts as 30; with an ideal of 5
    // both count as 5 and YUYV wins by its place in the table.
    const auto reachable = [idealFps](const V4l2FormatOffer &o) {
        return idealFps > 0 ? std::min(o.maxFps, double(idealFps)) : o.maxFps;
    };
    // Not null after the loop, since the size was taken from a usable offer.
    const V4l2FormatOffer *best = nullptr;
    for (const V4l2FormatOffer &o : usable) {
        if (o.width != width || o.height != height)
            continue;
        if (!best || reachable(o) > reachable(*best)
            || (reachable(o) == reachable(*best) && preference(o.fourcc) < preference(best->fourcc)))
            best = &o;
    }
    V4l2FormatChoice choice;
    choice.fourcc = best->fourcc;
    choice.width = width;
    choice.height = height;
    choice.fps = reachable(*best);
    return choice;
}
