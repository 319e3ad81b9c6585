#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;

// The narrow panel beside the picture browser in which the user collects up
// to 40 pictures of one size and stacks them by hand. It also carries the
// controls of the automated run, which the camera layer drives.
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
    void showImagesWidgetItems();
    void setMessage(const QString &text, const QString &style);

    QStringList m_pictures;
    // Counts the list's refills: a thumbnail read for an older list is dropped.
    int m_listRound = 0;
    int m_firstRows = 0;
    int m_firstColumns = 0;
};
