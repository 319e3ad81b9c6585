#include "platform/capture/V4l2CaptureKit.h"

#include "platform/capture/FrameTransform.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

QString readAttribute(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}

// Frames that fail in a row before the reading thread slows down.
constexpr int quickRetries = 10;

} // namespace

struct V4l2CaptureKit::Stream
{
    cv::VideoCapture capture;
    std::thread reader;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    cv::Mat latest; // 8-bit, 3 channels, blue first, top row first
    bool frameNew = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> output;

    void read()
    {
        int failures = 0;
        cv::Mat frame;
        while (!stopping) {
            if (!capture.read(frame) || frame.empty()) {
                if (++failures > quickRetries)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            failures = 0;
            cv::Mat bgr;
            if (frame.type() == CV_8UC3)
                bgr = frame.isContinuous() ? frame : frame.clone();
            else if (frame.type() == CV_8UC1)
                cv::cvtColor(frame, bgr, cv::COLOR_GRAY2BGR);
            else if (frame.type() == CV_8UC4)
                cv::cvtColor(frame, bgr, cv::COLOR_BGRA2BGR);
            else
                continue;
            std::lock_guard<std::mutex> lock(mutex);
            std::swap(latest, bgr);
            width = latest.cols;
            height = latest.rows;
            frameNew = true;
            frame = cv::Mat(); // never decode into the frame handed out
        }
    }
};

V4l2CaptureKit::V4l2CaptureKit(const QString &sysfsFolder)
    : m_sysfsFolder(sysfsFolder)
{
    listDevices();
}

V4l2CaptureKit::~V4l2CaptureKit()
{
    std::map<int, std::shared_ptr<Stream>> streams;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        streams.swap(m_streams);
    }
    for (auto &entry : streams) {
        entry.second->stopping = true;
        if (entry.second->reader.joinable())
            entry.second->reader.join();
    }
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
        const QString interfaceIndex = readAttribute(folder + QStringLiteral("/index"));
        if (!interfaceIndex.isEmpty() && interfaceIndex != QLatin1String("0"))
            continue;
        nodes.push_back({m.captured(1).toInt(), readAttribute(folder + QStringLiteral("/name"))});
    }
    std::sort(nodes.begin(), nodes.end(), [](const Node &a, const Node &b) { return a.number < b.number; });
    if (nodes.size() > size_t(maxDevices))
        nodes.resize(size_t(maxDevices));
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
    if (m_streams.count(index) == 0)
        m_idealFps[index] = fps;
}

bool V4l2CaptureKit::setupDevice(int index)
{
    return setup(index, 0, 0);
}

bool V4l2CaptureKit::setupDevice(int index, int width, int height)
{
    return setup(index, width, height);
}

bool V4l2CaptureKit::setup(int index, int width, int height)
{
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
    auto s = std::make_shared<Stream>();
    if (!s->capture.open(node, cv::CAP_V4L2)) {
        qWarning() << "V4L2 device cannot be opened:" << node;
        return false;
    }
    if (width > 0 && height > 0) {
        s->capture.set(cv::CAP_PROP_FRAME_WIDTH, width);
        s->capture.set(cv::CAP_PROP_FRAME_HEIGHT, height);
    }
    if (fps > 0)
        s->capture.set(cv::CAP_PROP_FPS, fps);
    s->width = int(s->capture.get(cv::CAP_PROP_FRAME_WIDTH));
    s->height = int(s->capture.get(cv::CAP_PROP_FRAME_HEIGHT));
    s->reader = std::thread(&Stream::read, s.get());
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
    s->output.resize(s->latest.total() * 3);
    FrameTransform t;
    t.swapRedBlue = swapRedBlue;
    // The rows are upright already: turning means leaving them.
    t.turnRows = !turnRows;
    t.apply(s->latest.data, s->output.data(), s->latest.cols, s->latest.rows);
    return s->output.data();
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
        s = std::move(it->second);
        m_streams.erase(it);
    }
    s->stopping = true;
    if (s->reader.joinable())
        s->reader.join();
    s->capture.release();
}
