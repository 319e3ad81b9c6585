#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QCheckBox;
class QColorDialog;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QWidget;

// The preferences dialog. The main window builds it once and opens it with
// exec(); every opening reloads the widgets from the main settings file.
// OK writes the settings and reports which of them the running program must
// apply (applySettings); some settings are written as soon as they change.
class BrelvantaSettings : public QDialog
{
    Q_OBJECT

public:
    // Positions of the flags that applySettings carries.
    enum PreferenceChange {
        ItemThicknessChanged,
        UnitTypeChanged,
        IconsSortedChanged,
        OverlayPatternColorChanged,
        CategoryNamesChanged,
        LanguageChanged,
        SnapImageFormatChanged,
        PreferenceChangeCount
    };

    BrelvantaSettings();
    ~BrelvantaSettings() override;

    // Writes the settings of the OK button and emits applySettings.
    virtual void savePreferences();
    // Reloads every widget from the settings file, so that an edit the user
    // cancelled is not shown (nor saved) at the next opening. Hides
    // QWidget::update(); repaints call QWidget::update() explicitly.
    virtual void update();

    // Takes the six counting-category names of a settings group when they
    // are stored; the group is remembered for the reloads.
    void updateCategories(const QString &group);
    QStringList categories() const;
    void showHideCategories(bool show);

    void setCrosshairScaleHidden(bool hide);
    void setAutoSnapVisible(bool visible);
    void setCameraGroupsHidden(bool hide);
    void setRecordingAndCategoriesHidden(bool hide);

    QColor getOverlayPatternsColor() const;
    // The size a recording of that many minutes takes, as the dialog shows it.
    static QString recordingSizeText(double minutes);

    // The main window connects its label-font dialog to this button.
    QPushButton *fontAndColorButton = nullptr;

signals:
    void changeItemColor();
    void applySettings(QList<bool> changes);
    void changeSnapMeasurement();

public slots:
    void toggleSnapMeasurement(bool on);
    void toggleCameraControlsPassword(bool checked);
    void changeCameraSettingsPassword();
    void titleClicked(int index);
    void itemColorClicked();
    void okReleased();
    void cancelReleased();
    void applyReleased();
    void toggleCategory();
    void changeRecordingTime(double minutes);
    void toggleSaveAFSImages(bool on);
    void changeFSQuality(int index);
    void changeRulerScaling(int value);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createTree();
    void addNewTitle(const QString &title);
    QGroupBox *createGeneralGroup();
    QGroupBox *createMeasurementGroup();
    QGroupBox *createVideoGroup();
    QGroupBox *createFocusStackGroup();
    QGroupBox *createPasswordGroup();
    void loadRecordingLimit();
    void loadCategories();
    void loadImmediateSettings();
    void chooseOverlayColor();
    void saveTavrixPreferences();
    void updateTavrix();

    QTabBar *m_tabBar = nullptr;
    QGroupBox *m_page = nullptr;

    QComboBox *m_language = nullptr;
    QRadioButton *m_metric = nullptr;
    QRadioButton *m_imperial = nullptr;
    QCheckBox *m_latestFirst = nullptr;
    QCheckBox *m_hideMessages = nullptr;

    QDoubleSpinBox *m_thickness = nullptr;
    std::unique_ptr<QColorDialog> m_colorDialog;
    QWidget *m_crosshairRow = nullptr;
    QSpinBox *m_crosshairScale = nullptr;
    QWidget *m_autoSnapRow = nullptr;
    QCheckBox *m_autoSnap = nullptr;
    QWidget *m_categoriesRow = nullptr;
    QGroupBox *m_categoriesBox = nullptr;
    QList<QLineEdit *> m_categoryEdits;
    QString m_categoryGroup = QStringLiteral("Brelvanta");

    QLineEdit *m_imagePrefix = nullptr;
    QComboBox *m_imageFormat = nullptr;
    QWidget *m_recordingRow = nullptr;
    QDoubleSpinBox *m_recordingLimit = nullptr;
    QLabel *m_recordingSize = nullptr;

    QGroupBox *m_focusStackGroup = nullptr;
    QCheckBox *m_saveFocusStackImages = nullptr;
    QComboBox *m_focusStackQuality = nullptr;

    QGroupBox *m_passwordGroup = nullptr;
    QCheckBox *m_enablePassword = nullptr;
    QPushButton *m_changePassword = nullptr;
};
