#pragma once

#include "RecordingSceneHost.h"
#include "TestEnvironment.h"

#include "scene/BrelvantaMeasurementsHandler.h"
#include "scene/MeasurementTableView.h"
#include "scene/SceneData.h"

#include <QRectF>
#include <memory>

// A measurement scene on a private settings root, with its table and a host
// that stands for the main window. A test class derives from it, opens the
// scene in init() and closes it in cleanup().
class MeasurementSceneFixture
{
protected:
    // Fresh scene data, the table given (owned from here on) and a host of
    // the kind asked for; returns the host.
    template<class Host = RecordingSceneHost>
    Host *openScene(MeasurementTableView *table, const QRectF &sceneRect)
    {
        m_env = std::make_unique<TestEnvironment>();
        m_data = SceneData();
        m_table.reset(table);
        m_scene = new BrelvantaMeasurementsHandler(nullptr, &m_data);
        auto host = std::make_unique<Host>(&m_data, m_table.get());
        Host *kept = host.get();
        m_scene->setHost(std::move(host));
        m_scene->setSceneRect(sceneRect);
        return kept;
    }
    void closeScene();

    std::unique_ptr<TestEnvironment> m_env;
    SceneData m_data;
    std::unique_ptr<MeasurementTableView> m_table;
    BrelvantaMeasurementsHandler *m_scene = nullptr;
};
