#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class BrelvantaColorDialog;
class BrelvantaFontDialog;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The label font, text colour and label-background choice. OK stores the
// choice in the main settings file; Cancel stores nothing.
class CustomizeFont : public QDialog
{
    Q_OBJECT

public:
    // Takes the background switch from "Font&Color/Background Visibility"
    // (missing counts as true and is written as true).
    CustomizeFont(const QFont &font, const QColor &color);
    // Takes the background switch from the caller; reads no settings.
    CustomizeFont(const QFont &font, const QColor &color, bool background);

    bool backgroundVisible() const;

public slots:
    void okReleased();
    void cancelReleased();
    void initFont(QFont font, QColor color);
    // Fills in the accepted choice; returns the background switch.
    bool getFont(QFont &font, QColor &color, bool &background);
    void fontSelected(QFont font);
    void colorSelected(QColor color);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build(bool background);

    QFont m_font;
    QColor m_color;
    BrelvantaFontDialog *m_fontChooser = nullptr;
    BrelvantaColorDialog *m_colorChooser = nullptr;
    QCheckBox *m_backgroundCheck = nullptr;
    QLabel *m_backgroundLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QWidget *m_backgroundSpacer = nullptr;
    QWidget *m_buttonSpacer = nullptr;
    QHBoxLayout *m_choosersRow = nullptr;
    QHBoxLayout *m_backgroundRow = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    QVBoxLayout *m_layout = nullptr;
};
