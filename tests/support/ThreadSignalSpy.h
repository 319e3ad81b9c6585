#pragma once

#include <QList>
#include <QObject>
#include <QTest>
#include <QVariant>

// A signal spy for signals emitted on another thread. QSignalSpy records
// on the emitting thread, so a test that reads it, or destroys it while the
// thread still emits, races with that thread (and can corrupt the heap);
// this spy records in its own thread, through queued calls.
class ThreadSignalSpy : public QObject, public QList<QVariantList>
{
public:
    template <typename Sender, typename Declaring, typename... Args>
    ThreadSignalSpy(const Sender *sender, void (Declaring::*signal)(Args...))
    {
        connect(
            static_cast<const Declaring *>(sender), signal, this,
            [this](Args... args) { append(QVariantList{record(args)...}); }, Qt::QueuedConnection);
    }

    // Waits, handling events, until one more call has arrived.
    bool wait(int timeout = 10000)
    {
        const int before = size();
        return QTest::qWaitFor([this, before] { return size() > before; }, timeout);
    }

private:
    template <typename T>
    static QVariant record(const T &value)
    {
        if constexpr (QMetaTypeId2<T>::Defined)
            return QVariant::fromValue(value);
        else
            return QVariant();
    }
};
