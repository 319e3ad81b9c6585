/*
 * Builds a dock's optional custom title bar and tears it down on close. The export button's click
 * leaves as the exportMeasurements signal, so the dock does no exporting itself. The constructor
 * fills the public pointers only when a title bar is asked for, and the first close nulls them
 * again, so they need a check before use.
 */
#include "scene/BrelvantaDockWidget.h"

#include "scene/SceneLog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

BrelvantaDockWidget::BrelvantaDockWidget(QWidget *parent, bool withTitleBar)
    : QDockWidget(parent, Qt::WindowFlags())
    , hasTitleBar(withTitleBar)
{
    setStyleSheet(QStringLiteral("background-color:#e7e7e7;QDockWidget::close-button, QDockWidget::float-button { "
                                 "border: 1px solid transparent; background: darkgray; padding: 0px;}"));
    // Without a title bar the four pointers stay null and Qt draws its own bar.
    if (!withTitleBar)
        return;
    titleWidget = new QWidget(this);
    titleWidget->setStyleSheet(QStringLiteral("background-color:#e7e7e7;"));
    exportButton = new QToolButton(this);
    exportButton->setToolTip(tr("Export As Excel/CSV"));
    exportButton->setStyleSheet(QStringLiteral(
        "QToolButton:!hover{background:#5097b5;color:white; border-radius:5px;border:1px solid #5097b5;} "
        "QToolButton:hover{ background:#c0c0c0;color:black; border-radius:5px;border:1px solid #c0c0c0;}  "
        "QToolButton:pressed{ background:#b3b3b3;color:black; border-radius:5px;border:1px solid #b3b3b3;}"));
    exportButton->setFixedSize(45, 45);
    exportButton->setIcon(QIcon(QStringLiteral(":/Tavrix/images/transparent icons/export.png")));
    // 37 in a 45-pixel button leaves 4 pixels on each side.
    exportButton->setIconSize(QSize(37, 37));
    titleLabel = new QLabel(this);
    titleLabel->setText(QStringLiteral("Measurement Table"));
    titleLabel->setFont(QFont(QStringLiteral("Verdana"), 11));
    titleLayout = new QHBoxLayout;
    titleLayout->setContentsMargins(2, 5, 3, 5);
    titleLayout->addWidget(titleLabel);
    titleLayout->addWidget(exportButton);
    // The layout had no parent until here; now the title widget owns it and becomes the parent of
    // the label and button.
    titleWidget->setLayout(titleLayout);
    setTitleBarWidget(titleWidget);
    connect(exportButton, &QToolButton::clicked, this, &BrelvantaDockWidget::exportMeasurements);
}

BrelvantaDockWidget::~BrelvantaDockWidget() = default;

void BrelvantaDockWidget::closeEvent(QCloseEvent *event)
{
    qCDebug(lcScene) << "BrelvantaDockWidget::closeEvent";
    // hasTitleBar stays true after a close, so the pointer test is what makes a second close skip
    // the deletes.
    if (hasTitleBar && titleWidget) {
        // A dock shown again has the default title bar.
        setTitleBarWidget(nullptr);
        delete exportButton;
        delete titleLabel;
        // Deleted last: the label and button, its children, have already taken themselves off it,
        // so neither is deleted twice.
        delete titleWidget; // its layout goes with it
        exportButton = nullptr;
        titleLabel = nullptr;
        titleLayout = nullptr;
        titleWidget = nullptr;
    }
    QDockWidget::closeEvent(event);
    // Sent after the base class has handled the event, with or without a title bar.
    emit closing();
}
