// brelvanta-headsim: a camera head on a pseudo-terminal, for trying the
// program without hardware. Prints the port path alone on standard output,
// so that a script can read it; the serial traffic goes to standard error,
// one line per frame: "<<" received, ">>" sent, "??" received at another
// baud rate (not answered).
//
//   brelvanta-headsim [--protocol framed|visca] [--model 0x0467] [--power-off]
//                     [--fault silence|busy|garbage|checksum|error[:count]]...
//
// Run the program with BRELVANTA_CAMERA_PORTS=<printed path>.

#include "headsim/HeadSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

// Exit status is 2 for a bad command line, 1 when the head cannot start, otherwise what the event
// loop returns. Every option is checked before the head starts, so a script that gets an error
// finds no path on standard output.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brelvanta-headsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated camera head on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption protocolOption(QStringLiteral("protocol"), QStringLiteral("framed or visca."),
                                            QStringLiteral("protocol"), QStringLiteral("visca"));
    const QCommandLineOption modelOption(QStringLiteral("model"), QStringLiteral("VISCA model id, e.g. 0x0700."),
                                         QStringLiteral("id"), QStringLiteral("0x0467"));
    const QCommandLineOption powerOption(QStringLiteral("power-off"), QStringLiteral("VISCA: report the power off."));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("Misbehave on the next commands: silence, busy, garbage, "
                                                        "checksum or error, optionally :count (-1 for always)."),
                                         QStringLiteral("fault"));
    parser.addOptions({ protocolOption, modelOption, powerOption, faultOption });
    parser.process(app);

    QTextStream err(stderr);
    const QString protocol = parser.value(protocolOption).toLower();
    if (protocol != QLatin1String("framed") && protocol != QLatin1String("visca")) {
        err << "unknown protocol: " << protocol << "\n";
        return 2;
    }
    HeadSimulator head(protocol == QLatin1String("framed") ? HeadSimulator::Framed : HeadSimulator::Visca);

    bool ok = false;
    // Base 0 follows C notation: 0x0467 and 1127 give the same id, while 0467 without the x is
    // read as octal and gives 311.
    const int model = parser.value(modelOption).toInt(&ok, 0);
    if (!ok) {
        err << "bad model id: " << parser.value(modelOption) << "\n";
        return 2;
    }
    head.setModelId(model);
    head.setPowerOn(!parser.isSet(powerOption));

    for (const QString &spec : parser.values(faultOption)) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        // The index found here is cast to HeadSimulator::Fault below, so this list has to keep the
        // order of that enumeration. An unknown word gives -1 and is refused.
        static const QStringList names { "silence", "busy", "garbage", "checksum", "error" };
        const int fault = names.indexOf(parts.first().toLower());
        // Without a count the fault applies once, and ok is still true from the model id, so the
        // check below passes. "silence:3" gives index 0 and count 3; "busy:x" clears ok;
        // "error:1:2" has three parts. The last two end the program.
        int count = 1;
        if (parts.size() > 1)
            count = parts.at(1).toInt(&ok);
        if (fault < 0 || !ok || parts.size() > 2) {
            err << "bad fault: " << spec << "\n";
            return 2;
        }
        head.addFault(HeadSimulator::Fault(fault), QByteArray(), count);
    }

    if (!head.start()) {
        err << "no pseudo-terminal available\n";
        return 1;
    }
    // Qt::endl flushes, so a script reading through a pipe has the path before the event loop
    // starts.
    QTextStream(stdout) << head.portPath() << Qt::endl;

    // Number of entries of each log already printed. A tick prints only the tail: with received at
    // 3 and five frames logged, it prints entries 3 and 4. This relies on the logs not being
    // cleared while the loop runs.
    int received = 0, ignored = 0, sent = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The logs are printed one after the other, so within one 50 ms tick the lines are grouped
        // by kind: two quick commands show as two "<<" lines followed by their ">>" lines, not
        // interleaved.
        const QList<QByteArray> in = head.receivedFrames();
        const QList<QByteArray> lost = head.ignoredFrames();
        const QList<QByteArray> replies = head.sentReplies();
        for (; received < in.size(); ++received)
            err << "<< " << HeadSimulator::hex(in.at(received)) << "\n";
        for (; ignored < lost.size(); ++ignored)
            err << "?? " << HeadSimulator::hex(lost.at(ignored)) << "\n";
        for (; sent < replies.size(); ++sent)
            err << ">> " << HeadSimulator::hex(replies.at(sent)) << "\n";
        err.flush();
    });
    poll.start(50);
    return app.exec();
}
