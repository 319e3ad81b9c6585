#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The program's help topics, opened through the platform's help launcher.
// A topic that cannot be shown is reported instead of failing silently.
class BrelvantaHelp
{
    Q_DECLARE_TR_FUNCTIONS(BrelvantaHelp)

public:
    static const QString helpFile;           // "ZELHelp.chm"
    static const QString generalTopic;       // the program as a whole
    static const QString magnificationTopic; // the magnifications manager

    // Returns whether the topic was opened.
    static bool showTopic(QWidget *parent, const QString &helpFile, const QString &topic);
};
