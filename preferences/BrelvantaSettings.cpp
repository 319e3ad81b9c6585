#include "preferences/BrelvantaSettings.h"

#include "platform/SettingsFile.h"

#include <QPushButton>
#include <QVBoxLayout>

BrelvantaSettings::BrelvantaSettings()
{
    setWindowTitle(tr("Preferences"));
    fontAndColorButton = new QPushButton(tr("Change Font and Color"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fontAndColorButton);
    m_categories = QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                    QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
}

void BrelvantaSettings::update()
{
    SettingsFile settings;
    const QColor stored = settings.value(QStringLiteral("Font&Color/Color of Overlay Patterns")).value<QColor>();
    if (stored.isValid())
        m_overlayColor = stored;
}

void BrelvantaSettings::updateCategories(const QString &group)
{
    SettingsFile settings;
    settings.beginGroup(group);
    if (!settings.contains(QStringLiteral("Category/0")))
        return;
    for (int i = 0; i < m_categories.size(); ++i)
        m_categories[i] = settings.value(QStringLiteral("Category/%1").arg(i), m_categories.at(i)).toString();
}

void BrelvantaSettings::setCrosshairScaleHidden(bool) {}
void BrelvantaSettings::setAutoSnapVisible(bool) {}
void BrelvantaSettings::setCameraGroupsHidden(bool) {}
void BrelvantaSettings::setRecordingAndCategoriesHidden(bool) {}

QColor BrelvantaSettings::getOverlayPatternsColor() const
{
    return m_overlayColor;
}
