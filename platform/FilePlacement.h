#pragma once

#include <QString>

// Gives a file or a folder a new name in its file system only while that
// name is free: a file that appears under the name meanwhile, from any
// program, is never replaced.
namespace FilePlacement {

enum class Outcome { Placed, Taken, Failed };

struct Result
{
    Outcome outcome;
    int error; // errno when Failed (EXDEV: another file system)
};

// How the name is taken: a rename that refuses to replace, else a second
// link to the file and the old name removed, else an empty file (an empty
// folder, for a folder) made under the name only if it is free and then
// renamed over. Each falls back to the next where the file system lacks it;
// tests start further down.
enum class Method { Rename, Link, Placeholder };

Result moveIfFree(const QString &from, const QString &to, Method first = Method::Rename);

} // namespace FilePlacement
