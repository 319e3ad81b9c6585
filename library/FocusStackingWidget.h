#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class PictureLoading;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

// The narrow panel beside the picture browser in which the user collects up
// to 40 pictures of one size and stacks them by hand. It also carries the
// controls of the automated run, which the camera layer drives. Every
// picture is read beside the window: a chosen picture is listed once it has
// been read and checked, one at a time in the order chosen, and a manual run
// reads and stacks its pictures on the pool while the window goes on.
class FocusStackingWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaximumPictures = 40;

    explicit FocusStackingWidget(QWidget *parent = nullptr);
    ~FocusStackingWidget() override;

    // The browser calls it by name when it deletes a picture.
    Q_INVOKABLE void removeFile(const QString &path);
    QStringList pictures() const { return m_pictures; }
    // A chosen picture is still being read and checked.
    bool checkingPictures() const { return m_checking != nullptr; }
    // A manual run is under way.
    bool stacking() const { return m_run != nullptr; }

    QLabel *messageLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    QPushButton *enhanceButton = nullptr;
    QPushButton *autoButton = nullptr;
    QPushButton *manualButton = nullptr;
    QListWidget *pictureView = nullptr;
    QPushButton *clearButton = nullptr;
    QPushButton *folderButton = nullptr;
    QPushButton *helpButton = nullptr;

public slots:
    // A picture from the browser: its folder (ending in a separator) and name.
    void addImage(const QString &folder, const QString &fileName);
    void clearImageWidget();
    void removeSelectedItem(const QPoint &point);
    void showImage(QListWidgetItem *item);
    void processFocusStacking();
    void selectImages();
    void brelvantaHelpClicked();
    // Auto drives the camera head; without one the panel says so once and
    // stacking by hand stays.
    void setCameraHeadFound(bool found);

signals:
    void checkPlay();
    void automateFocus();
    // A picture of its own: a receiver may keep it.
    void focusStackedImage(QImage &picture);
    void showFocusImage(QString path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A picture waiting to be read and checked; one of the folder button's
    // choice is refused without a message when it does not fit.
    struct Check
    {
        QString path;
        bool fromFolder = false;
    };
    struct Run;

    void showImagesWidgetItems();
    void setMessage(const QString &text, const QString &style);
    bool isWaiting(const QString &path) const;
    void checkNext();
    void pictureChecked(const QSize &size);
    void admit(const Check &check, const QImage &icon, const QSize &size, const QString &reason);
    void endFolderChoice();
    void dropChecks(bool folderOnly);
    void stackingEnded(const QImage &picture);
    void setRunning(bool running);

    QStringList m_pictures;
    // Each listed picture's icon, made by the read that checked it.
    QHash<QString, QImage> m_icons;
    QList<Check> m_toCheck;
    Check m_current;
    PictureLoading *m_checking = nullptr;
    // The folder button's choice is being checked: once its last picture is,
    // the cut to 40 is told and its folder kept.
    bool m_folderChoice = false;
    bool m_folderCut = false;
    std::shared_ptr<Run> m_run;
    bool m_autoEnabled = false;
    int m_firstRows = 0;
    int m_firstColumns = 0;
};
