#pragma once

#include <QObject>

class QDialog;
class QThread;

// Minimal stand-in until the real class lands.
class BrelvantaVideoHandler : public QObject
{
    Q_OBJECT

public:
    BrelvantaVideoHandler();
    ~BrelvantaVideoHandler() override;

    int getFrameWidth() const;
    int getFrameHeight() const;
    bool isCapturing() const;
    void stopCameraThread();

    QDialog *adjustmentDialog = nullptr;

signals:
    void updateVideoSignal(uchar *frame);
    void snapImage();
    void cameraSignalFailed();
    void cameraClosingFailure();

public slots:
    void startTracking();
    void stopTracking();

private:
    QThread *m_thread;
};
