#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

// The user's magnifications in the main settings file: entry i under the
// key i of the groups "MagNames", "Calibrations" and "Units". A copy of the
// program writes them against the file as it is at that moment, so that
// what another running copy changed there stays.
class MagnificationFile
{
public:
    // An entry as stored; a key that is missing is an invalid value.
    struct Entry
    {
        QVariant name;
        QVariant calibration;
        QVariant unit;
    };

    // The entries under the keys 0 up to the largest stored one (an entry
    // with a key missing keeps its place); a damaged file cannot make them
    // endless.
    static QList<Entry> read(QSettings &settings);
    // The groups hold these entries under 0, 1, ... and nothing else.
    static void write(QSettings &settings, const QList<Entry> &entries);

    // What a copy writes: its own entries in its order, each with the
    // values in the file unless it changed them itself (changedHere, by
    // name); an entry that was in the file when the copy last read it
    // (readBefore) and is gone now was removed by another copy and stays
    // out; the file's entries the copy does not have, and did not remove
    // itself (removedHere), follow in the file's order.
    static QList<Entry> merged(const QList<Entry> &own, const QSet<QString> &changedHere,
                               const QStringList &removedHere, const QStringList &readBefore,
                               const QList<Entry> &file);

    // The name of an entry of the file that looks the same as name (they
    // differ in blanks alone) and that own does not have; empty when none.
    static QString takenElsewhere(const QList<Entry> &own, const QList<Entry> &file, const QString &name);

    static QStringList names(const QList<Entry> &entries);

    static constexpr int maxEntries = 10000;
};
