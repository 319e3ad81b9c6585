/*
 * Reads the counting window's texts straight from its widgets, so a test compares what is
 * displayed and not the numbers behind it.
 */
#include "CountingFormTexts.h"

#include "window/MainWindowCameraControls.h"
#include "window/MainWindowForm.h"

#include <QLabel>
#include <QLineEdit>

QStringList CountingFormTexts::counters(const MainWindowCameraControls &w)
{
    QStringList texts;
    // The order of this list is the order of the result, and the labels below follow the same one,
    // so index 2 is the same category in both.
    for (QLineEdit *edit : {w.countingForm->NormalEdit, w.countingForm->TortuousEdit, w.countingForm->EnlargedEdit,
                            w.countingForm->GiantEdit, w.countingForm->HemorrhageEdit, w.countingForm->AvascularEdit})
        texts << edit->text();
    return texts;
}

QStringList CountingFormTexts::labels(const MainWindowCameraControls &w)
{
    QStringList texts;
    for (QLabel *label : {w.countingForm->cataLabel, w.countingForm->catbLabel, w.countingForm->catcLabel,
                          w.countingForm->catdLabel, w.countingForm->cateLabel, w.countingForm->catfLabel})
        texts << label->text();
    return texts;
}
