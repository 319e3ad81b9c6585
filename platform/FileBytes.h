#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// A whole file's bytes, read in pieces with a stop asked before each one: a
// read of a large picture that no one wants any longer (a thumbnail of a
// folder left, a program ending) ends within a piece instead of after the
// whole file.
class FileBytes
{
public:
    enum class Outcome { Read, Failed, Stopped };
    static constexpr qint64 pieceBytes = qint64(4) << 20;

    // The bytes in *bytes; Failed with the system's reason in *reason;
    // Stopped, *bytes empty, once stopped() says so.
    static Outcome read(const QString &path, QByteArray *bytes, QString *reason,
                        const std::function<bool()> &stopped);
    // Called before each piece is read, set before any read starts (tests: a slow disk).
    static void setPieceHook(std::function<void()> hook);
};
