#include "DxfFixtures.h"

#include <QFile>

namespace DxfFixtures {

QByteArray drawing(const QByteArray &entities)
{
    return QByteArray("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n"
                      "0\nSECTION\n2\nENTITIES\n") +
           entities + QByteArray("0\nENDSEC\n0\nEOF\n");
}

QByteArray line(double x1, double y1, double x2, double y2, int colour)
{
    return QStringLiteral("0\nLINE\n8\n0\n62\n%5\n10\n%1\n20\n%2\n30\n0\n11\n%3\n21\n%4\n31\n0\n")
        .arg(x1, 0, 'g', 17)
        .arg(y1, 0, 'g', 17)
        .arg(x2, 0, 'g', 17)
        .arg(y2, 0, 'g', 17)
        .arg(colour)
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
    const QList<QByteArray> lines = file.readAll().split('\n');
    QList<QPair<int, QString>> pairs;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        bool number = false;
        const int code = lines.at(i).trimmed().toInt(&number);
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

} // namespace DxfFixtures
