#include "MeasurementSceneFixture.h"

#include "items/MeasurementShared.h"

void MeasurementSceneFixture::closeScene()
{
    delete m_scene;
    m_scene = nullptr;
    // Shared by every item: a test ending with Control held must not leak it.
    MeasurementShared::instance().controlKeyHeld = false;
    m_table.reset();
    m_env.reset();
}
