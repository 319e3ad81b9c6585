/*
 * Stores the list of entries in QSettings, reads it back, and reconciles a copy's own list with
 * the file's. read and write pair the groups array by position with their arrays of name,
 * calibration and unit pointers, so the orders must agree. merged and takenElsewhere open no
 * settings: a caller reads the file first and hands the list in. merged pairs equal names one to
 * one, so duplicates are kept apart rather than folded together.
 */
#include "scene/MagnificationFile.h"

#include "scene/MagnificationTable.h"
#include "scene/SceneLog.h"

#include <QSettings>

#include <algorithm>

namespace {

const char *const groups[] = {"MagNames", "Calibrations", "Units"};

// The index of the first entry of entries named name that is not taken yet.
int firstNamed(const QList<MagnificationFile::Entry> &entries, const QString &name, const QSet<int> &taken)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (!taken.contains(i) && entries.at(i).name.toString() == name)
            return i;
    }
    return -1;
}

} // namespace

QList<MagnificationFile::Entry> MagnificationFile::read(QSettings &settings)
{
    int last = -1;
    for (const char *group : groups) {
        settings.beginGroup(QLatin1String(group));
        const QStringList keys = settings.childKeys();
        settings.endGroup();
        for (const QString &key : keys) {
            bool ok = false;
            const int n = key.toInt(&ok);
            // Only the plain decimal spelling counts: "07" parses to 7 but differs from "7", and
            // the loop below looks keys up by QString::number alone.
            if (!ok || n < 0 || key != QString::number(n))
                continue;
            // One stray key such as 2000000000 would otherwise make the loop below append that
            // many entries.
            if (n < maxEntries)
                last = std::max(last, n);
            else
                qCWarning(lcScene) << "MagnificationFile: magnification key" << n << "ignored";
        }
    }
    QList<Entry> entries;
    // With only keys 0 and 3 stored, last is 3 and four entries come back, 1 and 2 holding invalid
    // values; with no usable key last stays -1 and the list is empty.
    for (int n = 0; n <= last; ++n) {
        const QString key = QString::number(n);
        Entry entry;
        QVariant *values[] = {&entry.name, &entry.calibration, &entry.unit};
        for (int g = 0; g < 3; ++g) {
            const QString path = QLatin1String(groups[g]) + QLatin1Char('/') + key;
            if (settings.contains(path))
                *values[g] = settings.value(path);
        }
        entries.append(entry);
    }
    return entries;
}

void MagnificationFile::write(QSettings &settings, const QList<Entry> &entries)
{
    for (const char *group : groups) {
        settings.beginGroup(QLatin1String(group));
        // Inside a group an empty key removes the whole group; without this a list that became
        // shorter would leave its old tail behind.
        settings.remove(QString());
        settings.endGroup();
    }
    for (int n = 0; n < entries.size(); ++n) {
        const Entry &entry = entries.at(n);
        const QVariant *values[] = {&entry.name, &entry.calibration, &entry.unit};
        for (int g = 0; g < 3; ++g) {
            // An invalid value writes no key, so a gap found by read is still a gap after write.
            if (values[g]->isValid())
                settings.setValue(QLatin1String(groups[g]) + QLatin1Char('/') + QString::number(n), *values[g]);
        }
    }
}

QList<MagnificationFile::Entry> MagnificationFile::merged(const QList<Entry> &own, const QSet<QString> &changedHere,
                                                          const QStringList &removedHere,
                                                          const QStringList &readBefore, const QList<Entry> &file)
{
    QList<Entry> result;
    QSet<int> matched;
    // Used up name by name: if own holds "A" twice, readBefore once and the file not at all, the
    // first "A" is dropped and the second kept as new.
    QStringList before = readBefore;
    for (const Entry &entry : own) {
        const QString name = entry.name.toString();
        const int inFile = firstNamed(file, name, matched);
        if (inFile >= 0) {
            matched.insert(inFile);
            result.append(changedHere.contains(name) ? entry : file.at(inFile));
        } else if (!changedHere.contains(name) && before.removeOne(name)) {
            // Removed by another copy since this one read the file.
            continue;
        } else {
            result.append(entry);
        }
    }
    QStringList removed = removedHere;
    for (int i = 0; i < file.size(); ++i) {
        // Each removal also accounts for one entry only: with "A" in own, "A" in removedHere and
        // "A" twice in the file, the first is matched and the second left out.
        if (!matched.contains(i) && !removed.removeOne(file.at(i).name.toString()))
            result.append(file.at(i));
    }
    return result;
}

QString MagnificationFile::takenElsewhere(const QList<Entry> &own, const QList<Entry> &file, const QString &name)
{
    for (const Entry &entry : file) {
        const QString stored = entry.name.toString();
        if (!MagnificationTable::sameLooking(stored, name))
            continue;
        // This comparison is exact while the one above ignores extra blanks, so a different
        // spacing of a name own already has is still reported.
        const bool ownToo = std::any_of(own.cbegin(), own.cend(), [&stored](const Entry &e) {
            return e.name.toString() == stored;
        });
        if (!ownToo)
            return stored;
    }
    return QString();
}

QStringList MagnificationFile::names(const QList<Entry> &entries)
{
    QStringList list;
    for (const Entry &entry : entries)
        list << entry.name.toString();
    return list;
}
