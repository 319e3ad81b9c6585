#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The program's help topics, opened through the platform's help launcher.
// The asking window says at once that a page is being opened; a topic that
// cannot be shown is reported, with the reason, instead of failing silently.
class BrelvantaHelp
{
    Q_DECLARE_TR_FUNCTIONS(BrelvantaHelp)

public:
    static const QString helpFile;           // "ZELHelp.chm"
    static const QString generalTopic;       // the program as a whole
    static const QString magnificationTopic; // the magnifications manager

    // The notice's object name, and how long it stays at most.
    static const char *const noticeName;
    static constexpr int noticeMs = 15000;

    // Returns whether the topic went to the desktop's opener.
    static bool showTopic(QWidget *parent, const QString &helpFile, const QString &topic);
};
