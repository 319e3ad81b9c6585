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
    // Where the measurements stood when a save took them; a save that ends
    // later says so with it.
    struct Mark
    {
        qint64 position = 0;
        qint64 changes = 0;
        bool operator==(const Mark &other) const { return position == other.position && changes == other.changes; }
    };

    // A new step that undo takes back as one.
    void stepped();
    // The newest step changed further (the item being drawn).
    void continued();
    // A change that undo does not take back.
    void edited();
    void undone();
    void redone();
    Mark mark() const { return {m_position, m_changes}; }
    // What the mark stood for is in a file: saved, unless anything but
    // undo and redo changed the measurements since (an edit during the
    // save is in no file). Undo and redo only move along the same steps.
    void savedAt(const Mark &mark);
    // Nothing changed since the mark.
    bool isAt(const Mark &mark) const { return mark == this->mark(); }
    // The measurements are gone: none to lose, none to come back.
    void reset();
    bool differs() const { return !m_saved || *m_saved != m_position; }

private:
    qint64 m_position = 0;
    std::optional<qint64> m_saved = qint64(0);
    // Counts every change but undo and redo.
    qint64 m_changes = 0;
};
