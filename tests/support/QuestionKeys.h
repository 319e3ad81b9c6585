#pragma once

#include <QString>

class QMessageBox;

// The keys a user's hands give a question as it shows: "Return@120" is
// Return pressed 120 ms after the box showed; "held Space@0" is Space gone
// down before it showed (its auto-repeats reach the box, then its release).
class QuestionKeys
{
public:
    // How long after the box showed the keys come, in ms.
    static qint64 delayMs(const QString &keys);
    static void type(QMessageBox *box, const QString &keys);
};
