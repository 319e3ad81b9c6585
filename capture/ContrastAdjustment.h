#pragma once

#include <QDialog>

class BrelvantaViewHandler;

// Minimal stand-in until the real class lands.
class ContrastAdjustment : public QDialog
{
    Q_OBJECT

public:
    explicit ContrastAdjustment(BrelvantaViewHandler *view, QWidget *parent = nullptr);

    void runDialog();
    void setClahe(bool on);

public slots:
    void reset();

private:
    BrelvantaViewHandler *view;
};
