#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

class QPushButton;

// stand-in: the preferences dialog with the interface the main window uses;
// its pages and the writing of the settings arrive with the real dialog.
class BrelvantaSettings : public QDialog
{
    Q_OBJECT

public:
    BrelvantaSettings();

    // Reloads the widgets from the settings files (not the category names).
    virtual void update();
    // Takes the six counting-category names of a group when they are stored.
    void updateCategories(const QString &group);
    QStringList categories() const { return m_categories; }

    void setCrosshairScaleHidden(bool hidden);
    void setAutoSnapVisible(bool visible);
    void setCameraGroupsHidden(bool hidden);
    void setRecordingAndCategoriesHidden(bool hidden);
    QColor getOverlayPatternsColor() const;

    QPushButton *fontAndColorButton = nullptr;

signals:
    // The seven preference-change flags, by position: item thickness, unit
    // type, icon sorting, overlay-pattern colour, category names, language,
    // picture format of saved pictures.
    void applySettings(QList<bool> changes);
    void changeItemColor();
    void changeSnapMeasurement();

private:
    QStringList m_categories;
    QColor m_overlayColor = QColor(0, 178, 255);
};
