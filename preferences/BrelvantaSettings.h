#pragma once

#include <QDialog>

// Minimal stand-in until the real class lands.
class BrelvantaSettings : public QDialog
{
    Q_OBJECT

public:
    BrelvantaSettings();
};
