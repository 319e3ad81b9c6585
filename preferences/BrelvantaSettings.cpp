/*
 * Shows the preferences and moves them between the widgets and the settings store. Some settings
 * are written as soon as their widget changes: snapping, crosshair scale, recording limit, saving
 * of stack images, stack quality and the password lock. The others wait in their widgets until
 * saveTavrixPreferences compares them with the store, writes them and emits applySettings with one
 * flag per kind of change. updateTavrix goes the other way, and it must not trigger the immediate
 * writers, so signals are blocked or connected with care around it.
 */
#include "preferences/BrelvantaSettings.h"

#include "platform/SettingsFile.h"
#include "preferences/PreferenceKeys.h"
#include "preferences/PreferencesLog.h"
#include "widgets/BrelvantaCustom.h"
#include "widgets/BrelvantaStyle.h"
#include "widgets/CameraControlsPassword.h"
#include "widgets/Prompt.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Used for a first start and also whenever the stored value is not a valid colour.
const QColor DefaultOverlayColor(0, 178, 255);
const QStringList ImageFormats{QStringLiteral(".jpg"), QStringLiteral(".png")};
// The length of this list sets how many category fields the dialog has.
const QStringList DefaultCategories{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                    QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
constexpr int DefaultRulerValue = 2;
constexpr double DefaultRecordingMinutes = 3.0;
constexpr double MinimumRecordingMinutes = 1.0;
constexpr double MaximumRecordingMinutes = 10.0;
constexpr int DefaultFocusStackQuality = 2;
// A recording takes about this many megabytes per second.
constexpr double RecordingMegabytesPerSecond = 1.19;

const QString DialogStyle = QStringLiteral(
    "QLineEdit{background:#fafafa;}\n"
    // A background of its own left the open list's current item white on
    // the light field: the list's highlight is set with it.
    "QComboBox{background:#fafafa; color:black; selection-background-color:#5097b5; selection-color:white;}\n"
    "QPushButton{padding:0px 6px;}\n"
    "QPushButton:!hover{background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}\n"
    "QPushButton:hover{background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
    "QPushButton:pressed{background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}\n"
    "QGroupBox{background:#e7e7e7; border:1px solid #fafafa; border-radius:5px; margin-top:2ex;}\n"
    "QGroupBox::title{subcontrol-origin:margin; subcontrol-position:top left; padding:0 3px; background:#e7e7e7;}\n"
    "QDialog{background:#e7e7e7;}\n");
const QString FieldStyle = QStringLiteral("background-color:#fafafa;");

// At least 70 x 25, wider where the text needs it. The width is asked of
// the button whenever the layout needs it, in the font and style it has
// then: a width fixed while the dialog was built held the text in another
// font, and the window manager's font cut it.
class BlueButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    // A text that needs 120 pixels gives 120 x 25, one that needs 50 gives 70 x 25.
    QSize sizeHint() const override { return QSize(qMax(70, QPushButton::sizeHint().width()), 25); }
    // The same as the hint, so a tight layout cannot squeeze the button below its text.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

QPushButton *blueButton(const QString &text, QWidget *parent)
{
    // The dialog's style sheet gives the blue look.
    auto *button = new BlueButton(text, parent);
    button->setFixedHeight(25);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return button;
}

// A row of the dialog: a label on the left, its controls on the right.
QWidget *row(const QString &label, const QList<QWidget *> &controls, QWidget *parent)
{
    // Adding the controls to this layout makes the row their parent, so hiding the row hides the
    // label and the controls together.
    auto *widget = new QWidget(parent);
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, widget));
    layout->addStretch();
    for (QWidget *control : controls)
        layout->addWidget(control);
    return widget;
}

QGroupBox *group(const QString &title, const QList<QWidget *> &rows, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    for (QWidget *r : rows)
        layout->addWidget(r);
    return box;
}

} // namespace

// The order matters. The groups create the widgets, missing defaults go into the store,
// updateTavrix fills the widgets from it, and the writers that react to value changes are
// connected last, so the first load does not run them.
BrelvantaSettings::BrelvantaSettings()
{
    qCDebug(lcPreferences) << "BrelvantaSettings::BrelvantaSettings";
    // 1. The window and its page.
    setWindowTitle(tr("Preferences"));
    setWindowIcon(QIcon(QStringLiteral(":/Tavrix/images/color icons/logo.png")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStyleSheet(DialogStyle);

    auto *layout = new QVBoxLayout(this);
    createTree();
    layout->addWidget(m_tabBar);
    m_page = new QGroupBox(this);
    m_page->setObjectName(QStringLiteral("preferencesPage"));
    m_page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The selector names this one box, so the group boxes inside it keep the border and margins of
    // the dialog's style.
    m_page->setStyleSheet(QStringLiteral("QGroupBox#preferencesPage{background:#e7e7e7;}"));
    auto *pageLayout = new QVBoxLayout(m_page);
    pageLayout->setAlignment(Qt::AlignTop);
    // A braced list is evaluated from left to right, so this is both the order of creation and the
    // order on the page.
    for (QGroupBox *box : {createGeneralGroup(), createMeasurementGroup(), createVideoGroup(),
                           createFocusStackGroup(), createPasswordGroup()})
        pageLayout->addWidget(box);
    layout->addWidget(m_page);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *ok = blueButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    QPushButton *cancel = blueButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &BrelvantaSettings::okReleased);
    connect(cancel, &QPushButton::clicked, this, &BrelvantaSettings::cancelReleased);
    // No maximum: a narrower one would cut the rows. The least width is a
    // strut of the layout, not a minimum of a widget: a widget's own
    // minimum replaces the room its rows ask for, and longer translations
    // were cut.
    layout->addStrut(550 - layout->contentsMargins().left() - layout->contentsMargins().right());

    // 2. The defaults of a first start, and stored values that no widget can show.
    {
        SettingsFile settings;
        // Existing values are left alone, so this is harmless on later starts. Writing the
        // defaults also lets other readers of the store find them before OK is ever pressed.
        const auto writeMissing = [&settings](const QString &key, const QVariant &value) {
            if (!settings.contains(key))
                settings.setValue(key, value);
        };
        writeMissing(PreferenceKeys::IconsSorted, true);
        writeMissing(PreferenceKeys::OverlayPatternColor, DefaultOverlayColor);
        writeMissing(PreferenceKeys::RulerValue, DefaultRulerValue);
        // The word is stored in the language of the first start; a later change of language does
        // not alter it.
        writeMissing(PreferenceKeys::ImagePrefix, tr("Name"));
        writeMissing(PreferenceKeys::SaveFocusStackingImages, false);
        writeMissing(PreferenceKeys::FocusStackQuality, DefaultFocusStackQuality);
        writeMissing(CameraControlsPassword::LockKey, false);
    }
    updateTavrix();

    // 3. Settings that are written as soon as they change; the snapping and
    // the recording limit are written now as well.
    toggleSnapMeasurement(m_autoSnap->isChecked());
    changeRecordingTime(m_recordingLimit->value());
    connect(m_crosshairScale, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BrelvantaSettings::changeRulerScaling);
    connect(m_recordingLimit, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &BrelvantaSettings::changeRecordingTime);
    connect(m_focusStackQuality, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BrelvantaSettings::changeFSQuality);
}

BrelvantaSettings::~BrelvantaSettings() = default;

void BrelvantaSettings::createTree()
{
    m_tabBar = new QTabBar(this);
    addNewTitle(tr("BRELVANTA Preferences"));
    // Connected after the first tab is added: that tab emits currentChanged, and titleClicked
    // would use m_page, which has not been created yet.
    connect(m_tabBar, &QTabBar::currentChanged, this, &BrelvantaSettings::titleClicked);
}

void BrelvantaSettings::addNewTitle(const QString &title)
{
    m_tabBar->addTab(title);
}

QGroupBox *BrelvantaSettings::createGeneralGroup()
{
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("languageBox"));
    // The position in this list is what gets stored as the language, so a change of order would
    // change the meaning of saved settings.
    m_language->addItems(BrelvantaCustom::languageList());

    // Radio buttons with the same parent exclude each other, so a parent of their own makes these
    // two one pair.
    auto *units = new QWidget(this);
    auto *unitsLayout = new QHBoxLayout(units);
    unitsLayout->setContentsMargins(0, 0, 0, 0);
    m_metric = new QRadioButton(tr("Metric"), units);
    m_metric->setObjectName(QStringLiteral("metricButton"));
    m_imperial = new QRadioButton(tr("Imperial"), units);
    m_imperial->setObjectName(QStringLiteral("imperialButton"));
    unitsLayout->addWidget(m_metric);
    unitsLayout->addWidget(m_imperial);

    m_latestFirst = new QCheckBox(tr("Latest First"), this);
    m_latestFirst->setObjectName(QStringLiteral("latestFirstBox"));
    m_hideMessages = new QCheckBox(tr("Hide"), this);
    m_hideMessages->setObjectName(QStringLiteral("hideMessagesBox"));

    return group(tr("General Settings"),
                 {row(tr("Language"), {m_language}, this), row(tr("Units"), {units}, this),
                  row(tr("Sort Icons"), {m_latestFirst}, this), row(tr("Hide Delete Messages"), {m_hideMessages}, this)},
                 this);
}

QGroupBox *BrelvantaSettings::createMeasurementGroup()
{
    m_thickness = new QDoubleSpinBox(this);
    m_thickness->setObjectName(QStringLiteral("thicknessBox"));
    // The upper limit and the two decimals are Qt's defaults, so a stored 1.234 shows as 1.23 and
    // is saved that way by OK.
    m_thickness->setMinimum(1);
    m_thickness->setStyleSheet(FieldStyle);

    // Lives as long as the dialog because it holds the chosen colour until OK stores it. It is a
    // child of this widget as well, but the member is destroyed first and takes itself off the
    // list of children, so it is deleted once.
    m_colorDialog = std::make_unique<QColorDialog>(this);
    m_colorDialog->setWindowFlags(Qt::Dialog);
    m_colorDialog->setWindowIcon(windowIcon());
    m_colorDialog->setStyleSheet(BrelvantaStyle::messageBoxButtons());
    QPushButton *chooseColor = blueButton(tr("Choose Color"), this);
    chooseColor->setObjectName(QStringLiteral("chooseColorButton"));
    connect(chooseColor, &QPushButton::released, this, &BrelvantaSettings::chooseOverlayColor);

    QPushButton *itemColor = blueButton(tr("Change Color"), this);
    itemColor->setObjectName(QStringLiteral("itemColorButton"));
    connect(itemColor, &QPushButton::pressed, this, &BrelvantaSettings::itemColorClicked);
    fontAndColorButton = blueButton(tr("Change Font and Color"), this);
    fontAndColorButton->setObjectName(QStringLiteral("fontAndColorButton"));

    m_crosshairScale = new QSpinBox(this);
    m_crosshairScale->setObjectName(QStringLiteral("crosshairScaleBox"));
    // The range does the checking of stored values: setValue clamps, and updateTavrix sees from
    // the difference that the store held something else.
    m_crosshairScale->setRange(1, 3);
    m_crosshairScale->setSingleStep(1);
    m_crosshairScale->setToolTip(tr("1:Lowest Scale to 3:Highest Scale"));
    m_crosshairScale->setStyleSheet(FieldStyle);
    // Kept as a member so that the label and the box can be hidden in one step.
    m_crosshairRow = row(tr("Crosshair scale"), {m_crosshairScale}, this);

    auto *snapControls = new QWidget(this);
    auto *snapLayout = new QHBoxLayout(snapControls);
    snapLayout->setContentsMargins(0, 0, 0, 0);
    m_autoSnap = new QCheckBox(snapControls);
    m_autoSnap->setObjectName(QStringLiteral("autoSnapBox"));
    snapLayout->addWidget(m_autoSnap);
    snapLayout->addWidget(new QLabel(tr("Enable"), snapControls));
    // clicked comes from the user and not from setChecked, so filling the box in updateTavrix
    // neither writes the setting nor emits a signal.
    connect(m_autoSnap, &QCheckBox::clicked, this, &BrelvantaSettings::toggleSnapMeasurement);
    m_autoSnapRow = row(tr("Auto Snap for measurements"), {snapControls}, this);

    auto *showCategories = new QPushButton(tr("Show/Hide"), this);
    showCategories->setObjectName(QStringLiteral("showCategoriesButton"));
    showCategories->setFixedHeight(25);
    showCategories->setMinimumWidth(70);
    connect(showCategories, &QPushButton::released, this, &BrelvantaSettings::toggleCategory);
    m_categoriesBox = new QGroupBox(tr("Modify:"), this);
    m_categoriesBox->setObjectName(QStringLiteral("categoriesBox"));
    auto *categoriesLayout = new QVBoxLayout(m_categoriesBox);
    // The index ties a field to its default, to its object name and to its key in the store, so
    // field 0 is always category 0.
    for (int i = 0; i < DefaultCategories.size(); ++i) {
        auto *edit = new QLineEdit(DefaultCategories.at(i), m_categoriesBox);
        edit->setObjectName(QStringLiteral("categoryEdit%1").arg(i));
        categoriesLayout->addWidget(edit);
        m_categoryEdits << edit;
    }
    // Starts folded; toggleCategory opens it.
    m_categoriesBox->hide();
    m_categoriesRow = new QWidget(this);
    auto *categoriesRowLayout = new QVBoxLayout(m_categoriesRow);
    categoriesRowLayout->setContentsMargins(0, 0, 0, 0);
    categoriesRowLayout->addWidget(row(tr("Count Categories"), {showCategories}, m_categoriesRow));
    categoriesRowLayout->addWidget(m_categoriesBox);

    return group(tr("Measurement Settings"),
                 {row(tr("Line Thickness"), {m_thickness}, this),
                  row(tr("Color of Overlay Patterns:"), {chooseColor}, this),
                  row(tr("Color of Measurement Lines and Drawings"), {itemColor}, this),
                  row(tr("Color and Font of Measurement Text"), {fontAndColorButton}, this), m_crosshairRow,
                  m_autoSnapRow, m_categoriesRow},
                 this);
}

QGroupBox *BrelvantaSettings::createVideoGroup()
{
    m_imagePrefix = new QLineEdit(this);
    m_imagePrefix->setObjectName(QStringLiteral("imagePrefixEdit"));
    m_imagePrefix->setStyleSheet(FieldStyle);
    m_imagePrefix->setTextMargins(0, 0, 0, 0);

    m_imageFormat = new QComboBox(this);
    m_imageFormat->setObjectName(QStringLiteral("imageFormatBox"));
    // Unlike the language, the format is stored by its text, so these strings are what the store
    // holds.
    m_imageFormat->addItems(ImageFormats);

    auto *limit = new QWidget(this);
    auto *limitLayout = new QHBoxLayout(limit);
    limitLayout->setContentsMargins(0, 0, 0, 0);
    m_recordingLimit = new QDoubleSpinBox(limit);
    m_recordingLimit->setObjectName(QStringLiteral("recordingLimitBox"));
    m_recordingLimit->setRange(MinimumRecordingMinutes, MaximumRecordingMinutes);
    // The box rounds what it is given to two decimals, and loadRecordingLimit then writes the
    // rounded value back.
    m_recordingLimit->setDecimals(2);
    m_recordingLimit->setMinimumWidth(90);
    m_recordingLimit->setStyleSheet(FieldStyle);
    m_recordingSize = new QLabel(limit);
    m_recordingSize->setObjectName(QStringLiteral("recordingSizeLabel"));
    limitLayout->addWidget(m_recordingLimit);
    limitLayout->addWidget(new QLabel(tr("Mins"), limit));
    limitLayout->addWidget(m_recordingSize);
    m_recordingRow = row(tr("Video Recording Time Limit"), {limit}, this);

    return group(tr("Video and Image Settings"),
                 {row(tr("Image name prefix"), {m_imagePrefix}, this),
                  row(tr("Change image format"), {m_imageFormat}, this), m_recordingRow},
                 this);
}

QGroupBox *BrelvantaSettings::createFocusStackGroup()
{
    auto *saveControls = new QWidget(this);
    auto *saveLayout = new QHBoxLayout(saveControls);
    saveLayout->setContentsMargins(0, 0, 0, 0);
    m_saveFocusStackImages = new QCheckBox(saveControls);
    m_saveFocusStackImages->setObjectName(QStringLiteral("saveFocusStackImagesBox"));
    saveLayout->addWidget(m_saveFocusStackImages);
    saveLayout->addWidget(new QLabel(tr("Enable"), saveControls));
    connect(m_saveFocusStackImages, &QCheckBox::clicked, this, &BrelvantaSettings::toggleSaveAFSImages);
    QWidget *saveRow = row(tr("Save Auto Focus Stacking Images"), {saveControls}, this);

    m_focusStackQuality = new QComboBox(this);
    m_focusStackQuality->setObjectName(QStringLiteral("focusStackQualityBox"));
    // The index is stored, not the text, so translations do not matter but the order does. The
    // default of 2 is the entry with 10 images.
    m_focusStackQuality->addItems({tr("Ultra, 22 Images (Slow)"), tr("High, 16 Images"), tr("Medium, 10 Images"),
                                   tr("Low, 6 Images (Fast)")});
    m_focusStackQuality->setToolTip(
        tr("High: More images are captured within specified depth of field.Processing time is high.") + QLatin1Char('\n')
        + tr("Low:Less images are captured with specified depth of field. Processing time is shorter."));

    m_focusStackGroup = group(tr("Focus Stack Settings"),
                              {saveRow, row(tr("Automated Focus Stacking Levels"), {m_focusStackQuality}, this)}, this);
    m_focusStackGroup->setObjectName(QStringLiteral("focusStackGroup"));
    return m_focusStackGroup;
}

QGroupBox *BrelvantaSettings::createPasswordGroup()
{
    m_enablePassword = new QCheckBox(tr("Enable Password"), this);
    m_enablePassword->setObjectName(QStringLiteral("enablePasswordBox"));
    m_enablePassword->setToolTip(tr("Enable password for camera controls"));
    // The click has already flipped the box when the slot runs, so the slot must set it back if
    // the password is refused.
    connect(m_enablePassword, &QCheckBox::clicked, this, &BrelvantaSettings::toggleCameraControlsPassword);
    m_changePassword = blueButton(tr("Change Password"), this);
    m_changePassword->setObjectName(QStringLiteral("changePasswordButton"));
    connect(m_changePassword, &QPushButton::clicked, this, &BrelvantaSettings::changeCameraSettingsPassword);

    m_passwordGroup = group(tr("Password Settings"),
                            {row(tr("Camera Controls Password"), {m_enablePassword}, this),
                             row(tr("Change Camera Controls Password"), {m_changePassword}, this)},
                            this);
    m_passwordGroup->setObjectName(QStringLiteral("passwordGroup"));
    return m_passwordGroup;
}

// ---------------------------------------------------------------------------
// Loading

void BrelvantaSettings::update()
{
    qCDebug(lcPreferences) << "BrelvantaSettings::update";
    // A call through this class reloads the widgets instead of doing QWidget's repaint of the same
    // name. Edits that OK has not stored are replaced by the stored values.
    updateTavrix();
}

// Also repairs the store. An unusable image format, crosshair scale, stack quality or recording
// limit is replaced at once, while an unusable language or thickness is corrected on screen and
// stays stored until OK.
void BrelvantaSettings::updateTavrix()
{
    SettingsFile settings;

    m_latestFirst->setChecked(settings.value(PreferenceKeys::IconsSorted, false).toBool());
    // Zero means metric, and other numbers mean imperial. saveTavrixPreferences writes 0 or 1.
    const bool imperial = settings.value(PreferenceKeys::UnitType, 0).toInt() != 0;
    m_imperial->setChecked(imperial);
    m_metric->setChecked(!imperial);
    // An unknown language number starts the program in English.
    const int language = settings.value(PreferenceKeys::Language, 0).toInt();
    m_language->setCurrentIndex(language >= 0 && language < m_language->count() ? language : 0);
    // A thickness below the minimum shows as the minimum, and OK stores it.
    m_thickness->setValue(settings.value(PreferenceKeys::ItemThickness, 0.0).toDouble());
    m_hideMessages->setChecked(settings.value(PreferenceKeys::HideWarningMessage, false).toBool());
    const QColor overlay = settings.value(PreferenceKeys::OverlayPatternColor).value<QColor>();
    m_colorDialog->setCurrentColor(overlay.isValid() ? overlay : DefaultOverlayColor);

    m_imagePrefix->setText(settings.value(PreferenceKeys::ImagePrefix, tr("Name")).toString());
    // A missing or unknown format gives -1; then ".jpg" is stored and shown.
    const int format = ImageFormats.indexOf(settings.value(PreferenceKeys::SnapImageFormat).toString());
    if (format < 0)
        settings.setValue(PreferenceKeys::SnapImageFormat, ImageFormats.first());
    m_imageFormat->setCurrentIndex(qMax(format, 0));
    loadCategories();

    // The settings written at once: the widgets show what is stored, and a
    // stored value out of their range is replaced by the one they show.
    const QSignalBlocker crosshairBlocker(m_crosshairScale);
    const int ruler = settings.value(PreferenceKeys::RulerValue, DefaultRulerValue).toInt();
    // A stored 7 is clamped to 3, and the comparison below then stores the 3.
    m_crosshairScale->setValue(ruler);
    if (m_crosshairScale->value() != ruler)
        settings.setValue(PreferenceKeys::RulerValue, m_crosshairScale->value());

    m_autoSnap->setChecked(settings.value(PreferenceKeys::SnapMeasurement, false).toBool());
    m_saveFocusStackImages->setChecked(settings.value(PreferenceKeys::SaveFocusStackingImages, false).toBool());

    const QSignalBlocker qualityBlocker(m_focusStackQuality);
    const int quality = settings.value(PreferenceKeys::FocusStackQuality, DefaultFocusStackQuality).toInt();
    // With four entries the valid numbers are 0 to 3. A stored 4 selects and stores entry 2
    // instead of leaving the box without a selection.
    if (quality < 0 || quality >= m_focusStackQuality->count()) {
        m_focusStackQuality->setCurrentIndex(DefaultFocusStackQuality);
        settings.setValue(PreferenceKeys::FocusStackQuality, DefaultFocusStackQuality);
    } else {
        m_focusStackQuality->setCurrentIndex(quality);
    }
    settings.sync();

    loadRecordingLimit();
    // Asked of the password class, so the box shows the lock itself and not a remembered click.
    m_enablePassword->setChecked(CameraControlsPassword::lockOn());
}

void BrelvantaSettings::loadRecordingLimit()
{
    SettingsFile settings;
    bool number = false;
    // A missing value or a text that is no number leaves the flag false, and the default of 3
    // minutes is used. The finite test is needed because "nan" and "inf" convert successfully. A
    // stored 15 is clamped to 10 by the box, and the 10 is written back.
    double minutes = settings.value(PreferenceKeys::RecordingTimeLimit).toDouble(&number);
    if (!number || !qIsFinite(minutes))
        minutes = DefaultRecordingMinutes;
    const QSignalBlocker blocker(m_recordingLimit);
    m_recordingLimit->setValue(minutes);
    // The recorder reads the stored value: it must be the one shown.
    if (m_recordingLimit->value() != settings.value(PreferenceKeys::RecordingTimeLimit).toDouble()
        || !settings.contains(PreferenceKeys::RecordingTimeLimit))
        settings.setValue(PreferenceKeys::RecordingTimeLimit, m_recordingLimit->value());
    // Set by hand because the blocked signal does not reach changeRecordingTime, which otherwise
    // updates this label.
    m_recordingSize->setText(recordingSizeText(m_recordingLimit->value()));
}

// The key of category 0 decides for the whole set. If it exists, all names come from the store,
// and a missing one shows as an empty field; otherwise all fields get their defaults.
void BrelvantaSettings::loadCategories()
{
    SettingsFile settings;
    settings.beginGroup(m_categoryGroup);
    const bool stored = settings.contains(PreferenceKeys::CategoryPrefix + QLatin1Char('0'));
    for (int i = 0; i < m_categoryEdits.size(); ++i)
        m_categoryEdits.at(i)->setText(stored ? settings.value(PreferenceKeys::CategoryPrefix + QString::number(i)).toString()
                                              : DefaultCategories.at(i));
}

// Makes the group the one that later loads and saves use. If it has no names yet, the fields keep
// what they show, and the next OK stores those names in the new group.
void BrelvantaSettings::updateCategories(const QString &group)
{
    qCDebug(lcPreferences) << "Read Categories " << group;
    m_categoryGroup = group;
    SettingsFile settings;
    settings.beginGroup(group);
    if (settings.contains(PreferenceKeys::CategoryPrefix + QLatin1Char('0')))
        loadCategories();
}

// Gives the names as they stand in the fields, including edits not yet saved.
QStringList BrelvantaSettings::categories() const
{
    QStringList names;
    for (const QLineEdit *edit : m_categoryEdits)
        names << edit->text();
    return names;
}

void BrelvantaSettings::showHideCategories(bool show)
{
    qCDebug(lcPreferences) << "BrelvantaSettings::showHideCategories" << show;
}

// ---------------------------------------------------------------------------
// Showing and hiding parts

void BrelvantaSettings::setCrosshairScaleHidden(bool hide)
{
    m_crosshairRow->setHidden(hide);
}

void BrelvantaSettings::setAutoSnapVisible(bool visible)
{
    m_autoSnapRow->setVisible(visible);
}

void BrelvantaSettings::setCameraGroupsHidden(bool hide)
{
    m_focusStackGroup->setHidden(hide);
    m_passwordGroup->setHidden(hide);
}

void BrelvantaSettings::setRecordingAndCategoriesHidden(bool hide)
{
    m_recordingRow->setHidden(hide);
    m_categoriesRow->setHidden(hide);
}

QColor BrelvantaSettings::getOverlayPatternsColor() const
{
    // The dialog's colour can be ahead of the store: a colour that was chosen counts here before
    // OK has saved it.
    return m_colorDialog->currentColor();
}

// 3 minutes give 3 × 1.19 × 60 = 214.2 and the text "~214.2MB Size". The box's maximum of 10 gives
// 714, so the gigabyte form needs a longer time: 20 minutes make 1428, shown with two significant
// digits as "~1.4GB Size".
QString BrelvantaSettings::recordingSizeText(double minutes)
{
    const double megabytes = minutes * RecordingMegabytesPerSecond * 60;
    if (megabytes < 1024)
        return tr("~%1MB Size").arg(QString::number(megabytes, 'g', 6));
    return tr("~%1GB Size").arg(QString::number(megabytes / 1024, 'G', 2));
}

void BrelvantaSettings::showEvent(QShowEvent *event)
{
    qCDebug(lcPreferences) << "BrelvantaSettings::showEvent";
    QDialog::showEvent(event);
}

// ---------------------------------------------------------------------------
// Slots

void BrelvantaSettings::toggleSnapMeasurement(bool on)
{
    m_autoSnap->setChecked(on);
    // Stored before the signal goes out, so a receiver that reads the store finds the new value.
    // setChecked above does not emit clicked, so this slot is not entered again.
    SettingsFile().setValue(PreferenceKeys::SnapMeasurement, on);
    emit changeSnapMeasurement();
}

void BrelvantaSettings::titleClicked(int index)
{
    // Tab 0 is the one with a page; another index leaves the area empty.
    m_page->hide();
    if (index == 0)
        m_page->show();
}

void BrelvantaSettings::itemColorClicked()
{
    emit changeItemColor();
}

void BrelvantaSettings::chooseOverlayColor()
{
    const QColor before = m_colorDialog->currentColor();
    // A colour looked at and then cancelled is not the chosen one.
    if (Prompt::exec(*m_colorDialog) != QDialog::Accepted)
        m_colorDialog->setCurrentColor(before);
}

void BrelvantaSettings::okReleased()
{
    savePreferences();
    accept();
}

void BrelvantaSettings::cancelReleased()
{
    // Leaves the store as it is: edits waiting for OK are not written, while the settings that are
    // written at once keep their new values.
    reject();
}

void BrelvantaSettings::applyReleased()
{
    // Saves like OK but leaves the dialog open.
    savePreferences();
}

void BrelvantaSettings::toggleCategory()
{
    // isHidden asks about the box's own flag. isVisible would also be false while a parent is
    // hidden, and the toggle would then go the wrong way.
    m_categoriesBox->setVisible(m_categoriesBox->isHidden());
}

void BrelvantaSettings::changeRecordingTime(double minutes)
{
    // Runs on each change of the box, so the stored limit follows it without OK. The box has
    // already limited the value to 1 to 10 minutes.
    SettingsFile().setValue(PreferenceKeys::RecordingTimeLimit, minutes);
    m_recordingSize->setText(recordingSizeText(minutes));
}

void BrelvantaSettings::toggleSaveAFSImages(bool on)
{
    SettingsFile().setValue(PreferenceKeys::SaveFocusStackingImages, on);
    // Does nothing after a click, as the box already has this state; it matters when the slot is
    // called directly.
    m_saveFocusStackImages->setChecked(on);
}

void BrelvantaSettings::changeFSQuality(int index)
{
    SettingsFile().setValue(PreferenceKeys::FocusStackQuality, index);
}

void BrelvantaSettings::changeRulerScaling(int value)
{
    SettingsFile().setValue(PreferenceKeys::RulerValue, value);
}

// ---------------------------------------------------------------------------
// Saving

void BrelvantaSettings::savePreferences()
{
    saveTavrixPreferences();
}

// Old values are compared before they are overwritten, because the flags for applySettings come
// from that difference. Moving a setValue above its comparison would make the flag stay false.
void BrelvantaSettings::saveTavrixPreferences()
{
    qCDebug(lcPreferences) << "BrelvantaSettings::saveTavrixPreferences";
    QList<bool> changes;
    // One flag for each kind of change, addressed below by the names of the enumeration.
    for (int i = 0; i < PreferenceChangeCount; ++i)
        changes << false;

    SettingsFile settings;
    const int unit = m_metric->isChecked() ? 0 : 1;
    // A missing thickness reads as 0, which the box with its minimum of 1 cannot show, so the
    // first save reports a change. A stored 0.5 is likewise replaced by 1 and reported.
    changes[ItemThicknessChanged] = settings.value(PreferenceKeys::ItemThickness).toDouble() != m_thickness->value();
    changes[UnitTypeChanged] = settings.value(PreferenceKeys::UnitType).toInt() != unit;
    changes[IconsSortedChanged] = settings.value(PreferenceKeys::IconsSorted).toBool() != m_latestFirst->isChecked();
    changes[OverlayPatternColorChanged] =
        settings.value(PreferenceKeys::OverlayPatternColor).value<QColor>() != m_colorDialog->currentColor();

    // Keys are looked up inside this group until endGroup. The settings further down lie outside
    // it, so the loop has to be closed off before they are written.
    settings.beginGroup(m_categoryGroup);
    for (int i = 0; i < m_categoryEdits.size(); ++i) {
        const QString key = PreferenceKeys::CategoryPrefix + QString::number(i);
        const QString name = m_categoryEdits.at(i)->text();
        if (settings.value(key).toString() != name)
            changes[CategoryNamesChanged] = true;
        settings.setValue(key, name);
    }
    settings.endGroup();

    settings.setValue(PreferenceKeys::UnitType, unit);
    settings.setValue(PreferenceKeys::IconsSorted, m_latestFirst->isChecked());
    settings.setValue(PreferenceKeys::ItemThickness, m_thickness->value());
    // Stored without a flag, as is the image prefix below, so applySettings does not announce a
    // change of either.
    settings.setValue(PreferenceKeys::HideWarningMessage, m_hideMessages->isChecked());
    settings.setValue(PreferenceKeys::OverlayPatternColor, m_colorDialog->currentColor());

    // An unknown stored number means English, as at start-up.
    int language = settings.value(PreferenceKeys::Language).toInt();
    if (language < 0 || language >= m_language->count())
        language = 0;
    // An unknown stored 9 counts as 0, so if the first language is still selected no change is
    // reported, although the store now gets a proper 0.
    changes[LanguageChanged] = language != m_language->currentIndex();
    settings.setValue(PreferenceKeys::Language, m_language->currentIndex());
    changes[SnapImageFormatChanged] =
        settings.value(PreferenceKeys::SnapImageFormat).toString() != m_imageFormat->currentText();
    settings.setValue(PreferenceKeys::SnapImageFormat, m_imageFormat->currentText());
    settings.setValue(PreferenceKeys::ImagePrefix, m_imagePrefix->text());

    // setValue may keep the values in memory; sync writes them out now, so the status read next
    // tells whether that worked.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        // Nothing to apply: the program would read the old values back.
        Prompt::warning(this, windowTitle(),
                        tr("The preferences could not be saved in %1.").arg(settings.fileName())
                            + QLatin1Char('\n') + settings.failure());
        return;
    }
    // Comes after the write, so receivers can read the new values from the store. It is sent even
    // when no flag is set.
    emit applySettings(changes);
}

// ---------------------------------------------------------------------------
// Camera-controls password

void BrelvantaSettings::toggleCameraControlsPassword(bool checked)
{
    qCDebug(lcPreferences) << "BrelvantaSettings::toggleCameraControlsPassword" << checked;
    // The box is set from the lock as read back, not from the wish, so the two agree even if the
    // lock did not change.
    const auto keepLock = [this](bool on) {
        CameraControlsPassword::setLockOn(on);
        m_enablePassword->setChecked(CameraControlsPassword::lockOn());
    };
    if (CameraControlsPassword::isSet() || CameraControlsPassword::lockOn()) {
        // Switching the lock either way needs the password (the master
        // password when the stored one is missing or damaged).
        if (CameraControlsPassword::askLogin(this) == CameraControlsPassword::Login::Accepted)
            keepLock(checked);
        else
            m_enablePassword->setChecked(CameraControlsPassword::lockOn()); // the lock stays as it is
        return;
    }
    // The lock cannot be on without a password.
    keepLock(false);
    if (checked && CameraControlsPassword::askNewPassword(tr("Passwords does not match! Retry!"), this))
        keepLock(true);
}

void BrelvantaSettings::changeCameraSettingsPassword()
{
    qCDebug(lcPreferences) << "BrelvantaSettings::changeCameraSettingsPassword";
    // The present password is asked for when one is set or the lock is on. With neither, the first
    // password can be chosen straight away. The lock itself is not switched here.
    if ((CameraControlsPassword::isSet() || CameraControlsPassword::lockOn())
        && CameraControlsPassword::askLogin(this) != CameraControlsPassword::Login::Accepted)
        return;
    CameraControlsPassword::askNewPassword(tr("Passwords doesn't match!"), this);
}
