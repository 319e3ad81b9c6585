#include "platform/capture/SimulatedCaptureKit.h"

#include "platform/PlatformLog.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/capture/CaptureWorker.h"
#include "platform/capture/FrameMemory.h"
#include "platform/capture/FramePacer.h"
#include "platform/capture/FrameTransform.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace {
constexpr int maximumSide = 8192;
constexpr int defaultFps = 30;
// A late frame is still delivered while the schedule is less than this
// behind, so the rate holds over any stretch of time.
constexpr std::chrono::seconds catchUpLimit(1);
} // namespace

// What one set-up of a device shares with its reading thread.
struct SimulatedCaptureKit::Feed
{
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool frameNew = false;
    int width = 0;
    int height = 0;
    std::uint32_t counter = 0;
    // When the frame of `counter` was delivered, and the frame last handed
    // out, by the kit's clock.
    CaptureClock::TimePoint deliveredAt{};
    CaptureClock::TimePoint handedOutAt{};
    std::vector<std::uint8_t, FrameMemory::Allocator<std::uint8_t>> frame;  // device order
    std::vector<std::uint8_t, FrameMemory::Allocator<std::uint8_t>> output; // handed out by pixels()
    // What output holds: frame as it was at counter outputCounter, swapped
    // and turned as asked then; nothing while !outputKept.
    bool outputKept = false;
    bool outputSwapped = false;
    bool outputTurned = false;
    std::uint32_t outputCounter = 0;
    // Frames handed out by heldPixels(), oldest first: upright, blue first,
    // each as it was at its counter. One nobody else holds is brought up to
    // date and handed out again.
    struct Held
    {
        std::vector<std::uint8_t, FrameMemory::Allocator<std::uint8_t>> pixels;
        std::uint32_t counter = 0;
        CaptureClock::TimePoint deliveredAt{};
    };
    std::vector<std::shared_ptr<Held>> held;

    // Under mutex. Writes into out only the rows of frame that the counter
    // changes, taken as t says (turned or not): a new frame differs from the
    // one before only there.
    void applyToCounterRows(const FrameTransform &t, std::uint8_t *out) const
    {
        const std::pair<int, int> upright = CaptureTestPattern::counterRows(width, height);
        const int first = height - upright.second, rows = upright.second - upright.first;
        const size_t rowBytes = size_t(width) * 3;
        t.apply(frame.data() + rowBytes * size_t(first),
                out + rowBytes * size_t(t.turnRows ? height - first - rows : first), width, rows);
    }

    // Under mutex. The frames are made by the first to need them, the
    // device's own thread as a rule: at 4K their memory and pattern cost
    // more than a camera's set-up, and the set-up runs on the window's thread.
    void prepare()
    {
        if (!frame.empty())
            return;
        frame.resize(size_t(width) * size_t(height) * 3);
        CaptureTestPattern::drawDeviceFrame(frame.data(), width, height);
        output.resize(frame.size());
    }
};

// The device itself, beyond any one set-up: gone, or hanging.
struct SimulatedCaptureKit::DeviceState
{
    std::mutex mutex;
    std::condition_variable released;
    bool stalled = false;
    bool hanging = false;
    std::atomic<bool> vanished{false};

    // Called by the reading thread; returns at once (false) unless stalled.
    bool hangWhileStalled()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!stalled)
            return false;
        hanging = true;
        released.wait(lock, [this] { return !stalled; });
        hanging = false;
        return true;
    }

    void setStalled(bool on)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stalled = on;
        }
        released.notify_all();
    }
};

struct SimulatedCaptureKit::Control
{
    std::mutex mutex;
    QString path;
    QString applied; // the text in force
    std::chrono::steady_clock::time_point nextPoll;
};

struct SimulatedCaptureKit::Stream
{
    Device device;
    mutable std::mutex mutex; // the fields below
    std::shared_ptr<DeviceState> state = std::make_shared<DeviceState>();
    std::shared_ptr<Feed> feed; // null while not set up
    CaptureWorker worker;
    bool setupFails = false;
    bool pixelsMissing = false;
    int idealFps = 0;

    std::shared_ptr<Feed> currentFeed() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return feed;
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
                qCWarning(lcPlatform) << "Simulated device left out, size not readable:" << entry;
                continue;
            }
            d.width = m.captured(1).toInt();
            d.height = m.captured(2).toInt();
        }
        if (d.name.isEmpty() || d.width < CaptureTestPattern::minimumSide || d.height < CaptureTestPattern::minimumSide
            || d.width > maximumSide || d.height > maximumSide) {
            qCWarning(lcPlatform) << "Simulated device left out:" << entry;
            continue;
        }
        devices.append(d);
    }
    return devices;
}

SimulatedCaptureKit::SimulatedCaptureKit(const QVector<Device> &devices, std::shared_ptr<CaptureClock> clock)
    : m_clock(std::move(clock))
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
    for (int i = 0; i < int(m_streams.size()); ++i) {
        setStalled(i, false);
        stopDevice(i);
    }
}

SimulatedCaptureKit::Stream *SimulatedCaptureKit::stream(int index) const
{
    if (index < 0 || index >= int(m_streams.size()))
        return nullptr;
    return m_streams[size_t(index)].get();
}

int SimulatedCaptureKit::listDevices()
{
    pollControlFile();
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
    if (!s->feed)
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
    if (s->feed || s->setupFails || s->state->vanished)
        return false;
    auto feed = std::make_shared<Feed>();
    feed->width = width;
    feed->height = height;
    s->feed = feed;
    FramePacer pacer(FramePacer::periodOf(s->idealFps > 0 ? s->idealFps : defaultFps), catchUpLimit);
    const auto stop = [feed] {
        {
            std::lock_guard<std::mutex> feedLock(feed->mutex);
            feed->stopping = true;
        }
        feed->wake.notify_all();
    };
    s->worker.start([clock = std::atomic_load(&m_clock), pacer, feed, state = s->state, log = m_frameLog,
                     name = s->device.name.toUtf8()]() mutable {
        std::unique_lock<std::mutex> lock(feed->mutex);
        // The schedule starts with the set-up, as a camera's does; the
        // picture is drawn within the first frame's period.
        pacer.restart(clock->now());
        feed->prepare();
        for (;;) {
            if (clock->waitUntil(lock, feed->wake, pacer.due(), [&feed] { return feed->stopping; }))
                return;
            // The stall flag belongs to the device's own lock, not the feed's.
            lock.unlock();
            const bool hung = state->hangWhileStalled();
            lock.lock();
            if (feed->stopping)
                return;
            if (hung) {
                pacer.restart(clock->now());
                continue;
            }
            if (!state->vanished) {
                const CaptureClock::TimePoint at = clock->now();
                CaptureTestPattern::stampCounter(feed->frame.data(), feed->width, feed->height, ++feed->counter);
                feed->deliveredAt = at;
                feed->frameNew = true;
                if (log)
                    std::fprintf(log.get(), "%s %u %.3f\n", name.constData(), feed->counter,
                                 std::chrono::duration<double, std::milli>(at.time_since_epoch()).count());
            }
            pacer.advance(clock->now());
        }
    }, stop);
    return true;
}

int SimulatedCaptureKit::width(int index) const
{
    const Stream *s = stream(index);
    const std::shared_ptr<Feed> feed = s ? s->currentFeed() : nullptr;
    return feed ? feed->width : 0;
}

int SimulatedCaptureKit::height(int index) const
{
    const Stream *s = stream(index);
    const std::shared_ptr<Feed> feed = s ? s->currentFeed() : nullptr;
    return feed ? feed->height : 0;
}

bool SimulatedCaptureKit::isFrameNew(int index)
{
    pollControlFile();
    const Stream *s = stream(index);
    const std::shared_ptr<Feed> feed = s ? s->currentFeed() : nullptr;
    if (!feed)
        return false;
    std::lock_guard<std::mutex> lock(feed->mutex);
    const bool fresh = feed->frameNew;
    feed->frameNew = false;
    return fresh;
}

std::shared_ptr<SimulatedCaptureKit::Feed> SimulatedCaptureKit::feedWithPixels(int index)
{
    Stream *s = stream(index);
    if (!s)
        return nullptr;
    std::lock_guard<std::mutex> lock(s->mutex);
    if (s->pixelsMissing || s->state->vanished)
        return nullptr;
    return s->feed;
}

unsigned char *SimulatedCaptureKit::pixels(int index, bool swapRedBlue, bool turnRows)
{
    const std::shared_ptr<Feed> feed = feedWithPixels(index);
    if (!feed)
        return nullptr;
    std::lock_guard<std::mutex> lock(feed->mutex);
    feed->prepare();
    FrameTransform t;
    t.swapRedBlue = swapRedBlue;
    t.turnRows = turnRows;
    const int w = feed->width, h = feed->height;
    if (!feed->outputKept || feed->outputSwapped != swapRedBlue || feed->outputTurned != turnRows) {
        t.apply(feed->frame.data(), feed->output.data(), w, h);
    } else if (feed->outputCounter != feed->counter) {
        // Callers only read what they are handed: the same frame for a copy
        // of the counter's rows, not of the whole picture (25 MB at 4K).
        feed->applyToCounterRows(t, feed->output.data());
    }
    feed->outputKept = true;
    feed->outputSwapped = swapRedBlue;
    feed->outputTurned = turnRows;
    feed->outputCounter = feed->counter;
    feed->handedOutAt = feed->deliveredAt;
    return feed->output.data();
}

std::shared_ptr<const unsigned char> SimulatedCaptureKit::heldPixels(int index)
{
    // The one being written, the one the view shows, one taken for a
    // picture and the two a recording holds (the one it encodes and the
    // next): more are let go once nobody holds them. A camera hands its
    // frames on without a copy of its own.
    constexpr size_t keptFrames = 5;
    const std::shared_ptr<Feed> feed = feedWithPixels(index);
    if (!feed)
        return nullptr;
    std::lock_guard<std::mutex> lock(feed->mutex);
    feed->prepare();
    auto &held = feed->held;
    if (held.empty() || held.back()->counter != feed->counter) {
        // Read as the holders let go: one that let go last read its last before.
        const auto free = std::find_if(held.begin(), held.end(), [](const std::shared_ptr<Feed::Held> &f) {
            return f.use_count() == 1;
        });
        std::shared_ptr<Feed::Held> frame;
        if (free != held.end()) {
            std::atomic_thread_fence(std::memory_order_acquire);
            frame = *free;
            held.erase(free);
        }
        FrameTransform upright;
        upright.turnRows = true;
        if (frame) {
            feed->applyToCounterRows(upright, frame->pixels.data());
        } else {
            frame = std::make_shared<Feed::Held>();
            frame->pixels.resize(feed->frame.size());
            upright.apply(feed->frame.data(), frame->pixels.data(), feed->width, feed->height);
        }
        frame->counter = feed->counter;
        frame->deliveredAt = feed->deliveredAt;
        held.push_back(frame);
        if (held.size() > keptFrames)
            held.erase(held.begin());
    }
    feed->handedOutAt = held.back()->deliveredAt;
    return std::shared_ptr<const unsigned char>(held.back(), held.back()->pixels.data());
}

bool SimulatedCaptureKit::copyPixels(int index, const FrameTransform &steps, unsigned char *dst, int width,
                                     int height)
{
    const std::shared_ptr<Feed> feed = feedWithPixels(index);
    if (!feed)
        return false;
    std::lock_guard<std::mutex> lock(feed->mutex);
    if (feed->width != width || feed->height != height)
        return false;
    feed->prepare();
    // The frame is kept as pixels() takes it: the steps apply as they are.
    steps.apply(feed->frame.data(), dst, width, height);
    feed->handedOutAt = feed->deliveredAt;
    return true;
}

std::chrono::steady_clock::time_point SimulatedCaptureKit::frameTime(int index) const
{
    const Stream *s = stream(index);
    const std::shared_ptr<Feed> feed = s ? s->currentFeed() : nullptr;
    if (!feed)
        return {};
    std::lock_guard<std::mutex> lock(feed->mutex);
    return feed->handedOutAt;
}

void SimulatedCaptureKit::setClock(std::shared_ptr<CaptureClock> clock)
{
    std::atomic_store(&m_clock, std::move(clock));
}

bool SimulatedCaptureKit::isDeviceSetup(int index) const
{
    const Stream *s = stream(index);
    return s && s->currentFeed();
}

void SimulatedCaptureKit::stopDevice(int index)
{
    Stream *s = stream(index);
    if (!s)
        return;
    std::lock_guard<std::mutex> lock(s->mutex);
    if (!s->feed)
        return;
    {
        std::lock_guard<std::mutex> feedLock(s->feed->mutex);
        s->feed->stopping = true;
    }
    s->feed->wake.notify_all();
    if (!s->worker.finish(closeTimeout()))
        qCWarning(lcPlatform) << "Simulated device does not stop; its thread is left to end on its own:" << s->device.name;
    s->feed.reset();
}

bool SimulatedCaptureKit::isDeviceLost(int index) const
{
    pollControlFile();
    const Stream *s = stream(index);
    return s && s->state->vanished && s->currentFeed();
}

bool SimulatedCaptureKit::isDevicePresent(int index) const
{
    pollControlFile();
    const Stream *s = stream(index);
    return s && !s->state->vanished;
}

void SimulatedCaptureKit::setFrameLog(const QString &path)
{
    m_frameLog.reset();
    if (path.isEmpty())
        return;
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "a");
    if (!file)
        return;
    // A line at a time: the check reads it while the devices run.
    std::setvbuf(file, nullptr, _IOLBF, 0);
    m_frameLog.reset(file, std::fclose);
}

void SimulatedCaptureKit::setControlFile(const QString &path)
{
    if (!m_control)
        m_control = std::make_unique<Control>();
    std::lock_guard<std::mutex> lock(m_control->mutex);
    m_control->path = path;
    m_control->nextPoll = {};
}

void SimulatedCaptureKit::pollControlFile() const
{
    if (!m_control)
        return;
    QString text;
    {
        std::lock_guard<std::mutex> lock(m_control->mutex);
        const auto now = std::chrono::steady_clock::now();
        if (m_control->path.isEmpty() || now < m_control->nextPoll)
            return;
        m_control->nextPoll = now + std::chrono::milliseconds(controlPollMs);
        QFile file(m_control->path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            text = QString::fromUtf8(file.read(64 * 1024));
        if (text == m_control->applied)
            return;
        m_control->applied = text;
    }
    applyControl(text);
}

void SimulatedCaptureKit::applyControl(const QString &text) const
{
    QHash<QString, QString> states;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const int eq = line.lastIndexOf(QLatin1Char('='));
        if (eq > 0)
            states.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed().toLower());
    }
    for (const auto &s : m_streams) {
        const QString state = states.value(s->device.name, QStringLiteral("live"));
        if (state != QLatin1String("live") && state != QLatin1String("gone") && state != QLatin1String("stalled"))
            qCWarning(lcPlatform) << "Simulated device state not known, taken as live:" << s->device.name << state;
        s->state->vanished = state == QLatin1String("gone");
        s->state->setStalled(state == QLatin1String("stalled"));
    }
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

void SimulatedCaptureKit::setVanished(int index, bool vanished)
{
    if (Stream *s = stream(index))
        s->state->vanished = vanished;
}

void SimulatedCaptureKit::setStalled(int index, bool stalled)
{
    if (Stream *s = stream(index))
        s->state->setStalled(stalled);
}

bool SimulatedCaptureKit::isHanging(int index) const
{
    pollControlFile();
    const Stream *s = stream(index);
    if (!s)
        return false;
    std::lock_guard<std::mutex> lock(s->state->mutex);
    return s->state->hanging;
}
