/*
 * Replaces the audio source factory with one whose sources get their sound from the test. push()
 * fills a source's buffer and emits the whole periods in it; flush() emits the remainder, while
 * start() and stop() drop it.
 */
#include "PeriodAudioScope.h"

namespace {

class PeriodAudioSource : public AudioSource
{
public:
    PeriodAudioSource(const QAudioFormat &format, PeriodAudioScope::Delivery delivery, int periodMs)
        : m_format(format)
        , m_delivery(delivery)
        , m_periodBytes(format.bytesForDuration(qint64(periodMs) * 1000))
    {
    }

    QAudioFormat format() const override { return m_format; }
    bool start() override
    {
        m_running = true;
        m_held.clear();
        return true;
    }
    void stop() override
    {
        m_running = false;
        m_held.clear();
    }
    void flush() override
    {
        if (!m_running || m_held.isEmpty())
            return;
        // Emptied before the signal, so a receiver that calls back in finds nothing held twice.
        const QByteArray held = m_held;
        m_held.clear();
        emit samples(held);
    }

    void push(int milliseconds)
    {
        // Nothing is ever held for Delivery::Nothing, which leaves flush() without anything to
        // emit either.
        if (!m_running || m_delivery == PeriodAudioScope::Delivery::Nothing)
            return;
        // A rising count, so a lost or doubled block shows.
        QByteArray sound(m_format.bytesForDuration(qint64(milliseconds) * 1000), Qt::Uninitialized);
        // The count runs on over pushes and restarts; the bytes repeat after 256.
        for (int i = 0; i < sound.size(); ++i)
            sound[i] = char(m_pushed++ * 3);
        m_held += sound;
        // Rounded down to periods: 2500 bytes held with periods of 1000 send 2000 and keep 500.
        const int whole = m_held.size() / m_periodBytes * m_periodBytes;
        if (whole == 0)
            return;
        const QByteArray periods = m_held.left(whole);
        m_held.remove(0, whole);
        emit samples(periods);
    }

private:
    QAudioFormat m_format;
    PeriodAudioScope::Delivery m_delivery;
    int m_periodBytes;
    bool m_running = false;
    QByteArray m_held;
    qint64 m_pushed = 0;
};

} // namespace

PeriodAudioScope::PeriodAudioScope(Delivery delivery, int periodMs)
{
    // Captured by value, so the factory does not depend on the scope object.
    AudioSource::setFactory([delivery, periodMs](const QAudioFormat &format) {
        return std::unique_ptr<AudioSource>(new PeriodAudioSource(format, delivery, periodMs));
    });
}

PeriodAudioScope::~PeriodAudioScope()
{
    AudioSource::setFactory(nullptr);
}

bool PeriodAudioScope::push(AudioSource *source, int milliseconds)
{
    auto *periods = dynamic_cast<PeriodAudioSource *>(source);
    if (!periods)
        return false;
    periods->push(milliseconds);
    return true;
}
