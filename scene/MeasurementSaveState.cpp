#include "scene/MeasurementSaveState.h"

void MeasurementSaveState::stepped()
{
    // The redo steps, where the saved state may lie, are dropped.
    if (m_saved && *m_saved > m_position)
        m_saved.reset();
    ++m_position;
}

void MeasurementSaveState::continued()
{
    if (m_saved && *m_saved == m_position)
        m_saved.reset();
}

void MeasurementSaveState::edited()
{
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

void MeasurementSaveState::saved()
{
    m_saved = m_position;
}

void MeasurementSaveState::reset()
{
    m_position = 0;
    m_saved = m_position;
}
