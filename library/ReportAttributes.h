#pragma once

#include "library/SimpleReport.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class LoadingDialog;
class QTextCursor;
class QTextDocument;

// The concrete report: sixteen picture slots filled by the pictures the user
// opens, and the PDF: the report page, then one page (or more, for a long
// table or comment) per picture with its measurement table and comments.
class ReportAttributes : public SimpleReport
{
    Q_OBJECT

public:
    ReportAttributes();
    ~ReportAttributes() override;

    void addImages() override;
    bool createPDF(const QString &fileName) override;

    // Line n of an info text, as the picture page's heading takes it.
    static QString getInfo(const QString &text, int n);
    // The measurement rows (tool, parameter, value, unit) of an info text;
    // hasTable is false when the text carries no table at all.
    static QList<QStringList> tableRows(const QString &text, bool *hasTable = nullptr);
    // A unit whose "µ" or "²" was lost to a replacement character.
    static QString repairUnit(QString unit);
    // The picture page's content, every text inserted as plain text. With
    // unitsPerPoint (document units in a printed point) the texts keep their
    // point sizes on paper whatever the document's units; without it they
    // are sized for the screen.
    static void addPicture(const QPixmap &picture, const QString &heading, QTextCursor &cursor,
                           double unitsPerPoint = 0);
    static void addTable(const QString &text, QTextCursor &cursor, double unitsPerPoint = 0);
    static void addComments(const QString &text, QTextCursor &cursor, double unitsPerPoint = 0);

    // Where Save As PDF proposes to write: the folder of the pictures.
    void setPictureFolder(const QString &folder) { m_pictureFolder = folder; }

    // How the written PDF is opened; the desktop's viewer by default.
    void setDesktopOpener(std::function<bool(const QString &path)> opener);
    LoadingDialog *loadingDialog() const { return m_loading; }

public slots:
    void saveReportFunc() override;
    void addReportImages(const QPixmap &picture, const QString &fileName, const QString &infoText);

protected:
    virtual bool isTwoPages();
    virtual void prepareforPrint();
    virtual void restoreAfterPrint();

private:
    LoadingDialog *m_loading = nullptr;
    int m_titleFontSize = 18;
    int m_notesHeight = 0;
    QString m_pictureFolder;
    std::function<bool(const QString &)> m_openWithDesktop;
};
