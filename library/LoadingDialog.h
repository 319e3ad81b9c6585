#pragma once

#include <QDialog>

class QProgressBar;

// The small progress popup shown while a report is written.
class LoadingDialog : public QDialog
{
    Q_OBJECT

public:
    LoadingDialog();

    // 100 hides the popup; any other percentage shows it.
    void setLoading(int percent);
    int value() const;

private:
    QProgressBar *m_bar;
};
