#include "platform/capture/SimulatedCaptureKit.h"

#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/FrameTransform.h"

#include <QDebug>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace {
constexpr int maximumSide = 8192;
constexpr int defaultFps = 30;
} // namespace

struct SimulatedCaptureKit::Stream
{
    Device device;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool setUp = false;
    bool stopping = false;
    bool setupFails = false;
    bool pixelsMissing = false;
    bool frameNew = false;
    int idealFps = 0;
    int width = 0;
    int height = 0;
    std::uint32_t counter = 0;
    std::vector<std::uint8_t> frame;  // device order
    std::vector<std::uint8_t> output; // handed out by pixels()
    std::thread worker;

    void deliver(std::chrono::milliseconds interval)
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!stopping) {
            if (wake.wait_for(lock, interval, [this] { return stopping; }))
                break;
            CaptureTestPattern::stampCounter(frame.data(), width, height, ++counter);
            frameNew = true;
        }
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable())
            worker.join();
        std::lock_guard<std::mutex> lock(mutex);
        stopping = false;
        setUp = false;
        frameNew = false;
        width = height = 0;
        frame.clear();
        frame.shrink_to_fit();
        output.clear();
        output.shrink_to_fit();
    }
};

QVector<SimulatedCaptureKit::Device> SimulatedCaptureKit::parseDevices(const QString &text)
{
    static const QRegularExpression sizePattern(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX]\\s*(\\d{1,5})\\s*$"));
    QVector<Device> devices;
    const QStringList entries = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const int eq = entry.lastIndexOf(QLatin1Char('='));
        Device d;
        d.name = (eq < 0 ? entry : entry.left(eq)).trimmed();
        d.width = 640;
        d.height = 480;
        if (eq >= 0) {
            const QRegularExpressionMatch m = sizePattern.match(entry.mid(eq + 1));
            if (!m.hasMatch()) {
                qWarning() << "Simulated device left out, size not readable:" << entry;
                continue;
            }
            d.width = m.captured(1).toInt();
            d.height = m.captured(2).toInt();
        }
        if (d.name.isEmpty() || d.width < CaptureTestPattern::minimumSide || d.height < CaptureTestPattern::minimumSide
            || d.width > maximumSide || d.height > maximumSide) {
            qWarning() << "Simulated device left out:" << entry;
            continue;
        }
        devices.append(d);
    }
    return devices;
}

SimulatedCaptureKit::SimulatedCaptureKit(const QVector<Device> &devices)
{
    for (const Device &d : devices) {
        if (int(m_streams.size()) == maxDevices)
            break;
        m_streams.push_back(std::make_unique<Stream>());
        m_streams.back()->device = d;
    }
}

SimulatedCaptureKit::~SimulatedCaptureKit()
{
    for (auto &s : m_streams)
        s->stop();
}

SimulatedCaptureKit::Stream *SimulatedCaptureKit::stream(int index) const
{
    if (index < 0 || index >= int(m_streams.size()))
        return nullptr;
    return m_streams[size_t(index)].get();
}

int SimulatedCaptureKit::listDevices()
{
    return int(m_streams.size());
}

QString SimulatedCaptureKit::deviceName(int index) const
{
    const Stream *s = stream(index);
    return s ? s->device.name : QString();
}

void SimulatedCaptureKit::setIdealFramerate(int index, int fps)
{
    Stream *s = stream(index);
    if (!s || fps <= 0)
        return;
    std::lock_guard<std::mutex> lock(s->mutex);
    if (!s->setUp)
        s->idealFps = fps;
}

bool SimulatedCaptureKit::setupDevice(int index)
{
    const Stream *s = stream(index);
    return s && setup(index, s->device.width, s->device.height);
}

bool SimulatedCaptureKit::setupDevice(int index, int width, int height)
{
    if (width < CaptureTestPattern::minimumSide || height < CaptureTestPattern::minimumSide || width > maximumSide
        || height > maximumSide)
        return setupDevice(index);
    return setup(index, width, height);
}

bool SimulatedCaptureKit::setup(int index, int width, int height)
{
    Stream *s = stream(index);
    if (!s)
        return false;
    std::lock_guard<std::mutex> lock(s->mutex);
    if (s->setUp || s->setupFails)
        return false;
    s->width = width;
    s->height = height;
    s->frame = CaptureTestPattern::deviceFrame(width, height);
    s->output.assign(s->frame.size(), 0);
    s->counter = 0;
    s->frameNew = false;
    s->setUp = true;
    const int fps = s->idealFps > 0 ? s->idealFps : defaultFps;
    s->worker = std::thread(&Stream::deliver, s, std::chrono::milliseconds(std::max(1, 1000 / fps)));
    return true;
}

int SimulatedCaptureKit::width(int index) const
{
    const Stream *s = stream(index);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->width;
}

int SimulatedCaptureKit::height(int index) const
{
    const Stream *s = stream(index);
    if (!s)
        return 0;
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->height;
}

bool SimulatedCaptureKit::isFrameNew(int index)
{
    Stream *s = stream(index);
    if (!s)
        return false;
    std::lock_guard<std::mutex> lock(s->mutex);
    const bool fresh = s->setUp && s->frameNew;
    s->frameNew = false;
    return fresh;
}

unsigned char *SimulatedCaptureKit::pixels(int index, bool swapRedBlue, bool turnRows)
{
    Stream *s = stream(index);
    if (!s)
        return nullptr;
    std::lock_guard<std::mutex> lock(s->mutex);
    if (!s->setUp || s->pixelsMissing)
        return nullptr;
    FrameTransform t;
    t.swapRedBlue = swapRedBlue;
    t.turnRows = turnRows;
    t.apply(s->frame.data(), s->output.data(), s->width, s->height);
    return s->output.data();
}

bool SimulatedCaptureKit::isDeviceSetup(int index) const
{
    const Stream *s = stream(index);
    if (!s)
        return false;
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->setUp;
}

void SimulatedCaptureKit::stopDevice(int index)
{
    if (Stream *s = stream(index))
        s->stop();
}

void SimulatedCaptureKit::setSetupFails(int index, bool fails)
{
    if (Stream *s = stream(index)) {
        std::lock_guard<std::mutex> lock(s->mutex);
        s->setupFails = fails;
    }
}

void SimulatedCaptureKit::setPixelsMissing(int index, bool missing)
{
    if (Stream *s = stream(index)) {
        std::lock_guard<std::mutex> lock(s->mutex);
        s->pixelsMissing = missing;
    }
}
