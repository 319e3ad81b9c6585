/*
 * Plays the part of a camera driver with one thread that sleeps between frames, fills a sink
 * buffer and reports through listeners. The public methods and that thread share one State under
 * one mutex: the setters just store values, and the thread copies them at the start of a frame, so
 * a change shows with the next one. The mutex is released while the sink, the filter and the
 * listeners are called, and the dispatching flag marks that span so that stopLive can wait for its
 * end. A device has to be open before setVideoFormat or startLive succeeds; closeDev ends the
 * thread.
 */
#include "platform/sdk/SimulatedSdkGrabber.h"

#include "platform/BackgroundJobs.h"
#include "platform/capture/CaptureTestPattern.h"
#include "platform/sdk/SdkFrameFilter.h"
#include "platform/sdk/SdkFrameHandlerSink.h"
#include "platform/sdk/SdkGrabberListener.h"
#include "platform/sdk/SdkLibrary.h"
#include "platform/sdk/SdkMemBuffer.h"
#include "platform/sdk/SimulatedSdkCamera.h"
#include "platform/sdk/SimulatedSdkCameras.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {
constexpr int maximumSide = 8192;
}

// Held by shared_ptr so that the unplug and stop callbacks can keep weak pointers to it and do
// nothing once the grabber is gone.
struct SimulatedSdkGrabber::State
{
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::thread thread;
    // Kept apart from the thread object, which closeDev moves away. stopLive compares it with the
    // calling thread to recognise a call made from a listener.
    std::thread::id threadId;
    bool quit = false;

    std::shared_ptr<SimulatedSdkCamera> camera;
    // Set by the unplug callback; lostTold follows once the frame thread has reported it, so one
    // loss gives one DeviceLost round.
    bool lost = false;
    bool lostTold = false;
    bool live = false;
    // True while the frame thread works with the mutex released. It is set before the unlock and
    // cleared after the relock, so a waiter finds no gap between them.
    bool dispatching = false;

    QString format = QStringLiteral("RGB24 (2000x1500)");
    int width = 2000;
    int height = 1500;
    double fps = 22.0;
    std::shared_ptr<SdkFrameHandlerSink> sink;
    SdkFrameFilter *filter = nullptr;
    std::vector<std::pair<SdkGrabberListener *, int>> listeners;
    // The listeners picked for the round in progress. They count as registered until the round
    // ends, even if they are removed meanwhile.
    std::set<SdkGrabberListener *> calling;

    // Used by the camera thread only.
    std::vector<std::uint8_t> pattern;
    int patternWidth = 0;
    int patternHeight = 0;
    std::uint32_t counter = 0;

    void run(SdkGrabber *owner);
    void deliverFrame(SdkGrabber *owner, std::unique_lock<std::mutex> &lock);
    void tell(SdkGrabber *owner, std::unique_lock<std::mutex> &lock, int event,
              const std::shared_ptr<SdkMemBuffer> &buffer, unsigned long number);
};

void SimulatedSdkGrabber::State::run(SdkGrabber *owner)
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!quit) {
        // 22 frames per second give 45454 microseconds; 1000 give the floor of 1000. The wait
        // starts after the previous delivery, so the time spent delivering lowers the real rate.
        const auto interval = std::chrono::microseconds(std::max<long long>(1000, (long long)(1e6 / fps)));
        // Quitting or an untold loss ends the sleep early. Other wake-ups, such as those meant for
        // stopLive, fail the predicate and do not bring the frame forward.
        wake.wait_for(lock, interval, [this] { return quit || (lost && !lostTold); });
        if (quit)
            break;
        if (lost && !lostTold) {
            lostTold = true;
            live = false;
            tell(owner, lock, SdkGrabberListener::DeviceLost, nullptr, 0);
            // tell released the mutex, so quit has to be looked at again. From here on the thread
            // just idles until closeDev.
            continue;
        }
        if (live && !lost)
            deliverFrame(owner, lock);
    }
}

void SimulatedSdkGrabber::State::deliverFrame(SdkGrabber *owner, std::unique_lock<std::mutex> &lock)
{
    // The shared pointers keep the sink and the camera alive through the unlocked part even if
    // they are replaced meanwhile. The filter is a raw pointer, so its owner must keep it alive
    // until the frame in progress is done.
    const std::shared_ptr<SdkFrameHandlerSink> target = sink;
    const std::shared_ptr<SimulatedSdkCamera> filming = camera;
    SdkFrameFilter *const transform = filter;
    const int w = width, h = height;
    if (!target || target->snapMode())
        return;
    dispatching = true;
    lock.unlock();
    std::shared_ptr<SdkMemBuffer> buffer = target->acquireWriteBuffer(w, h);
    if (buffer) {
        // The picture is rebuilt when the size changes; otherwise the next frame just gets a new
        // counter stamped over the old one.
        if (patternWidth != w || patternHeight != h) {
            pattern = CaptureTestPattern::deviceFrame(w, h);
            patternWidth = w;
            patternHeight = h;
        }
        // The counter advances before the filter runs, so a frame the filter refuses leaves a gap:
        // if 7 is refused, the listeners get 6 and then 8. A missing buffer uses up no number.
        CaptureTestPattern::stampCounter(pattern.data(), w, h, ++counter);
        const SdkFrame source{SdkFrameType::RGB24, w, h, pattern.data(), pattern.size()};
        SdkFrame destination{SdkFrameType::RGB24, w, h, buffer->getPtr(), buffer->getBufferSize()};
        bool written = false;
        if (transform) {
            const std::vector<SdkFrameType> inputs = transform->getSupportedInputTypes();
            if (std::find(inputs.begin(), inputs.end(), SdkFrameType::RGB24) != inputs.end())
                written = transform->transform(source, destination);
        } else {
            std::memcpy(destination.data, source.data, source.size);
            written = true;
        }
        if (written) {
            // The number is set before publishing, so whoever takes the buffer from the sink finds
            // it there; the listeners hear of the frame after that.
            buffer->setFrameNumber(counter);
            target->publish(buffer);
            if (filming)
                filming->countFrame();
        } else {
            // An empty pointer also tells the code after the relock that there is no FrameReady to
            // send.
            buffer.reset();
        }
    }
    lock.lock();
    if (buffer)
        tell(owner, lock, SdkGrabberListener::FrameReady, buffer, counter);
    dispatching = false;
    wake.notify_all();
}

// Expects the lock held and returns with it held. The targets are copied first because a listener
// may change the list while the mutex is free.
void SimulatedSdkGrabber::State::tell(SdkGrabber *owner, std::unique_lock<std::mutex> &lock, int event,
                                      const std::shared_ptr<SdkMemBuffer> &buffer, unsigned long number)
{
    std::vector<SdkGrabberListener *> targets;
    for (const auto &entry : listeners)
        if (entry.second & event)
            targets.push_back(entry.first);
    calling.insert(targets.begin(), targets.end());
    // deliverFrame calls with the flag already set and still needs it afterwards, while run
    // reports a loss with it clear, so the old value is put back.
    const bool wasDispatching = dispatching;
    dispatching = true;
    // The mutex is not recursive: a listener that calls back into the grabber would deadlock if it
    // were still held.
    lock.unlock();
    for (SdkGrabberListener *listener : targets) {
        if (event == SdkGrabberListener::FrameReady)
            listener->frameReady(*owner, buffer, number);
        else
            listener->deviceLost(*owner);
    }
    lock.lock();
    calling.clear();
    dispatching = wasDispatching;
    wake.notify_all();
}

SimulatedSdkGrabber::SimulatedSdkGrabber()
    : m_state(std::make_shared<State>())
{
}

SimulatedSdkGrabber::~SimulatedSdkGrabber()
{
    closeDev();
}

// Opening the camera that is already open and not lost keeps the running thread. For another or a
// lost camera the old one is closed first, so a refused attach leaves nothing open.
bool SimulatedSdkGrabber::openDev(const QString &deviceName)
{
    if (!SdkLibrary::isInitialized())
        return false;
    const std::shared_ptr<SimulatedSdkCamera> camera = SimulatedSdkCameras::find(deviceName);
    if (!camera)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_state->camera == camera && !m_state->lost)
            return true;
    }
    // Called without the mutex, which closeDev takes itself. It also joins the old thread before
    // quit is cleared below.
    closeDev();
    const std::weak_ptr<State> weak = m_state;
    // The callback just raises the flag and wakes the frame thread, which then tells the listeners
    // from its own context.
    const bool attached = camera->attach([weak] {
        if (const std::shared_ptr<State> state = weak.lock()) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->lost = true;
            state->wake.notify_all();
        }
    });
    if (!attached)
        return false;
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->camera = camera;
    m_state->lost = false;
    m_state->lostTold = false;
    m_state->live = false;
    // closeDev left this set; without the reset the new thread would return from run at once.
    m_state->quit = false;
    State *state = m_state.get();
    // Its stop is what closeDev() tells it.
    m_state->thread = BackgroundJobs::thread(
        "simulated camera frames",
        [weak = std::weak_ptr<State>(m_state)] {
            if (const std::shared_ptr<State> held = weak.lock()) {
                std::lock_guard<std::mutex> lock(held->mutex);
                held->live = false;
                held->quit = true;
                held->wake.notify_all();
            }
        },
        [state, owner = this] { state->run(owner); });
    // The mutex is still held, and run begins by taking it, so the id is in place before a
    // listener can be called.
    m_state->threadId = m_state->thread.get_id();
    return true;
}

// The camera and the thread are moved out under the lock, so a second call finds no camera and
// returns false. The join comes after the unlock because the thread needs the mutex to see quit.
bool SimulatedSdkGrabber::closeDev()
{
    std::shared_ptr<SimulatedSdkCamera> camera;
    std::thread thread;
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        if (!m_state->camera)
            return false;
        m_state->live = false;
        m_state->quit = true;
        m_state->wake.notify_all();
        camera = std::move(m_state->camera);
        thread = std::move(m_state->thread);
    }
    if (thread.joinable()) {
        // A listener may close the device from the frame thread itself. A thread cannot join
        // itself, so it is detached and leaves run once the listener returns.
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
    }
    camera->detach();
    return true;
}

bool SimulatedSdkGrabber::isDevOpen() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->camera != nullptr;
}

bool SimulatedSdkGrabber::isDevValid() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // After an unplug the device stays open but is no longer valid, until closeDev or a new
    // openDev.
    return m_state->camera != nullptr && !m_state->lost;
}

bool SimulatedSdkGrabber::addListener(SdkGrabberListener *listener, int eventMask)
{
    if (!listener)
        return false;
    std::lock_guard<std::mutex> lock(m_state->mutex);
    for (auto &entry : m_state->listeners) {
        if (entry.first == listener) {
            // A second registration adds its events to the first entry, so a listener is called
            // once per event.
            entry.second |= eventMask;
            return true;
        }
    }
    m_state->listeners.emplace_back(listener, eventMask);
    return true;
}

bool SimulatedSdkGrabber::removeListener(SdkGrabberListener *listener, int eventMask)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    auto &list = m_state->listeners;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first != listener)
            continue;
        // The entry goes when its last event bit is cleared. Bits that were not set are ignored,
        // and the call still succeeds.
        it->second &= ~eventMask;
        if (it->second == 0)
            list.erase(it);
        return true;
    }
    return false;
}

bool SimulatedSdkGrabber::isListenerRegistered(SdkGrabberListener *listener) const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->calling.count(listener) != 0)
        return true;
    for (const auto &entry : m_state->listeners)
        if (entry.first == listener)
            return true;
    return false;
}

// "RGB24 (2000x1500)" yields 2000 and 1500. The pixel type is checked and remembered, but
// deliverFrame makes RGB24 frames whichever is named. Five digits at most keep toInt from
// overflowing.
bool SimulatedSdkGrabber::setVideoFormat(const QString &format)
{
    static const QRegularExpression pattern(QStringLiteral("^(Y800|RGB24|RGB32) \\((\\d{1,5})x(\\d{1,5})\\)$"));
    const QRegularExpressionMatch m = pattern.match(format);
    if (!m.hasMatch())
        return false;
    const int w = m.captured(2).toInt();
    const int h = m.captured(3).toInt();
    if (w < CaptureTestPattern::minimumSide || h < CaptureTestPattern::minimumSide || w > maximumSide || h > maximumSide)
        return false;
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (!m_state->camera)
        return false;
    m_state->format = format;
    m_state->width = w;
    m_state->height = h;
    return true;
}

QString SimulatedSdkGrabber::getVideoFormat() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->format;
}

bool SimulatedSdkGrabber::setFPS(double framesPerSecond)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(framesPerSecond > 0.0 && framesPerSecond <= 1000.0))
        return false;
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->fps = framesPerSecond;
    return true;
}

bool SimulatedSdkGrabber::setSinkType(std::shared_ptr<SdkFrameHandlerSink> sink)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->sink = std::move(sink);
    return true;
}

bool SimulatedSdkGrabber::setDeviceFrameFilters(SdkFrameFilter *filter)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->filter = filter;
    return true;
}

bool SimulatedSdkGrabber::isLive() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->live;
}

bool SimulatedSdkGrabber::startLive(bool)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (!m_state->camera || m_state->lost)
        return false;
    // Just raises the flag: the first frame comes when the thread's current wait runs out.
    m_state->live = true;
    return true;
}

// After a call from another thread returns, no sink, filter or listener call is still running. On
// the frame thread the wait is skipped, since dispatching cannot clear before the calling listener
// returns.
bool SimulatedSdkGrabber::stopLive()
{
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->live = false;
    if (std::this_thread::get_id() != m_state->threadId)
        m_state->wake.wait(lock, [this] { return !m_state->dispatching; });
    return true;
}

std::shared_ptr<SdkPropertyItems> SimulatedSdkGrabber::getAvailableVCDProperties() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->camera ? m_state->camera->properties() : nullptr;
}
