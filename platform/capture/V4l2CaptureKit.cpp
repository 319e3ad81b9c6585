/*
 * Captures video from V4L2 nodes through OpenCV, with one reading thread for each open device.
 * listDevices() builds a sorted list of nodes, and a device's index is its place in that list.
 * setup() picks a format from what the driver offers, opens the node and starts the thread, which
 * publishes each frame as Stream::latest. Callers poll isFrameNew(), fetch through pixels(),
 * heldPixels() or copyPixels(), and then ask frameTime() about the frame they got. m_setupMutex
 * serialises set-up and stop, m_mutex guards the kit's maps and node list, and each stream's mutex
 * guards its frame; m_setupMutex is taken before m_mutex.
 */
#include "platform/capture/V4l2CaptureKit.h"

#include "platform/PlatformLog.h"
#include "platform/capture/FrameTransform.h"

#include "platform/capture/CaptureWorker.h"
#include "platform/capture/V4l2FormatChoice.h"
#include "platform/OpenCvIo.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// In stripes small enough for OpenCV to keep on this thread: its pool would
// spin after every frame.
void convertOnThisThread(const cv::Mat &frame, cv::Mat &bgr, int code)
{
    bgr.create(frame.rows, frame.cols, CV_8UC3);
    // At most 32768 pixels a stripe: 51 rows at 640 columns, 17 at 1920. The inner max avoids a
    // division by zero, the outer one keeps the step at one row or more, without which the loop
    // would not end.
    const int rows = std::max(1, 32768 / std::max(1, frame.cols));
    for (int y = 0; y < frame.rows; y += rows) {
        const int last = std::min(frame.rows, y + rows);
        // A view into bgr, already of the right size and type, so cvtColor writes straight into
        // bgr instead of allocating.
        cv::Mat stripe = bgr.rowRange(y, last);
        cv::cvtColor(frame.rowRange(y, last), stripe, code);
    }
}

// Gives a null string when the file cannot be opened. Trimming drops the line end, so that the
// text can be compared with "0".
QString readAttribute(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}

// Frames that fail in a row before the reading thread slows down.
constexpr int quickRetries = 10;

// Repeats a call that a signal interrupted. Other errors come back as -1, which is also how the
// enumeration loops below find their end.
int ioctlRetrying(int fd, unsigned long request, void *argument)
{
    int result;
    do
        result = ::ioctl(fd, request, argument);
    while (result == -1 && errno == EINTR);
    return result;
}

// V4L2 gives seconds per frame, so the rate is the inverse: 1/30 becomes 30, 1001/30000 about
// 29.97. A zero numerator gives 0, for unknown.
double fpsOf(const v4l2_fract &interval)
{
    return interval.numerator > 0 ? double(interval.denominator) / interval.numerator : 0.0;
}

// Stays 0 when the driver lists no intervals for this format and size; setup() then requests no
// rate if such an offer is chosen.
double highestRate(int fd, std::uint32_t fourcc, int width, int height)
{
    v4l2_frmivalenum interval{};
    interval.pixel_format = fourcc;
    interval.width = std::uint32_t(width);
    interval.height = std::uint32_t(height);
    double best = 0;
    for (interval.index = 0; ioctlRetrying(fd, VIDIOC_ENUM_FRAMEINTERVALS, &interval) == 0; ++interval.index) {
        if (interval.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            best = std::max(best, fpsOf(interval.discrete));
        } else {
            // The shortest interval is the highest rate. A range is described whole by one entry,
            // so there is nothing further to enumerate.
            best = std::max(best, fpsOf(interval.stepwise.min));
            break;
        }
    }
    return best;
}

// The formats and sizes the device offers. A range of sizes counts with its
// largest size and, when it lies in the range, the size asked for.
std::vector<V4l2FormatOffer> queryOffers(const QString &devicePath, int requestedWidth, int requestedHeight)
{
    std::vector<V4l2FormatOffer> offers;
    // A descriptor for the queries alone, closed before setup() opens the node through OpenCV. If
    // it cannot be opened, the choice is made from an empty list.
    const int fd = ::open(QFile::encodeName(devicePath).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return offers;
    v4l2_fmtdesc format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (format.index = 0; ioctlRetrying(fd, VIDIOC_ENUM_FMT, &format) == 0; ++format.index) {
        v4l2_frmsizeenum size{};
        size.pixel_format = format.pixelformat;
        std::vector<std::pair<int, int>> sizes;
        for (size.index = 0; ioctlRetrying(fd, VIDIOC_ENUM_FRAMESIZES, &size) == 0; ++size.index) {
            if (size.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
                sizes.emplace_back(int(size.discrete.width), int(size.discrete.height));
                continue;
            }
            const v4l2_frmsize_stepwise &range = size.stepwise;
            sizes.emplace_back(int(range.max_width), int(range.max_height));
            // The size must lie a whole number of steps above the minimum: from 160 in steps of
            // 16, 640 fits (480 % 16 is 0) and 650 does not. Testing the lower bound first keeps
            // the unsigned subtraction from wrapping.
            const auto inRange = [](int v, std::uint32_t low, std::uint32_t high, std::uint32_t step) {
                return v >= int(low) && v <= int(high) && (step == 0 || (std::uint32_t(v) - low) % step == 0);
            };
            if (inRange(requestedWidth, range.min_width, range.max_width, range.step_width)
                && inRange(requestedHeight, range.min_height, range.max_height, range.step_height))
                sizes.emplace_back(requestedWidth, requestedHeight);
            break;
        }
        for (const auto &s : sizes)
            offers.push_back({format.pixelformat, s.first, s.second, highestRate(fd, format.pixelformat, s.first, s.second)});
    }
    ::close(fd);
    return offers;
}

// The first character sits in the lowest byte: 0x47504A4D reads "MJPG".
QString fourccText(std::uint32_t fourcc)
{
    QString text;
    for (int i = 0; i < 4; ++i)
        text += QLatin1Char(char((fourcc >> (8 * i)) & 0xff));
    return text;
}

} // namespace

// Shared by the kit's map, the functions given to the worker and the callers at work on it, so it
// can leave the map while a read still hangs.
struct V4l2CaptureKit::Stream
{
    std::unique_ptr<OpenCvIo::VideoInput> capture = OpenCvIo::newVideoInput();
    QString sysfsNode; // gone when the device is unplugged
    CaptureWorker worker;
    std::atomic<bool> stopping{false};
    // Set by the reading thread as it gives up. The stream stays in the map, so the device counts
    // as set up until stopDevice().
    std::atomic<bool> lost{false};
    mutable std::mutex mutex;
    cv::Mat latest; // 8-bit, 3 channels, blue first, top row first
    // Set with each published frame and cleared by isFrameNew(); several frames between two polls
    // count as one.
    bool frameNew = false;
    // At first what the driver reported, then the size of the newest frame.
    int width = 0;
    int height = 0;
    // The converted copy pixels() hands out; the next converting call for this device overwrites
    // it.
    std::vector<std::uint8_t> output;
    cv::Mat handedOut; // the newest frame, handed out as it is
    // When the read of `latest` returned, and of the frame last handed out.
    std::chrono::steady_clock::time_point latestAt{};
    std::chrono::steady_clock::time_point handedOutAt{};

    // The newest frame, shared: each is read into memory of its own (see
    // read()), never written into again.
    cv::Mat newest()
    {
        // Copying a cv::Mat shares its memory, so the lock is held only briefly whatever the frame
        // size.
        std::lock_guard<std::mutex> lock(mutex);
        handedOutAt = latestAt;
        return latest;
    }

    // On the stream's own thread, which owns the stream while it runs.
    void read()
    {
        int failures = 0;
        cv::Mat frame;
        while (!stopping) {
            if (!capture->read(frame) || frame.empty()) {
                // Looked at only after a failed read. While the node exists the failure counts as
                // passing and the read is tried again.
                if (!QFileInfo::exists(sysfsNode)) {
                    qCWarning(lcPlatform) << "V4L2 device is gone:" << sysfsNode;
                    lost = true;
                    break;
                }
                // The first ten failures in a row are retried at once; from the eleventh on each
                // costs a pause of 100 ms, so a failing device does not keep a core busy.
                if (++failures > quickRetries)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            // The driver's time for the frame, of the monotonic clock as
            // the steady clock's, when it gives one that fits; else now,
            // before the conversion, whose time grows with the frame.
            auto at = std::chrono::steady_clock::now();
            const double driverMs = capture->get(cv::CAP_PROP_POS_MSEC);
            if (driverMs > 0) {
                const std::chrono::steady_clock::time_point driver(
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double, std::milli>(driverMs)));
                // A time in the future, or two seconds old or more, is taken for another clock.
                // With now at 100.00 s, 99.96 is used and 97.00 is not.
                if (driver <= at && at - driver < std::chrono::seconds(2))
                    at = driver;
            }
            failures = 0;
            cv::Mat bgr;
            // Rows must follow each other without gaps, since callers get a bare pointer with only
            // width and height to go by; hence the clone. Frames of other types are dropped
            // without being announced.
            if (frame.type() == CV_8UC3)
                bgr = frame.isContinuous() ? frame : frame.clone();
            else if (frame.type() == CV_8UC1)
                convertOnThisThread(frame, bgr, cv::COLOR_GRAY2BGR);
            else if (frame.type() == CV_8UC4)
                convertOnThisThread(frame, bgr, cv::COLOR_BGRA2BGR);
            else
                continue;
            // Taken only after the conversion, so that callers do not wait for it.
            std::lock_guard<std::mutex> lock(mutex);
            // bgr now holds the previous frame. Declared before the lock, it is destroyed after
            // the unlock, so freeing that frame does not hold up callers.
            std::swap(latest, bgr);
            latestAt = at;
            width = latest.cols;
            height = latest.rows;
            frameNew = true;
            frame = cv::Mat(); // never decode into the frame handed out
        }
        // Done on this thread, the only one to touch the capture once the worker has started.
        capture->release();
    }
};

V4l2CaptureKit::V4l2CaptureKit(const QString &sysfsFolder)
    : m_sysfsFolder(sysfsFolder)
{
    // OpenCV waits 10 s for each frame of a camera that stalls, and its reading
    // thread then heeds no stop; one second is plenty. It reads the setting at
    // the first frame of the process, so the kit sets it before any device opens.
    if (!qEnvironmentVariableIsSet("OPENCV_VIDEOIO_V4L_SELECT_TIMEOUT"))
        qputenv("OPENCV_VIDEOIO_V4L_SELECT_TIMEOUT", "1");
    listDevices();
}

V4l2CaptureKit::~V4l2CaptureKit()
{
    std::vector<int> indexes;
    {
        // The indexes are copied first because stopDevice() locks m_mutex itself and erases from
        // the map being walked.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto &entry : m_streams)
            indexes.push_back(entry.first);
    }
    for (int index : indexes)
        stopDevice(index);
}

int V4l2CaptureKit::listDevices()
{
    static const QRegularExpression nodeName(QStringLiteral("^video(\\d+)$"));
    std::vector<Node> nodes;
    const QStringList entries = QDir(m_sysfsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch m = nodeName.match(entry);
        if (!m.hasMatch())
            continue;
        const QString folder = m_sysfsFolder + QLatin1Char('/') + entry;
        // One camera can register several nodes; only its first, with index 0, is listed. A node
        // without a readable index is kept.
        const QString interfaceIndex = readAttribute(folder + QStringLiteral("/index"));
        if (!interfaceIndex.isEmpty() && interfaceIndex != QLatin1String("0"))
            continue;
        nodes.push_back({m.captured(1).toInt(), readAttribute(folder + QStringLiteral("/name"))});
    }
    // By number, since the order of names would put video10 before video2.
    std::sort(nodes.begin(), nodes.end(), [](const Node &a, const Node &b) { return a.number < b.number; });
    if (nodes.size() > size_t(maxDevices))
        nodes.resize(size_t(maxDevices));
    // The folder is read without the lock, and the finished list replaces the old one in one step.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nodes = nodes;
    return int(m_nodes.size());
}

QString V4l2CaptureKit::deviceName(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= int(m_nodes.size()))
        return QString();
    return m_nodes[size_t(index)].name;
}

int V4l2CaptureKit::nodeNumber(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index < 0 || index >= int(m_nodes.size()))
        return -1;
    return m_nodes[size_t(index)].number;
}

// Returns a share of the stream, so the caller can go on using it after m_mutex is released, even
// if stopDevice() removes it meanwhile.
std::shared_ptr<V4l2CaptureKit::Stream> V4l2CaptureKit::stream(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_streams.find(index);
    return it == m_streams.end() ? nullptr : it->second;
}

void V4l2CaptureKit::setIdealFramerate(int index, int fps)
{
    if (fps <= 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Ignored while the device is set up. A stored rate outlasts stopDevice() and serves later
    // set-ups.
    if (m_streams.count(index) == 0)
        m_idealFps[index] = fps;
}

bool V4l2CaptureKit::setupDevice(int index)
{
    // 0 x 0 stands for no particular size.
    return setup(index, 0, 0);
}

bool V4l2CaptureKit::setupDevice(int index, int width, int height)
{
    return setup(index, width, height);
}

bool V4l2CaptureKit::setup(int index, int width, int height)
{
    // Held to the end, because m_mutex is released during the slow driver calls: two set-ups of
    // one index could otherwise both pass the check below. Queries about other devices need only
    // m_mutex and do not wait.
    std::lock_guard<std::mutex> serial(m_setupMutex);
    int node = -1;
    int fps = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (index < 0 || index >= int(m_nodes.size()) || m_streams.count(index) != 0)
            return false;
        node = m_nodes[size_t(index)].number;
        const auto it = m_idealFps.find(index);
        fps = it == m_idealFps.end() ? 0 : it->second;
    }
    const QString devicePath = QStringLiteral("/dev/video%1").arg(node);
    const V4l2FormatChoice choice = V4l2FormatChoice::choose(queryOffers(devicePath, width, height), width, height, fps);
    auto s = std::make_shared<Stream>();
    s->sysfsNode = m_sysfsFolder + QStringLiteral("/video%1").arg(node);
    if (!s->capture->open(node, cv::CAP_V4L2)) {
        qCWarning(lcPlatform) << "V4L2 device cannot be opened:" << devicePath;
        return false;
    }
    if (choice.isValid()) {
        // Format and size go before the rate, because the chosen rate was offered for just this
        // combination.
        s->capture->set(cv::CAP_PROP_FOURCC, double(choice.fourcc));
        s->capture->set(cv::CAP_PROP_FRAME_WIDTH, choice.width);
        s->capture->set(cv::CAP_PROP_FRAME_HEIGHT, choice.height);
        if (choice.fps > 0)
            s->capture->set(cv::CAP_PROP_FPS, choice.fps);
    } else if (width > 0 && height > 0) {
        // Without a usable offer the size is still requested; with none asked for, the driver's
        // own setting stays.
        s->capture->set(cv::CAP_PROP_FRAME_WIDTH, width);
        s->capture->set(cv::CAP_PROP_FRAME_HEIGHT, height);
    }
    // What the driver settled on, which is what gets delivered.
    s->width = int(s->capture->get(cv::CAP_PROP_FRAME_WIDTH));
    s->height = int(s->capture->get(cv::CAP_PROP_FRAME_HEIGHT));
    qCDebug(lcPlatform) << "V4L2 device" << devicePath << "opened at" << s->width << "x" << s->height
             << fourccText(std::uint32_t(s->capture->get(cv::CAP_PROP_FOURCC))) << s->capture->get(cv::CAP_PROP_FPS)
             << "fps";
    // From here on the capture belongs to the thread, so all settings must be made before. Both
    // functions hold a share of the stream, which keeps it alive after the local pointer is moved
    // into the map.
    s->worker.start([s] { s->read(); }, [s] { s->stopping = true; });
    std::lock_guard<std::mutex> lock(m_mutex);
    m_streams[index] = std::move(s);
    return true;
}

int V4l2CaptureKit::width(int index) const
{
    const std::shared_ptr<Stream> s = stream(index);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->width;
}

int V4l2CaptureKit::height(int index) const
{
    const std::shared_ptr<Stream> s = stream(index);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->height;
}

bool V4l2CaptureKit::isFrameNew(int index)
{
    const std::shared_ptr<Stream> s = stream(index);
    if (!s)
        return false;
    std::lock_guard<std::mutex> lock(s->mutex);
    // Reading clears the flag, so two pollers of one device would take frames from each other.
    const bool fresh = s->frameNew;
    s->frameNew = false;
    return fresh;
}

unsigned char *V4l2CaptureKit::pixels(int index, bool swapRedBlue, bool turnRows)
{
    const std::shared_ptr<Stream> s = stream(index);
    if (!s)
        return nullptr;
    std::lock_guard<std::mutex> lock(s->mutex);
    if (s->latest.empty())
        return nullptr;
    s->handedOutAt = s->latestAt;
    // The rows are upright already: turning means leaving them.
    if (!swapRedBlue && turnRows) {
        // The frame as it is: no copy. Held here, it stays valid until the
        // next call although the reader moves on to new frames.
        s->handedOut = s->latest;
        return s->handedOut.data;
    }
    // Three bytes a pixel: 921600 for 640 x 480.
    s->output.resize(s->latest.total() * 3);
    FrameTransform t;
    t.swapRedBlue = swapRedBlue;
    // The stored frame has its top row first, so the copy is turned when turnRows is false. With
    // true, only red and blue are swapped.
    t.turnRows = !turnRows;
    t.apply(s->latest.data, s->output.data(), s->latest.cols, s->latest.rows);
    return s->output.data();
}

std::shared_ptr<const unsigned char> V4l2CaptureKit::heldPixels(int index)
{
    const std::shared_ptr<Stream> s = stream(index);
    // The returned pointer shares ownership of the cv::Mat but points at its pixels, so they stay
    // valid as long as the caller holds it, even after stopDevice(). They come as stored: blue
    // first, top row first. Without a stream or a frame the result is null.
    const auto frame = std::make_shared<const cv::Mat>(s ? s->newest() : cv::Mat());
    return frame->empty() ? nullptr : std::shared_ptr<const unsigned char>(frame, frame->data);
}

bool V4l2CaptureKit::copyPixels(int index, const FrameTransform &steps, unsigned char *dst, int width, int height)
{
    const std::shared_ptr<Stream> s = stream(index);
    if (!s)
        return false;
    std::lock_guard<std::mutex> lock(s->mutex);
    // The camera's size can differ from the one the caller made dst for; such a frame is refused
    // and dst left untouched.
    if (s->latest.empty() || s->latest.cols != width || s->latest.rows != height)
        return false;
    // Kept upright: pixels() turns when not asked to.
    FrameTransform t = steps;
    t.turnRows = !steps.turnRows;
    t.apply(s->latest.data, dst, width, height);
    s->handedOutAt = s->latestAt;
    return true;
}

std::chrono::steady_clock::time_point V4l2CaptureKit::frameTime(int index) const
{
    const std::shared_ptr<Stream> s = stream(index);
    if (!s)
        return {};
    std::lock_guard<std::mutex> lock(s->mutex);
    // The time of the frame last fetched, not of the newest one, which the thread may have
    // replaced since. Before any fetch it is the clock's zero point.
    return s->handedOutAt;
}

bool V4l2CaptureKit::isDeviceSetup(int index) const
{
    return stream(index) != nullptr;
}

void V4l2CaptureKit::stopDevice(int index)
{
    std::lock_guard<std::mutex> serial(m_setupMutex);
    std::shared_ptr<Stream> s;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_streams.find(index);
        if (it == m_streams.end())
            return;
        // Out of the map first, so that no new caller finds the stream while the wait below runs
        // without m_mutex.
        s = std::move(it->second);
        m_streams.erase(it);
    }
    s->stopping = true;
    // A read can hang for seconds in the driver; the thread then closes the
    // device itself when the read returns.
    if (!s->worker.finish(closeTimeout()))
        qCWarning(lcPlatform) << "V4L2 device does not stop; it is closed when its read returns:" << s->sysfsNode;
}

bool V4l2CaptureKit::isDeviceLost(int index) const
{
    const std::shared_ptr<Stream> s = stream(index);
    // False again once stopDevice() has removed the stream.
    return s && s->lost;
}
