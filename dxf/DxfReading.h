#pragma once

#include "dxf/DxfImport.h"

#include <QFutureWatcher>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <memory>

class DXFSceneHandler;

// A drawing read on Qt's pool while the window goes on (DxfImport::prepare):
// progress() as it goes, finished() once its items are made, the file was
// refused or the reading was stopped. Its stop is cancel(): the reading
// looks at it at every block of the file and every few dozen entities,
// and ends within a tenth of a second. Destroying the object stops the reading and
// never waits for it; what it made is dropped where it ends.
class DxfReading : public QObject
{
    Q_OBJECT

public:
    // The items are made for handler's overlay (its pens); handler itself is not touched.
    DxfReading(const DXFSceneHandler &handler, const QString &path, const QRectF &sceneRect, double margin,
               QObject *parent = nullptr);
    ~DxfReading() override;

    const QString &path() const { return m_path; }
    // The stop: the reading ends at its next look, finished() still follows.
    void cancel();
    bool isCancelled() const;
    bool isFinished() const { return m_finished; }
    // Once finished: what was read (ok false with the reason, or cancelled).
    DxfImport::Prepared &result();

signals:
    void progress(int percent);
    void finished();

private:
    struct Shared;
    QString m_path;
    std::shared_ptr<Shared> m_shared;
    QFutureWatcher<void> m_watcher;
    QTimer m_ticker;
    int m_told = -1;
    bool m_finished = false;
};
