#pragma once

#include <QWidget>

class QHBoxLayout;
class QLCDNumber;
class QShortcut;
class QToolButton;
class VereviduZiveziv;

// The capture bar of the top band: play and pause, save a copy, save, capture,
// record audio and video, and the recording time. The main window places
// captureContainer into its top band and wires the buttons; the bar itself is
// never shown.
class CameraCaptureBox : public QWidget
{
    Q_OBJECT

public:
    explicit CameraCaptureBox(QWidget *parent = nullptr);
    ~CameraCaptureBox() override;

    static QString plainStyle();
    // The audio button's picture and tooltip while a note is or is not recorded.
    void showAudioRecording(bool recording);

    QToolButton *playPauseButton;
    QShortcut *playPauseShortcut;
    QToolButton *saveCopyButton;
    QToolButton *saveImageButton;
    QToolButton *captureImageButton;
    VereviduZiveziv *recordAudioButton;
    QToolButton *recordVideoButton;
    QLCDNumber *recordingTimeDisplay;
    QHBoxLayout *captureLayout;
    QWidget *captureContainer;
};
