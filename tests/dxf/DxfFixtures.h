#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Small DXF drawings written by the tests, and an independent reader of the
// group codes of a DXF file (no dxflib), to check what the program wrote.
namespace DxfFixtures {

// A complete file around the given ENTITIES body ("0\nLINE\n8\n0\n...").
QByteArray drawing(const QByteArray &entities);
QByteArray line(double x1, double y1, double x2, double y2, int colour = 7);
// A drawing with a BLOCKS section before its entities.
QByteArray drawing(const QByteArray &blocks, const QByteArray &entities);
// A block definition with its base point.
QByteArray block(const QByteArray &name, double baseX, double baseY, const QByteArray &entities);
// A block reference; extra holds further groups (scale 41/42, angle 50, array 70/71/44/45, paper space 67).
QByteArray insert(const QByteArray &name, double x, double y, const QByteArray &extra = QByteArray());
QByteArray circle(double x, double y, double radius);
QByteArray arc(double x, double y, double radius, double from, double to);
// Writes bytes to a file; returns the path.
QString write(const QString &folder, const QString &name, const QByteArray &bytes);

struct Entity
{
    QString kind;
    QList<QPair<int, QString>> groups;
    // The first value of a group code (empty when absent).
    QString value(int code) const;
    double number(int code) const { return value(code).toDouble(); }
    QList<double> numbers(int code) const;
};

// The entities of the ENTITIES section, in file order; sections lists the
// section names met. ok is false when the pairs do not parse.
struct Parsed
{
    bool ok = false;
    QStringList sections;
    QList<Entity> entities;
    bool endsWithEof = false;
};
Parsed parse(const QString &path);

// The Python that has ezdxf, the independent reader; empty when it is not installed.
QString ezdxfPython();

} // namespace DxfFixtures
