/*
 * Joins a font chooser, a colour chooser and a background switch in one dialog with a shared OK
 * and Cancel. Both constructors end in build(), which creates and fills the widgets; OK reads the
 * choosers back into m_font and m_color, writes the choice to the settings and accepts. The caller
 * collects it with getFont(), and initFont() loads another font and colour into the same dialog.
 */
#include "widgets/CustomizeFont.h"

#include "platform/SettingsFile.h"
#include "widgets/BrelvantaColorDialog.h"
#include "widgets/BrelvantaFontDialog.h"
#include "widgets/WidgetsLog.h"

#include <QCheckBox>
#include <QDebug>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString backgroundKey = QStringLiteral("Font&Color/Background Visibility");

// The chooser lists installed families and styles only; a substituted name
// (a font of another platform) would otherwise select an unrelated family
// or style.
QFont installedFont(QFont font)
{
    const QFontInfo installed(font);
    font.setFamily(installed.family());
    font.setStyleName(installed.styleName());
    return font;
}

// Reading can also write: a missing key is stored as true, so later reads find it. Only a stored
// false hides the background.
bool storedBackground()
{
    SettingsFile settings;
    if (settings.contains(backgroundKey) && !settings.value(backgroundKey).toBool())
        return false;
    if (!settings.contains(backgroundKey))
        settings.setValue(backgroundKey, true);
    return true;
}
} // namespace

CustomizeFont::CustomizeFont(const QFont &font, const QColor &color)
    : m_font(font)
    , m_color(color)
{
    build(storedBackground());
}

CustomizeFont::CustomizeFont(const QFont &font, const QColor &color, bool background)
    : m_font(font)
    , m_color(color)
{
    build(background);
}

void CustomizeFont::build(bool background)
{
    setWindowFlags(Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Font and Color"));

    m_fontChooser = new BrelvantaFontDialog;
    connect(m_fontChooser, &QFontDialog::fontSelected, this, &CustomizeFont::fontSelected);
    // The font chooser's okParent and closeParent signals end the whole dialog, through the same
    // slots as the two buttons.
    connect(m_fontChooser, &BrelvantaFontDialog::okParent, this, &CustomizeFont::okReleased);
    connect(m_fontChooser, &BrelvantaFontDialog::closeParent, this, &CustomizeFont::cancelReleased);
    // Only the chooser gets the substituted font; m_font keeps the one it was given until a font
    // is selected or OK is released.
    m_fontChooser->setCurrentFont(installedFont(m_font));

    m_colorChooser = new BrelvantaColorDialog;
    m_colorChooser->setCurrentColor(m_color);

    m_backgroundCheck = new QCheckBox;
    m_backgroundCheck->setChecked(background);
    m_backgroundLabel = new QLabel(QStringLiteral("Show/Hide Background"));
    m_okButton = new QPushButton(tr("OK"));
    m_cancelButton = new QPushButton(tr("Cancel"));
    connect(m_okButton, &QPushButton::released, this, &CustomizeFont::okReleased);
    connect(m_cancelButton, &QPushButton::released, this, &CustomizeFont::cancelReleased);

    m_backgroundSpacer = new QWidget;
    m_backgroundSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_buttonSpacer = new QWidget;
    m_buttonSpacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_choosersRow = new QHBoxLayout;
    m_choosersRow->setContentsMargins(0, 0, 0, 0);
    m_choosersRow->setAlignment(Qt::AlignTop);
    m_choosersRow->addWidget(m_fontChooser);
    m_choosersRow->addWidget(m_colorChooser);

    m_backgroundRow = new QHBoxLayout;
    m_backgroundRow->setContentsMargins(0, 0, 0, 0);
    m_backgroundRow->setSpacing(6);
    m_backgroundRow->addWidget(m_backgroundCheck);
    m_backgroundRow->addWidget(m_backgroundLabel);
    m_backgroundRow->addWidget(m_backgroundSpacer);

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(0, 0, 0, 0);
    m_buttonRow->setAlignment(Qt::AlignTop);
    m_buttonRow->addWidget(m_buttonSpacer);
    m_buttonRow->addWidget(m_okButton);
    m_buttonRow->addWidget(m_cancelButton);

    m_layout = new QVBoxLayout;
    m_layout->addLayout(m_choosersRow);
    m_layout->addLayout(m_backgroundRow);
    m_layout->addLayout(m_buttonRow);
    // The widgets were made without a parent; setLayout() makes them children of the dialog, which
    // deletes them with itself.
    setLayout(m_layout);

    // Shown again by showEvent whenever the dialog opens.
    m_fontChooser->hide();
    m_colorChooser->hide();
    setGeometry(200, 200, 50, 50);
}

bool CustomizeFont::backgroundVisible() const
{
    return m_backgroundCheck->isChecked();
}

void CustomizeFont::okReleased()
{
    // Taken from the choosers, not from earlier signals: colorSelected() leaves m_color alone, so
    // a newly picked colour enters here.
    m_font = m_fontChooser->currentFont();
    m_color = m_colorChooser->currentColor();
    SettingsFile settings;
    settings.setValue(QStringLiteral("Font&Color/Font Type"), m_font);
    settings.setValue(QStringLiteral("Font&Color/Font Color"), m_color);
    settings.setValue(backgroundKey, m_backgroundCheck->isChecked());
    settings.sync();
    // A failed write is only logged: the dialog still accepts, and getFont() gives the new choice.
    if (settings.status() != QSettings::NoError)
        qCWarning(lcWidgets) << "CustomizeFont: the label font could not be stored in" << settings.fileName();
    accept();
}

void CustomizeFont::cancelReleased()
{
    reject();
}

void CustomizeFont::initFont(QFont font, QColor color)
{
    m_font = font;
    m_color = color;
    m_fontChooser->setCurrentFont(installedFont(font));
    m_colorChooser->setCurrentColor(color);
}

bool CustomizeFont::getFont(QFont &font, QColor &color, bool &background)
{
    font = m_font;
    color = m_color;
    // The font and colour are those last taken into the members, while the switch is read from the
    // check box as it stands now.
    background = m_backgroundCheck->isChecked();
    return background;
}

void CustomizeFont::fontSelected(QFont font)
{
    m_font = font;
}

void CustomizeFont::colorSelected(QColor color)
{
    qCDebug(lcWidgets) << "CustomizeFont::colorSelected" << color;
}

void CustomizeFont::showEvent(QShowEvent *event)
{
    // build() hid both choosers explicitly, and Qt does not show such children along with their
    // parent, so they must be shown here.
    m_fontChooser->show();
    m_colorChooser->show();
    QDialog::showEvent(event);
}

// As QDialog's handler is not called, Escape does not reject and Return does not press a default
// button; the dialog is left through its buttons, the font chooser's signals or the window's close
// button.
void CustomizeFont::keyPressEvent(QKeyEvent *event)
{
    // Neither Escape nor Return acts on the dialog itself.
    event->accept();
}
