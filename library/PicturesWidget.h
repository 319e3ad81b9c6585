#pragma once

#include <QListWidget>
#include <QString>

// The browser of the current picture folder: one entry per picture or
// document, its text the file name. Thumbnails, their loader thread and the
// file commands are still a stand-in until the real browser lands.
class PicturesWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit PicturesWidget(QWidget *parent = nullptr);

    // Makes the folder (a path ending in "/") the browser's folder and lists it.
    void loadPictures(const QString &folder);
    QString folder() const { return m_folder; }
    // The next or previous picture of the list is selected and opened.
    void loadNextImage();
    void loadPreviousImage();

signals:
    void selectImage(QString path);
    void saveAsImageClicked();
    void setLoading(int percent);
    void saveVideoAs(QString name);
    void saveAudioAs(QString name);

private:
    void openEntry(QListWidgetItem *item);
    void openNeighbour(int step);

    QString m_folder;
};
