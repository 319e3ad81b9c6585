#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// Loads the program's translations from its own folder and Qt's from Qt's
// translations folder, never from the working folder.
class TranslatorLoader
{
public:
    // $BRELVANTA_TRANSLATIONS_DIR when set, else "<program folder>/translations".
    static QString programTranslationsFolder();
    static QString qtTranslationsFolder();

    // Loads "<appName>" from the program's folder and "<qtName>" from Qt's,
    // installs both on the application (a file that is missing leaves the
    // interface as it was) and returns the two translators.
    static QList<QTranslator *> install(const QString &appName, const QString &qtName);
};
