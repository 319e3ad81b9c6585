#pragma once

#include <QDockWidget>

class QCloseEvent;
class QHBoxLayout;
class QLabel;
class QToolButton;

// A dock of the main window. With a title bar it carries the title
// "Measurement Table" and an export button that asks for the table's export;
// the custom title bar goes when the dock is closed.
class BrelvantaDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    BrelvantaDockWidget(QWidget *parent, bool withTitleBar);
    ~BrelvantaDockWidget() override;

    QWidget *titleWidget = nullptr;
    QToolButton *exportButton = nullptr;
    QLabel *titleLabel = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    bool hasTitleBar = false;

signals:
    void exportMeasurements();
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;
};
