#pragma once

#include <QByteArray>
#include <QList>

// The picture fuzz target's seeds: a small picture in each kind the program
// reads and the codings libjpeg offers, and files of the kinds once found
// hostile (sizes declared past their bytes, thousands of scans, sizes typed
// signed); then mutations of them from a fixed seed, the same every run.
namespace PictureSeeds {
QList<QByteArray> seeds();
QList<QByteArray> withMutations(int count);
}
