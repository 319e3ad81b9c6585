#pragma once

#include <QIconEnginePlugin>

// Makes every icon made from a PNG file use DeferredIconEngine. Qt picks an
// icon's engine by the file's suffix from the icon-engine plugins; this one
// is built into the program and registered by install(), before the first
// icon is made.
class DeferredIconEnginePlugin : public QIconEnginePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QIconEngineFactoryInterface_iid FILE "DeferredIconEnginePlugin.json")

public:
    QIconEngine *create(const QString &fileName = QString()) override;

    static void install();
};
