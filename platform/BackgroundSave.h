#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QIODevice;

// A file written beside the window's thread, through FileSaver: a worker
// makes the file's bytes (encodes a picture, copies a drawn document) into
// a device whose writes go to a temporary file beside it, and puts the
// file in place only when whole; finished() comes back on the thread that
// started it. stop() gives the save up at its next write: nothing of it
// stays, and a file of that name keeps what it had. Nothing waits for a
// save: one still running when its owner goes is stopped the same way,
// held or not.
class BackgroundSave : public QObject
{
    Q_OBJECT

public:
    // Writes the file's bytes into the device; false, with the reason in
    // *reason when it has one, when they cannot be made. A write fails once
    // the disk refuses it or the save is stopped.
    using Writer = std::function<bool(QIODevice &file, QString *reason)>;
    // What the save may do to a file under its name: replace it (the user
    // agreed), or only take a name that is still free, keeping a file that
    // another program saved there meanwhile (a new picture's name).
    enum class Target { Replace, NewFile };

    // Starts at once.
    BackgroundSave(const QString &path, Writer writer, QObject *parent = nullptr, Target target = Target::Replace);
    ~BackgroundSave() override;

    // The stop of the save whose bytes go into this device, for a writer
    // that works long between its writes (a coder that writes only at its
    // end) and asks it meanwhile; none for any other device.
    static const std::atomic<bool> *stopOf(const QIODevice &file);

    QString path() const { return m_path; }
    bool isRunning() const { return m_running; }
    void stop();
    // While held, a save whose bytes are all written waits before it puts
    // the file in place: a question whether to stop it says the truth.
    void hold(bool on);
    // What it writes is in a file already (the same picture with the same
    // measurements): an end the system asks for gives it up instead of
    // waiting for it. Any other save is the only copy of what it writes.
    void setContentInFile(bool inFile) { m_contentInFile = inFile; }
    bool contentInFile() const { return m_contentInFile; }

signals:
    // Saved, or why not in the user's words with what became of the file;
    // a stopped save gives no reason.
    void finished(bool saved, const QString &reason);

private:
    struct Run;
    QString m_path;
    std::shared_ptr<Run> m_run;
    bool m_running = true;
    bool m_contentInFile = false;
};
