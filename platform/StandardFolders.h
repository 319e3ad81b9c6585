#pragma once

#include <QString>

// The user's documents and pictures folders, with "/" separators.
class StandardFolders
{
public:
    static QString documents();
    static QString pictures();
    static QString temporary();
    static QString programFolder();
};
