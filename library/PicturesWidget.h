#pragma once

#include "library/FilePaste.h"
#include "platform/BackgroundJobs.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class BrelvantaCopyHelper;
class BrelvantaPicturesLoader;
class QProgressDialog;
class ImageCommentsWidget;
class QAction;
class QMenu;
class QMimeData;

// The thumbnail list of the current picture folder: pictures newest first,
// then documents, videos and audio notes. A click opens a file in the main
// window; the context menu copies, moves, renames, deletes, comments and
// mails files. Thumbnails come from a background thread and appear as they
// are read.
class PicturesWidget : public QListWidget
{
    Q_OBJECT

public:
    // listingOrder: the order in which thumbnails are read (false: newest first).
    explicit PicturesWidget(bool listingOrder = false, QWidget *parent = nullptr);
    ~PicturesWidget() override;

    // Makes the folder (a path ending in "/") the browser's folder and reads it.
    void loadPictures(const QString &folder);
    QString folder() const { return m_folder; }
    // Forgets the thumbnail of a file that has just been written again.
    void removeThumbnail(const QString &path);
    // The next or previous picture of the list is made current and opened.
    void loadNextImage();
    void loadPreviousImage();

    // Manual focus stacking: while on, every opened picture joins its window.
    void startFocusStacking();
    void stopFocusStacking();
    void addFocusStackingImage(const QString &folder, const QString &name);
    bool focusStackingActive() const { return m_focusStacking; }
    // The focus-stacking window while manual focus stacking is on.
    QPointer<QWidget> focusStackingWidget;
    // Makes the focus-stacking window; set by the window's own code.
    static void setFocusStackingWindowMaker(std::function<QWidget *()> maker);

    // Injected in tests: when a file was made, and how a file is opened in the desktop's application.
    void setCreationTimeSource(std::function<QDateTime(const QString &path)> source);
    void setDesktopOpener(std::function<bool(const QString &path)> opener);

    BrelvantaPicturesLoader *loader() const { return m_loader; }
    ImageCommentsWidget *commentsEditor() const;
    bool pasteAvailable() const { return m_pasteAvailable; }
    QStringList clipboardFiles() const { return m_clipboard; }
    // Files dragged out of the browser: their paths, in a format of the browser's own.
    static constexpr const char *draggedFilesFormat = "application/x-brelvanta-browser-files";
    static QStringList draggedFiles(const QMimeData *data);
    // Copies (or moves) the files into the folder as a paste does, the clipboard untouched.
    void pasteInto(const QString &folder, const QStringList &paths, bool move);
    // A paste is running on its thread; pasteRunning() tells what it copies.
    bool pasteRunning() const { return m_pasteHelper != nullptr; }
    QString pasteDescription() const;
    // Stops a running paste and waits for it, without a message; what it was copying is not kept.
    void cancelPaste();
    // A picture's Save A Copy runs beside the window; what it copies, for the close question.
    bool pictureCopyRunning() const { return m_pictureCopy != nullptr; }
    QString pictureCopyDescription() const { return m_pictureCopyDescription; }
    // Stops it without a message and without waiting: nothing of the file being copied takes its name.
    void cancelPictureCopy();
    // The folder could not be listed.
    bool folderUnreadable() const { return !m_folderMessage.isEmpty(); }

    // A user-typed file name that cannot name a file in the folder.
    static bool isRefusedName(const QString &name);
    // The name a pasted copy of name takes in a folder holding the names that exist.
    static QString pasteName(const QString &name, int attempt);

    virtual void loadThumbnails(const QMap<QString, QImage> &thumbnails);
    // commentable: the picture keeps a comment among its own keys (JPEG, PNG).
    virtual void fillContextMenu(QMenu &menu, bool renamable, bool commentable);
    virtual void openTXTFile(const QString &path);
    virtual void deleteSelectedFiles();

signals:
    void resultFocusStackedImage(QImage &image);
    void setLoading(int percent);
    void deleteFile(QString name);
    void renameFile(QString oldName, QString newName);
    void selectImage(QString path);
    // "Save A Copy" of a video or an audio note; a picture's copy is made here.
    void saveVideoAs(QString name);
    void saveAudioAs(QString name);
    // The running paste ended, before its account is shown.
    void pasteEnded();
    // The running Save A Copy of a picture ended, before its message is shown.
    void pictureCopyEnded();

public slots:
    void sendEmail();
    void showThumbnails();
    void thumbnailChanged(QListWidgetItem *item);
    void openPicture();
    void saveCopy();
    void openTextFile();
    void deletePicture();
    void copyPicture();
    void cutPicture();
    void pastePicture();
    void renamePicture();
    void changeImageTextInfo(QString path, QString text);
    void showCommentsEditor(const QString &path, const QString &text);
    void changeIcon(QListWidgetItem *item);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QMimeData *mimeData(const QList<QListWidgetItem *> items) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildActions();
    void showListing();
    void showReadyThumbnails();
    void markUnreadable();
    void showUnlistedNote(int unlisted, int unlistedFolders);
    void openNeighbour(int step);
    void rightClickIcon(QListWidgetItem *item, const QPoint &globalPosition);
    void saveCopyFiles(bool cut);
    void savePictureCopy(const QString &name);
    void pasteFiles();
    // False when nothing was left to paste.
    bool startPaste(const QStringList &paths, const QString &folder, bool move, bool fromClipboard);
    void pasteFinished(const FilePaste::Report &report);
    void deleteFiles(const QStringList &names);
    // For each picture at paths (of one folder), the side file that goes
    // with it when they all go: none when another picture that stays reads
    // it as well; *staying gets why those stay.
    QStringList sideFilesGoing(const QStringList &paths, QStringList *staying) const;
    QStringList selectedNames() const;

    QString m_folder;
    bool m_listingOrder;
    BrelvantaPicturesLoader *m_loader;
    QHash<QString, QListWidgetItem *> m_items;
    QString m_folderMessage;
    // Below the icons: how many files the listing could not name.
    class QLabel *m_unlistedNote = nullptr;
    // The folder whose listing the items show (the folder asked for may be on its way).
    QString m_shownFolder;
    bool m_listingShown = false;

    QAction *m_openAction = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_cutAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_emailAction = nullptr;
    QAction *m_commentsAction = nullptr;
    QAction *m_renameAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_saveCopyAction = nullptr;

    QString m_nameBeforeRenaming;
    QListWidgetItem *m_renaming = nullptr;
    bool m_pasteAvailable = false;
    bool m_cutMode = false;
    QStringList m_clipboard;
    BrelvantaCopyHelper *m_pasteHelper = nullptr;
    QProgressDialog *m_pasteProgress = nullptr;
    // The running Save A Copy: the watcher of its job, its stop and what it copies.
    QObject *m_pictureCopy = nullptr;
    BackgroundJobs::Stop m_pictureCopyStop;
    QString m_pictureCopyDescription;
    FilePaste m_paste;
    bool m_pasteFromClipboard = false;
    QListWidgetItem *m_lastOpened = nullptr;
    QPointer<ImageCommentsWidget> m_commentsEditor;
    bool m_focusStacking = false;

    std::function<QDateTime(const QString &)> m_creationTime;
    std::function<bool(const QString &)> m_openWithDesktop;
};
