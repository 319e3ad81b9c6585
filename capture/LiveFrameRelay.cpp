#include "capture/LiveFrameRelay.h"

#include "capture/BrelvantaVideoHandler.h"

#include <QObject>

QMetaObject::Connection LiveFrameRelay::connect(BrelvantaVideoHandler *handler, QObject *window)
{
    if (!handler || !window)
        return {};
    const QMetaObject *meta = window->metaObject();
    if (meta->indexOfMethod("setFrameSize(int,int)") < 0 || meta->indexOfSignal("updateScene(uchar*)") < 0)
        return {};
    return QObject::connect(handler, &BrelvantaVideoHandler::updateVideoSignal, window,
                            [handler, window](uchar *frame) {
                                // Those windows take the camera's size only; a
                                // frame made smaller for the view is not theirs,
                                // nor one that came for a recording alone.
                                const LiveFrameTag tag = handler->deliveredFrameTag();
                                if (tag.reduction != 1 || tag.recordingOnly)
                                    return;
                                // The size travels with every frame: a camera that
                                // changes its resolution is followed.
                                const QSize size = handler->deliveredFrameSize();
                                QMetaObject::invokeMethod(window, "setFrameSize", Qt::DirectConnection,
                                                          Q_ARG(int, size.width()), Q_ARG(int, size.height()));
                                QMetaObject::invokeMethod(window, "updateScene", Qt::DirectConnection,
                                                          Q_ARG(uchar *, frame));
                            },
                            Qt::DirectConnection);
}

void LiveFrameRelay::disconnect(BrelvantaVideoHandler *handler, QMetaObject::Connection &connection)
{
    if (!connection)
        return;
    QObject::disconnect(connection);
    connection = {};
    // Disconnecting does not wait for a frame the capture thread is handing over.
    if (handler)
        handler->waitForFrameDelivery();
}
