/*
 * Shows a frameless progress bar in the middle of the primary screen, visible or hidden according
 * to the percentage it is given.
 */
#include "library/LoadingDialog.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

LoadingDialog::LoadingDialog()
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 300);
    m_bar->setFixedSize(300, 20);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        setGeometry(size.width() / 2 - 150, size.height() / 2 - 10, 300, 20);
    }
}

void LoadingDialog::setLoading(int percent)
{
    // The bar counts to 300, one step per pixel: 50 percent becomes 150.
    m_bar->setValue(percent * 3);
    setVisible(percent != 100);
}

int LoadingDialog::value() const
{
    // In bar steps, not percent: 120 after setLoading(40).
    return m_bar->value();
}
