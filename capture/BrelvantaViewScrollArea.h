#pragma once

#include <QScrollArea>

// The frameless scroll area around a view. The arrow keys become scroll
// requests (Left and Up scrollDown, Right and Down scrollUp); the wheel is
// taken and never scrolls the area, since the main window zooms with it.
class BrelvantaViewScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit BrelvantaViewScrollArea(QWidget *parent);

    // Set while the main window is in full screen.
    void ignoreEvents() { eventsIgnored = true; }
    void acceptEvents() { eventsIgnored = false; }
    bool areEventsIgnored() const { return eventsIgnored; }

signals:
    void scrollUp();
    void scrollDown();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool eventsIgnored = false;
};
