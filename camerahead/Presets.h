#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class VereviduZiveziv;

// The presets bar: five checkable buttons "P 1" to "P 5", at most one
// checked. A button's object name ("Preset1" ... "Preset5") names its preset.
class Presets : public QWidget
{
    Q_OBJECT

public:
    explicit Presets(QWidget *parent = nullptr);
    ~Presets() override;

    // Leaves no button checked.
    void clear();

    QList<VereviduZiveziv *> buttons;
    QButtonGroup *presetGroup;

private:
    QHBoxLayout *m_layout;
};
