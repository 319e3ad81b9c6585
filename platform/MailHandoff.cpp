/*
 * Hands files to xdg-email and reports through a callback how that went, after first asking
 * whether the desktop has a mail program at all. The question is answered from the desktop's
 * handler lists, then from the desktop files themselves. With no mail program the callback runs
 * inside send, before it returns; otherwise it usually runs later, from a QProcess signal that
 * needs a running event loop. The replacement hand-off and the replacement check are process-wide
 * globals.
 */
#include "platform/MailHandoff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
// Not owned: whoever sets a hand-off keeps it alive until it is replaced or reset with nullptr.
MailHandoff *g_handoff = nullptr;
std::function<bool()> g_mailProgramCheck;

const QByteArray mailtoType("x-scheme-handler/mailto");

// The desktop files a "type=a.desktop;b.desktop;" line of a list names.
QStringList handlersIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList handlers;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int equals = line.indexOf('=');
        // Section headings and blank lines have no equals sign and are passed over, as are the
        // lines of other types.
        if (equals < 0 || line.left(equals).trimmed() != mailtoType)
            continue;
        // "a.desktop;b.desktop;" splits into three pieces, the last one empty because of the
        // closing semicolon; the empty piece is dropped.
        for (const QByteArray &name : line.mid(equals + 1).split(';'))
            if (!name.trimmed().isEmpty())
                handlers << QString::fromUtf8(name.trimmed());
    }
    return handlers;
}

bool declaresMailto(const QString &desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The 9 is the length of "MimeType=". The rest is split and compared entry by entry, so a
        // longer type name that merely contains this one does not match.
        if (line.startsWith("MimeType=") && line.mid(9).split(';').contains(mailtoType))
            return true;
    }
    return false;
}
} // namespace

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

QString MailHandoff::failureTitle(Result result)
{
    return result == NoMailProgram ? tr("Send As Email") : tr("Error!");
}

QString MailHandoff::failureText(Result result, const QStringList &absolutePaths)
{
    if (result != NoMailProgram)
        return tr("Something has prevented Email to open. Check your default mail!");
    QStringList shown;
    for (const QString &path : absolutePaths)
        shown << QDir::toNativeSeparators(path);
    return tr("No e-mail program is set up on this computer, so the files cannot be attached to a new "
              "message.\nSet up an e-mail program as the default for e-mail, or attach the files by hand:\n%1")
        .arg(shown.join(QLatin1Char('\n')));
}

// For the files a and b this gives --utf8 --attach a --attach b. Since QProcess passes the list on
// as it stands, a path with spaces needs no quoting.
QStringList XdgEmailHandoff::arguments(const QStringList &absolutePaths)
{
    QStringList arguments{QStringLiteral("--utf8")};
    for (const QString &path : absolutePaths)
        arguments << QStringLiteral("--attach") << path;
    return arguments;
}

bool XdgEmailHandoff::desktopHasMailProgram()
{
    const QStringList applications = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    // A list can still name a program that has since been removed, so a handler counts only while
    // its desktop file is in one of the application folders.
    const auto installed = [&applications](const QString &desktopName) {
        for (const QString &folder : applications)
            if (QFileInfo(QDir(folder).filePath(desktopName)).isFile())
                return true;
        return false;
    };
    // The user's and the system's chosen defaults, then the desktop database.
    QStringList lists;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << QDir(folder).filePath(QStringLiteral("mimeapps.list"));
    for (const QString &folder : applications)
        lists << QDir(folder).filePath(QStringLiteral("mimeapps.list"))
              << QDir(folder).filePath(QStringLiteral("mimeinfo.cache"));
    // A list that does not exist or cannot be read yields no handlers, so the search simply goes
    // on to the next one.
    for (const QString &list : qAsConst(lists)) {
        const QStringList handlers = handlersIn(list);
        for (const QString &handler : handlers)
            if (installed(handler))
                return true;
    }
    // A database not brought up to date after an installation.
    for (const QString &folder : applications) {
        const QStringList entries = QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files);
        for (const QString &entry : entries)
            if (declaresMailto(QDir(folder).filePath(entry)))
                return true;
    }
    return false;
}

void XdgEmailHandoff::setMailProgramCheck(std::function<bool()> check)
{
    g_mailProgramCheck = std::move(check);
}

void XdgEmailHandoff::send(const QStringList &absolutePaths, Finished finished)
{
    // Asked anew for each send, so a mail program set up while this program runs is noticed
    // without a restart.
    const bool hasMailProgram = g_mailProgramCheck ? g_mailProgramCheck() : desktopHasMailProgram();
    if (!hasMailProgram) {
        finished(NoMailProgram);
        return;
    }
    // Asynchronous: some mail clients keep xdg-email waiting until their window closes.
    auto *process = new QProcess;
    process->setProgram(QStringLiteral("xdg-email"));
    process->setArguments(arguments(absolutePaths));
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, finished](int code, QProcess::ExitStatus status) {
                         // A crash and a nonzero exit code both count as Failed; the exit code is
                         // trusted only after a normal exit.
                         finished(status == QProcess::NormalExit && code == 0 ? HandedOver : Failed);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, finished](QProcess::ProcessError error) {
        // Errors other than a failed start do not end the hand-off here: a crash is followed by
        // finished, and answering in both places would call the callback twice.
        if (error != QProcess::FailedToStart)
            return;
        finished(Failed);
        process->deleteLater();
    });
    // Started only once both signals are connected, so a start that fails at once still reaches
    // the callback.
    process->start();
}
