#include "platform/TerminationSignals.h"

#include "platform/PlatformLog.h"

#include <QDebug>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const int handledSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read by the notifier.
int sockets[2] = {-1, -1};
// What the handler writes to: sockets[0] while an object listens, -1 after.
volatile sig_atomic_t handlerSocket = -1;

// Set by the handler: lock-free, so safe there.
std::atomic<bool> signalArrived{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void onSignal(int number)
{
    const int saved = errno;
    signalArrived.store(true);
    const char byte = char(number);
    // A full socket drops the byte: the ones already in it end the program
    // alike. With no socket the end is under way: the signal is dropped.
    if (handlerSocket >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(handlerSocket, &byte, 1);
    }
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (sockets[0] != -1) {
        qCWarning(lcPlatform) << "TerminationSignals: the signals are already handled";
        return;
    }
    signalArrived.store(false);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        qCWarning(lcPlatform) << "TerminationSignals: no socket:" << std::strerror(errno);
        sockets[0] = sockets[1] = -1;
        return;
    }
    // The handler never waits.
    ::fcntl(sockets[0], F_SETFL, ::fcntl(sockets[0], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSocket);

    handlerSocket = sockets[0];

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // A read or write the signal breaks into is taken up again.
    action.sa_flags = SA_RESTART;
    m_installed = true;
    for (int number : handledSignals) {
        struct sigaction before;
        if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(number, &action, nullptr) != 0) {
            qCWarning(lcPlatform) << "TerminationSignals: signal" << number << "not handled:" << std::strerror(errno);
            m_installed = false;
        }
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The handlers stay: the default action would end the process in the
    // midst of what its end still finishes (a file put in place, the
    // settings written). A new program started by exec gets the defaults.
    handlerSocket = -1;
    delete m_notifier;
    signalArrived.store(false);
    ::close(sockets[0]);
    ::close(sockets[1]);
    sockets[0] = sockets[1] = -1;
}

void TerminationSignals::setListening(bool on)
{
    if (m_notifier)
        m_notifier->setEnabled(on);
}

bool TerminationSignals::arrived()
{
    return signalArrived.load();
}

void TerminationSignals::readSocket()
{
    char byte = 0;
    const ssize_t read = ::read(sockets[1], &byte, 1);
    if (read == 1) {
        qCInfo(lcPlatform) << "TerminationSignals: signal" << int(byte);
        emit received(int(byte));
    }
}
