#pragma once

#include <QWidget>

// Minimal stand-in until the real class lands.
class ReportAttributes : public QWidget
{
    Q_OBJECT

public:
    ReportAttributes();
};
