// Built as a plugin linked into the program, not one loaded from a folder.
#define QT_STATICPLUGIN
#include "widgets/DeferredIconEnginePlugin.h"

#include "widgets/DeferredIconEngine.h"

#include <QtPlugin>

extern const QStaticPlugin qt_static_plugin_DeferredIconEnginePlugin();

QIconEngine *DeferredIconEnginePlugin::create(const QString &)
{
    // QIcon::addFile hands the file to the new engine itself.
    return new DeferredIconEngine;
}

void DeferredIconEnginePlugin::install()
{
    static const bool installed = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_DeferredIconEnginePlugin());
        return true;
    }();
    Q_UNUSED(installed)
}

#include "moc_DeferredIconEnginePlugin.cpp"
