#pragma once

#include <QMessageBox>

class QCheckBox;

// A question with OK and Cancel and a "Don't show this message again" box.
// Once that box has been ticked and OK pressed, the question answers OK without showing
// itself until the preferences bring it back ("Hide Warning Message").
class BrelvantaMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit BrelvantaMessageBox(QWidget *parent = nullptr);
    ~BrelvantaMessageBox() override;

    void setTitleAndText(const QString &title, const QString &text);
    QCheckBox *dontShowAgainBox() const { return m_dontShowAgain; }

public slots:
    // The button pressed (Cancel for any other close); OK at once when asked not to ask.
    int exec() override;

private:
    QCheckBox *m_dontShowAgain;
    bool m_running = false;
    bool m_answeredOk = false;
};
