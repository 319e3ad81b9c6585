/*
 * Builds a small panel for one adjustable number: its name, the current value, a reset button and
 * a slider, laid out in a two-row grid. The constructor does all the work and makes no
 * connections, so the owner takes the slider, label and button through the accessors and wires the
 * value text and the reset itself.
 */
#include "compare/OverlaySliderBox.h"

#include "compare/CompareToolButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace {

QFont panelFont()
{
    return QFont(QStringLiteral("Verdana"), 10, 25);
}

} // namespace

OverlaySliderBox::OverlaySliderBox(const QString &name, const QString &resetToolTip, int minimum, int maximum,
                                   int start, QWidget *parent)
    : QGroupBox(parent), m_slider(new QSlider(Qt::Horizontal)), m_value(new QLabel(QString::number(start)))
{
    setStyleSheet(QStringLiteral(
        "QGroupBox{background:#e7e7e7; border:1px solid #fafafa; border-radius:5px; margin-top:1ex;}"));
    auto *grid = new QGridLayout(this);
    auto *nameLabel = new QLabel(name);
    nameLabel->setFont(panelFont());
    m_value->setFont(panelFont());
    auto *reset = new CompareToolButton(this, QStringLiteral(":/Tavrix/images/transparent icons/Home.png"),
                                        QString(), false, resetToolTip);
    reset->setFixedSize(25, 25);
    reset->setIconSize(QSize(25, 25));
    m_reset = reset;
    // The three share one cell and are kept apart by alignment alone, so the value stays centred
    // whatever the width of the name.
    grid->addWidget(nameLabel, 0, 0, Qt::AlignLeft);
    grid->addWidget(m_value, 0, 0, Qt::AlignCenter);
    grid->addWidget(m_reset, 0, 0, Qt::AlignRight);
    m_slider->setFixedHeight(35);
    m_slider->setStyleSheet(sliderStyle());
    // The range comes before the value, because a slider clamps to its current range, 0 to 99 by
    // default: a start of 100 set first would end as 99.
    m_slider->setRange(minimum, maximum);
    m_slider->setValue(start);
    grid->addWidget(m_slider, 1, 0);
}

QString OverlaySliderBox::sliderStyle()
{
    // The negative margin lets the handle stand out of the groove on both sides: 15 + 5 + 15 = 35,
    // the handle's height.
    return QStringLiteral("QSlider::groove:horizontal{border:none; height:5px;}"
                          "QSlider::sub-page:horizontal{background:white;}"
                          "QSlider::add-page:horizontal{background:black;}"
                          "QSlider::handle:horizontal{background:#5097b5; width:10px; height:35px;"
                          " border:2px solid #fafafa; border-radius:0px; margin:-15px 0;}");
}
