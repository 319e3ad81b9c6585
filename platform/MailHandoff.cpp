#include "platform/MailHandoff.h"

#include <QProcess>

namespace {
MailHandoff *g_handoff = nullptr;
}

MailHandoff::~MailHandoff() = default;

MailHandoff *MailHandoff::instance()
{
    static XdgEmailHandoff real;
    return g_handoff ? g_handoff : &real;
}

void MailHandoff::setInstance(MailHandoff *handoff)
{
    g_handoff = handoff;
}

QStringList XdgEmailHandoff::arguments(const QStringList &absolutePaths)
{
    QStringList arguments{QStringLiteral("--utf8")};
    for (const QString &path : absolutePaths)
        arguments << QStringLiteral("--attach") << path;
    return arguments;
}

void XdgEmailHandoff::send(const QStringList &absolutePaths, Finished finished)
{
    // Asynchronous: some mail clients keep xdg-email waiting until their window closes.
    auto *process = new QProcess;
    process->setProgram(QStringLiteral("xdg-email"));
    process->setArguments(arguments(absolutePaths));
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, finished](int code, QProcess::ExitStatus status) {
                         finished(status == QProcess::NormalExit && code == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, finished](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        finished(false);
        process->deleteLater();
    });
    process->start();
}
