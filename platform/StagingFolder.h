#pragma once

#include <QByteArray>
#include <QString>

// A private hidden folder ".brelvanta-paste-XXXXXX" inside a folder, where
// copies are made whole before they take their names beside it: a copy
// ended at any moment, even by a kill, leaves nothing under a name of the
// folder. It is locked while it lives, so that removeLeftovers(), run before
// the next copy into that folder, removes those a killed program left and
// none that a running copy, of this program or of another running copy of
// it, still uses; and only folders of that name, the user's own and private
// to the user, as no user's folder is.
class StagingFolder
{
public:
    explicit StagingFolder(const QString &folder);
    // Removes the folder and all it holds.
    ~StagingFolder();
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    bool isValid() const { return m_fd >= 0; }
    // errno when it could not be made.
    int error() const { return m_error; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }

    // The staging folders in folder that no living copy holds.
    static void removeLeftovers(const QString &folder);
    // Removes path and all it holds, by the bytes of every name, links not
    // followed; false when something stayed.
    static bool removeTree(const QString &path);

private:
    int m_fd = -1;
    int m_error = 0;
    QString m_path;
};
