#include "widgets/BrelvantaStyle.h"

namespace BrelvantaStyle {

namespace {
QString buttonRules(const QString &size)
{
    return QStringLiteral("QPushButton:!hover{%1background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}\n"
                          " QPushButton:hover{%1 background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
                          "  QPushButton:pressed{%1 background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}\n")
        .arg(size);
}
}

// Widths are least widths: a fixed width cut every longer text.
QString messageBoxButtons()
{
    return buttonRules(QStringLiteral("min-width:70px;min-height:25px;"));
}

QString wideMessageBoxButtons()
{
    return buttonRules(QStringLiteral("min-width:90px;min-height:25px;"));
}

QString formButtons()
{
    return buttonRules(QString());
}

QString firstRunApplication()
{
    // It holds for every button of that run: a width of any kind here would
    // cut longer texts or override the forms' own least widths, so only the
    // buttons of message and button boxes (Qt's own dialogs too) get the
    // least width of the program's message boxes.
    return buttonRules(QStringLiteral("height:25px;"))
        + QStringLiteral("QDialogButtonBox QPushButton{min-width:70px;}\n"
                         "QPushButton:disabled{height:25px; background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}\n"
                         "QDialog{background:#e7e7e7;}\n"
                         "QComboBox{background:#e7e7e7;}\n");
}

QString roundedToolButtons()
{
    return QStringLiteral(
        "QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;} "
        "QToolButton:hover{ background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}  "
        "QToolButton:pressed{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;} "
        "QToolButton:checked{ background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}");
}

} // namespace BrelvantaStyle
