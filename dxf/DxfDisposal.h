#pragma once

#include <functional>
#include <memory>
#include <vector>

class QGraphicsItem;

// What a drawing given up holds, freed beside the window: 800,000 items take
// a few hundred milliseconds to delete, which a Cancel must not wait for.
// The job deletes them a slice at a time and looks at its stop between
// slices; the program's end stops it, and what is left goes with the process.
class DxfDisposal
{
public:
    // Each root is out of any scene and no longer touched here: its children
    // are deleted last first (each leaves the end of its parent's list), then
    // the root. rest goes once all of them have, on the job's thread; with no
    // root, rest goes with the caller's hold on it.
    static void free(std::vector<QGraphicsItem *> roots, std::shared_ptr<void> rest = {});
    // Deletes items in their order (each with its own children, none the
    // child of another), asking stopped() after every slice of them: true
    // when all went, false when stopped, the rest left as they are.
    static bool deleteInSlices(const std::vector<QGraphicsItem *> &items, const std::function<bool()> &stopped,
                               int slice = 8192);
};
