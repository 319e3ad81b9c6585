#pragma once

#include <QtGlobal>
#include <optional>

// Whether the measurements differ from what the last save wrote, kept the
// way an undo stack keeps its clean state: undo and redo move along the
// history and so may come back to the saved state; a new step (an item, a
// count) leaves the steps undone before it unreachable, a saved one among
// them too; a change that undo cannot take back (an edit, a deletion)
// leaves no way back to the saved state but another save.
class MeasurementSaveState
{
public:
    // A new step that undo takes back as one.
    void stepped();
    // The newest step changed further (the item being drawn).
    void continued();
    // A change that undo does not take back.
    void edited();
    void undone();
    void redone();
    // What is shown now is in a file.
    void saved();
    // The measurements are gone: none to lose, none to come back.
    void reset();
    bool differs() const { return !m_saved || *m_saved != m_position; }

private:
    qint64 m_position = 0;
    std::optional<qint64> m_saved = qint64(0);
};
