/*
 * Undo and redo move only the position; the other changes raise a count, by which savedAt ignores
 * a stale mark.
 */
#include "scene/MeasurementSaveState.h"

void MeasurementSaveState::stepped()
{
    // The redo steps, where the saved state may lie, are dropped.
    if (m_saved && *m_saved > m_position)
        m_saved.reset();
    ++m_position;
    ++m_changes;
}

void MeasurementSaveState::continued()
{
    ++m_changes;
    // Saved at 2 and now at 3, undo still reaches the saved state; saved at 3, it is lost.
    if (m_saved && *m_saved == m_position)
        m_saved.reset();
}

void MeasurementSaveState::edited()
{
    ++m_changes;
    m_saved.reset();
}

void MeasurementSaveState::undone()
{
    --m_position;
}

void MeasurementSaveState::redone()
{
    ++m_position;
}

void MeasurementSaveState::savedAt(const Mark &mark)
{
    if (mark.changes == m_changes)
        m_saved = mark.position;
}

void MeasurementSaveState::reset()
{
    // A save begun before the reset then ends with a stale mark.
    ++m_changes;
    m_position = 0;
    m_saved = m_position;
}
