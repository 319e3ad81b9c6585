#pragma once

#include <QDialog>

class BrelvantaViewHandler;
class QButtonGroup;
class QCheckBox;

namespace Ui {
class imageContrastForm;
}

// The "Adjust Image" dialog of a still or frozen picture: brightness and
// contrast, black and white or enhanced contrast (one at a time), mirroring,
// reset and help. It changes no pixels itself: every control calls the view
// that owns it, which hands the change to its scene.
class ContrastAdjustment : public QDialog
{
    Q_OBJECT

public:
    enum Mode { NoOption = 0, BlackAndWhite = 1, EnhancedContrast = 2 };

    explicit ContrastAdjustment(BrelvantaViewHandler *view, QWidget *parent = nullptr);
    ~ContrastAdjustment() override;

    void runDialog();
    // Each call switches enhanced contrast on or off, whatever the argument.
    void setClahe(bool checked);
    void blackWhite();
    void enhancedContrast();
    int mode() const { return currentMode; }

    // The labels of the slider values.
    static QString brightnessText(int value);
    static QString contrastText(int value);

public slots:
    void helpFunc2();
    void changeAll(int);
    void horizontalFlip(bool checked);
    void verticalFlip(bool checked);
    void resetBlackAndWhite(int);
    void blackAndWhiteClicked(int id);
    void reset();
    void increaseBrightness();
    void decreaseBrightness();
    void increaseContrast();
    void decreaseContrast();

private:
    void connectSliders();
    void disconnectSliders();
    void setAdjustable(bool on);
    void neutralSliders();
    void showMode(int mode);

    BrelvantaViewHandler *view;
    Ui::imageContrastForm *form;
    QButtonGroup *optionGroup;
    QCheckBox *noneBox;
    int currentMode = NoOption;
};
