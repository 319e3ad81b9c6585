#pragma once

#include <QString>

#include <functional>

// Opens a topic of the program's help. The help is addressed as
// "<help file path>::/<topic>"; on this platform the topics are HTML pages
// in the "help" folder beside the executable, opened by the desktop.
class HelpLauncher
{
public:
    enum class Result { Opened, NotInstalled, OpenFailed };

    // Receives every request; tests install one that records the references.
    class Viewer
    {
    public:
        virtual ~Viewer();
        virtual Result show(const QString &reference, const QString &topic) = 0;
    };

    // "<program folder>/<helpFile>::/<topic>".
    static QString reference(const QString &helpFile, const QString &topic);
    // Where the topic's page lies: "<program folder>/help/<topic>".
    static QString topicPage(const QString &topic);

    static Result showTopic(const QString &helpFile, const QString &topic);

    // nullptr restores the desktop viewer.
    static void setViewer(Viewer *viewer);

    // Told how the desktop viewer's opener ended, which is known only after
    // showTopic has returned (without a browser, seconds later): failure is
    // empty when a program took the page, else the reason none could.
    static void setOutcomeNotice(std::function<void(const QString &page, const QString &failure)> notice);
};
