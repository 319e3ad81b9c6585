#pragma once

#include <QImage>
#include <QObject>
#include <QString>

class QWidget;

// The four windows the main window opens on demand, at most one at a time.
enum class AuxiliaryWindowKind { Compare, Overlay, LiveComparison, Dxf };

// Which of the four windows are open.
struct AuxiliaryWindowsOpen
{
    bool compare = false;
    bool overlay = false;
    bool liveComparison = false;
    bool dxf = false;

    bool any() const { return compare || overlay || liveComparison || dxf; }
};

// Builds the auxiliary windows. A kind whose window the program does not
// have yet gives nullptr, and the launcher says so; tests install windows of
// their own.
class AuxiliaryWindowFactory
{
public:
    virtual ~AuxiliaryWindowFactory();
    // parent is the main window; calibration and unit are those of the
    // picture on display (the DXF window draws in them).
    virtual QWidget *create(AuxiliaryWindowKind kind, QWidget *parent, double calibration, const QString &unit) = 0;

    // nullptr restores the program's own factory.
    static void set(AuxiliaryWindowFactory *factory);
    static AuxiliaryWindowFactory *instance();
};

// Carries a signal known only by its signature on to a member function: the
// window's signal is connected to one of these signals, and that one by pointer.
class AuxiliarySignalRelay : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void forwarded();
    void imageForwarded(QImage image);
};
