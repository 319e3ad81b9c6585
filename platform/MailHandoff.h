#pragma once

#include <QStringList>

#include <functional>

// Hands files to the user's mail client, which opens a new message with
// them attached. The answer comes back through the callback: true when the
// client took the files (or the user cancelled there), false when no mail
// client could be reached.
class MailHandoff
{
public:
    using Finished = std::function<void(bool handedOver)>;

    virtual ~MailHandoff();
    virtual void send(const QStringList &absolutePaths, Finished finished) = 0;

    // The program's hand-off; tests replace it (nullptr restores the real one).
    static MailHandoff *instance();
    static void setInstance(MailHandoff *handoff);
};

// The desktop's xdg-email, given each file as its own argument (never through a shell).
class XdgEmailHandoff : public MailHandoff
{
public:
    void send(const QStringList &absolutePaths, Finished finished) override;
    static QStringList arguments(const QStringList &absolutePaths);
};
