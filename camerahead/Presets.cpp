/*
 * Builds a fixed-size row of five checkable preset buttons and lets an exclusive button group keep
 * at most one of them checked. The buttons are reachable both through the group and through the
 * public list, which clear() walks to uncheck them all.
 */
#include "camerahead/Presets.h"

#include "widgets/VereviduZiveziv.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace {

const QString presetButtonStyle = QStringLiteral(
    "QToolButton:!checked{background:#5097b5;color:white;border-radius:7px;border:1px solid #5097b5;}"
    "QToolButton:hover{background:#c0c0c0;color:black;border-radius:7px;border:1px solid #c0c0c0;}"
    "QToolButton:checked{background:#b3b3b3;color:black;border-radius:7px;border:1px solid #b3b3b3;}");

} // namespace

Presets::Presets(QWidget *parent)
    : QWidget(parent)
    , presetGroup(new QButtonGroup)
    , m_layout(new QHBoxLayout)
{
    // Needs one entry for each pass of the loop below, which indexes it by n - 1.
    const QStringList toolTips{tr("Preset 1"), tr("Preset 2"), tr("Preset 3"), tr("Preset 4"), tr("Preset 5")};
    QFont font(QStringLiteral("Verdana"), 10, QFont::Light);
    font.setItalic(false);
    presetGroup->setExclusive(true);
    m_layout->setSpacing(9);
    m_layout->setContentsMargins(0, 0, 0, 0);
    for (int n = 1; n <= 5; ++n) {
        auto *button = new VereviduZiveziv(this, QString(), QStringLiteral("P %1").arg(n), 45, 45, 0, 0);
        button->setObjectName(QStringLiteral("Preset%1").arg(n));
        button->setCheckable(true);
        button->setToolTip(toolTips.at(n - 1));
        button->setFont(font);
        button->setStyleSheet(presetButtonStyle);
        presetGroup->addButton(button);
        m_layout->addWidget(button);
        buttons.append(button);
    }
    m_layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Fixed));
    setLayout(m_layout);
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    setFixedHeight(65);
    setFixedWidth(270);
}

Presets::~Presets()
{
    // The group was created without a parent, so Qt does not delete it with the widget. Deleting
    // it leaves its buttons alone.
    delete presetGroup;
}

void Presets::clear()
{
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // loop and restored afterwards.
    presetGroup->setExclusive(false);
    for (VereviduZiveziv *button : qAsConst(buttons))
        button->setChecked(false);
    presetGroup->setExclusive(true);
}
