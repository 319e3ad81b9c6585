#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The bytes of an INI file as Qt's reader (QSettings, Qt 5) splits them,
// with every line it would refuse, or read into the lines after it, found by
// its own rules and mended or taken out. The program's reader gives up on a
// whole file for one such line, and Qt reads some more damage without a word
// while entries that are not damaged vanish (a group header that lost a
// byte, two lines joined where a line end was hit): those are found too.
class SettingsFileMend
{
public:
    struct Finding
    {
        // Mended: the line reads as it was written (two lines joined by a
        // damaged line end, a group header named again); nothing is lost.
        bool mended = false;
        // The lines in the file as it was, from 1.
        int line = 0;
        int lastLine = 0;
        // The setting of a line taken out as the program names it; empty
        // when the line names none. Of a mended group header: its name.
        QString key;
        QString reason;
    };

    // The bytes without the damage: Qt reads every line that is left, and
    // reads it as the line was written.
    static QByteArray mended(const QByteArray &data, QList<Finding> *findings);

    // Names of groups the program keeps in its settings files: a group
    // header that lost a byte is named again by the one it differs from in
    // that byte. "General" is known always.
    static void addGroupNames(const QStringList &names);
    static QStringList groupNames();

    // How Qt writes the name of a group or key in the file.
    static QByteArray escapedName(const QString &name);
};
