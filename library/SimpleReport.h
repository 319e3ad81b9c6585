#pragma once

#include <QDialog>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QString>

class PictureLoading;

class QAction;
class QActionGroup;
class QFrame;
class QGraphicsView;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QScrollArea;
class QTableWidget;
class QTextEdit;
class QWidget;
class ReferenceScene;
class ReportView;

// The window in which the user composes a picture report: header with logo,
// title, subtitle and company details, a details table, an optional
// reference image, the picture slots and a signature line. The concrete
// report supplies the slots and the PDF.
class SimpleReport : public QDialog
{
    Q_OBJECT

public:
    // The widgets of the report page, named as the page's layout names them.
    struct Form
    {
        QHBoxLayout *menuLayout = nullptr;
        QWidget *topWidget = nullptr;
        QGraphicsView *logoImage = nullptr;
        QFrame *titleFrame = nullptr;
        QLineEdit *titleEdit = nullptr;
        QLineEdit *subtitleEdit = nullptr;
        QTextEdit *companyEdit = nullptr;
        QFrame *line = nullptr;
        QTableWidget *detailsWidget = nullptr;
        QGraphicsView *refImage = nullptr;
        QFrame *imagesWidget = nullptr;
        QGridLayout *imagesLayout = nullptr;
        QWidget *signatureWidget = nullptr;
        QWidget *physicianWidget = nullptr;
        QLineEdit *signature = nullptr;
        // The page the report prints, in the scroll area that shows it.
        QScrollArea *scrollArea = nullptr;
        QWidget *page = nullptr;
    };

    // Template file: its own INI file, group "report".
    static const char *const templatesApplication;
    // Names become settings keys: no separators, no "." or "..".
    static bool isValidTemplateName(const QString &name);

    SimpleReport();
    ~SimpleReport() override;

    const Form &form() const { return ui; }
    QLineEdit *dateField() const { return m_date; }
    QLineEdit *idField() const { return m_id; }
    QLineEdit *nameField() const { return m_name; }
    QTextEdit *notesEditor() const { return m_notes; }
    QList<ReportView *> pictureSlots() const { return m_slots; }
    QMenu *templateMenu() const { return m_templateMenu; }
    QAction *saveAsPdfAction() const { return m_savePdf; }
    QAction *newTemplateAction() const { return m_newTemplate; }
    QAction *saveTemplateAction() const { return m_saveTemplate; }
    QAction *deleteTemplateAction() const { return m_deleteTemplate; }
    QAction *sendEmailAction() const { return m_sendEmail; }
    QString currentTemplate() const { return m_currentTemplate; }
    bool hasReferenceImage() const { return m_referencePresent; }
    // A chosen logo or reference picture is being read off the window's thread.
    bool readingPicture() const { return m_logoReading || m_referenceReading; }
    bool isMailing() const { return m_mailing; }
    // The user typed what only the report holds: an ID, a name or notes.
    bool holdsTypedText() const;
    ReferenceScene *referenceScene() const { return m_referenceScene; }
    ReferenceScene *logoScene() const { return m_logoScene; }

    void hideMenuBar(bool hide);

    // Sizes the window to the whole page, or, on a screen shorter or
    // narrower than the page, to the area given, the page scrolling.
    void fitInto(const QRect &area);

    virtual void addImages() = 0;
    // Writes the report; false (after telling the user why) when it failed.
    virtual bool createPDF(const QString &fileName) = 0;

public slots:
    void referenceImage(bool left);
    void logoImage(bool left);
    void sendEmail();
    virtual void saveReportFunc() = 0;
    void addLogo();
    void addrefImage();
    void checkTitleCharacters();
    void checkSubTitleCharacters();
    void checkIDCharacters();
    void checkNameCharacters();
    void checkCompanyCharacters();
    void newTemplateFunc();
    void saveTemplateFunc();
    void deleteTemplateFunc();
    void openTemplateFunc(QAction *action);

protected:
    // Where the window is to fit: the available area of its screen.
    virtual QRect availableArea() const;
    void showEvent(QShowEvent *event) override;

    // The logo is fitted to its box whenever the box changes size: fitted
    // before the window had its layout, it would be cut at the box's edge.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The texts that only invite input (the logo's, the subtitle's and the
    // company's of an empty template) are left off the printed page.
    void hidePlaceholders();
    void showPlaceholders();

    QList<ReportView *> m_slots;
    bool m_mailing = false;

private:
    void setupForm();
    void addMenu();
    void updateDetails();
    void setTemplate(const QString &name);
    void showStartLogoPlaceholder();
    void showLogoPlaceholder();
    void showLogo(const QPixmap &logo);
    void fitLogo();
    void showReferencePlaceholder(int pointSize, int weight);
    bool syncTemplates(class SettingsFile &settings);
    void tellTemplatesNotWritten(const QString &path, const QString &failure);
    // The template name the file holds that looks the same as name (within
    // the group "report"); empty when it holds none.
    static QString storedTemplateName(const class QSettings &settings, const QString &name);
    // A template's entry in the Open Template menu, the name as its data.
    QAction *templateAction(const QString &name);

    Form ui;
    bool m_fitted = false;
    ReferenceScene *m_referenceScene = nullptr;
    ReferenceScene *m_logoScene = nullptr;
    bool m_referencePresent = false;
    // A newer choice or the window's end cancels a read still under way.
    PictureLoading *m_logoReading = nullptr;
    PictureLoading *m_referenceReading = nullptr;
    QTextEdit *m_notes = nullptr;
    QLineEdit *m_id = nullptr;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_name = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QMenu *m_mainMenu = nullptr;
    QMenu *m_templateMenu = nullptr;
    QAction *m_savePdf = nullptr;
    QAction *m_newTemplate = nullptr;
    QAction *m_deleteTemplate = nullptr;
    QAction *m_saveTemplate = nullptr;
    QAction *m_sendEmail = nullptr;
    QAction *m_currentTemplateAction = nullptr;
    QActionGroup *m_templateGroup = nullptr;
    QString m_currentTemplate;
    bool m_templateLocked = false;
    QPixmap m_logo;
    // What hidePlaceholders took away, to be put back.
    QString m_hiddenSubtitle;
    QString m_hiddenCompany;
    QList<class QGraphicsItem *> m_hiddenLogoItems;
    QFrame::Shape m_logoFrame = QFrame::Box;
};
