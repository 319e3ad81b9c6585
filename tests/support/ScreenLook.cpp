/*
 * Takes over the application-wide font, style and style sheet for one object's life and puts the
 * saved three back at its end.
 */
#include "ScreenLook.h"

#include "app/StartUp.h"
#include "widgets/BrelvantaStyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

ScreenLook::ScreenLook(qreal desktopPointSize, Run run)
    : m_font(QApplication::font())
    , m_style(QApplication::style()->objectName())
    , m_sheet(qApp->styleSheet())
{
    applyApplicationLook();
    // Read back after the start-up look is in force, so only the point size differs from it.
    QFont font = QApplication::font();
    font.setPointSizeF(desktopPointSize);
    QApplication::setFont(font);
    qApp->setStyleSheet(run == FirstRun ? BrelvantaStyle::firstRunApplication() : QString());
}

ScreenLook::~ScreenLook()
{
    qApp->setStyleSheet(m_sheet);
    QApplication::setStyle(QStyleFactory::create(m_style));
    QApplication::setFont(m_font);
}
