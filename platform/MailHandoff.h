#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <functional>

// Hands files to the user's mail client, which opens a new message with
// them attached. The answer comes back through the callback.
class MailHandoff
{
    Q_DECLARE_TR_FUNCTIONS(MailHandoff)

public:
    enum Result {
        HandedOver,    // the client took the files (or the user cancelled there)
        NoMailProgram, // no e-mail program is set up: known before anything is started
        Failed         // a client was set up but could not be reached
    };
    using Finished = std::function<void(Result result)>;

    virtual ~MailHandoff();
    virtual void send(const QStringList &absolutePaths, Finished finished) = 0;

    // What the user is told when the files did not reach a mail client: the
    // title and the text, which names the files so they can be attached by hand.
    static QString failureTitle(Result result);
    static QString failureText(Result result, const QStringList &absolutePaths);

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

    // Whether the desktop names an e-mail program (a handler of mailto
    // links). Without one xdg-email tries browsers for several seconds and
    // fails; the question is answered from the desktop's files at once.
    static bool desktopHasMailProgram();
    // Replaces that question (tests); an empty function restores it.
    static void setMailProgramCheck(std::function<bool()> check);
};
