/*
 * Builds DXF text from small pieces and reads such text back as plain group codes. The entity
 * builders return whole code and value lines that end in a newline, so their results can be joined
 * with + and handed to block() or drawing(). write() puts the bytes on disk, and parse() turns a
 * file back into section names and entities with their groups. ezdxfPython() looks for an
 * interpreter with which a test can ask a second reader.
 */
#include "DxfFixtures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace DxfFixtures {

QByteArray drawing(const QByteArray &entities)
{
    return QByteArray("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
                      "0\nSECTION\n2\nENTITIES\n") +
           entities + QByteArray("0\nENDSEC\n0\nEOF\n");
}

QByteArray line(double x1, double y1, double x2, double y2, int colour)
{
    // Each arg() fills the lowest marker left, so the colour, passed last, lands in %5 although
    // its group 62 stands before the coordinates.
    return QStringLiteral("0\nLINE\n8\n0\n62\n%5\n10\n%1\n20\n%2\n30\n0\n11\n%3\n21\n%4\n31\n0\n")
        .arg(x1, 0, 'g', 17)
        .arg(y1, 0, 'g', 17)
        .arg(x2, 0, 'g', 17)
        .arg(y2, 0, 'g', 17)
        .arg(colour)
        .toLatin1();
}

namespace {

QString number(double v)
{
    // Seventeen significant digits are enough for a double to read back as the same value.
    return QString::number(v, 'g', 17);
}

} // namespace

QByteArray drawing(const QByteArray &blocks, const QByteArray &entities)
{
    return QByteArray("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n") + blocks +
           QByteArray("0\nENDSEC\n0\nSECTION\n2\nENTITIES\n") + entities + QByteArray("0\nENDSEC\n0\nEOF\n");
}

QByteArray block(const QByteArray &name, double baseX, double baseY, const QByteArray &entities)
{
    return "0\nBLOCK\n8\n0\n2\n" + name + "\n70\n0\n10\n" + number(baseX).toLatin1() + "\n20\n" +
           number(baseY).toLatin1() + "\n30\n0\n3\n" + name + "\n" + entities + "0\nENDBLK\n8\n0\n";
}

QByteArray insert(const QByteArray &name, double x, double y, const QByteArray &extra)
{
    // extra stands before the block name and must be made of whole pairs, each line ended by a
    // newline, or the codes after it shift.
    return "0\nINSERT\n8\n0\n" + extra + "2\n" + name + "\n10\n" + number(x).toLatin1() + "\n20\n" +
           number(y).toLatin1() + "\n30\n0\n";
}

QByteArray circle(double x, double y, double radius)
{
    return QStringLiteral("0\nCIRCLE\n8\n0\n10\n%1\n20\n%2\n30\n0\n40\n%3\n")
        .arg(number(x), number(y), number(radius))
        .toLatin1();
}

QByteArray arc(double x, double y, double radius, double from, double to)
{
    return QStringLiteral("0\nARC\n8\n0\n10\n%1\n20\n%2\n30\n0\n40\n%3\n50\n%4\n51\n%5\n")
        .arg(number(x), number(y), number(radius), number(from), number(to))
        .toLatin1();
}

QString write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QString Entity::value(int code) const
{
    for (const auto &group : groups) {
        if (group.first == code)
            return group.second;
    }
    return QString();
}

QList<double> Entity::numbers(int code) const
{
    // Keeps file order and repeats, as for the vertices of an LWPOLYLINE, which all use codes 10
    // and 20. Text that is no number counts as 0.
    QList<double> values;
    for (const auto &group : groups) {
        if (group.first == code)
            values << group.second.toDouble();
    }
    return values;
}

Parsed parse(const QString &path)
{
    Parsed parsed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return parsed;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QList<QByteArray> lines = bytes.split('\n');
    QList<QPair<int, QString>> pairs;
    // A lone last line is left out: "0\nEOF\n" splits into three pieces, and the empty third has
    // no partner. A Ctrl-Z or NUL padding there is passed over in the same way.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        bool number = false;
        const int code = lines.at(i).trimmed().toInt(&number);
        // The sections and entities are filled only after this loop, so a bad code returns them
        // empty, with ok still false.
        if (!number)
            return parsed;
        pairs.append({code, QString::fromUtf8(lines.at(i + 1)).remove(QLatin1Char('\r'))});
    }
    QString section;
    bool expectName = false;
    for (const auto &pair : pairs) {
        if (expectName && pair.first == 2) {
            section = pair.second.trimmed();
            parsed.sections << section;
            expectName = false;
            continue;
        }
        if (pair.first == 0) {
            const QString value = pair.second.trimmed();
            expectName = value == QLatin1String("SECTION");
            if (value == QLatin1String("ENDSEC"))
                section.clear();
            if (value == QLatin1String("EOF"))
                parsed.endsWithEof = true;
            // A VERTEX or SEQEND becomes an entity of its own here, not a part of its POLYLINE.
            if (section == QLatin1String("ENTITIES") && !expectName && value != QLatin1String("ENDSEC"))
                parsed.entities.append(Entity{value, {}});
            continue;
        }
        if (section == QLatin1String("ENTITIES") && !parsed.entities.isEmpty())
            parsed.entities.last().groups.append(pair);
    }
    parsed.ok = true;
    return parsed;
}

QString ezdxfPython()
{
    // The static runs the search once per process; later calls get the same answer, even an empty
    // one.
    static const QString found = [] {
        QStringList candidates{QStringLiteral("/usr/bin/python3")};
        const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (!onPath.isEmpty())
            candidates << onPath;
        for (const QString &python : qAsConst(candidates)) {
            QProcess probe;
            probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
            // Only a real import proves that ezdxf is there. A Python that does not start, hangs
            // past 30 seconds or exits with an error is passed over for the next candidate.
            if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                return python;
        }
        return QString();
    }();
    return found;
}

} // namespace DxfFixtures
