#pragma once

#include <QListWidget>

// Minimal stand-in until the real class lands.
class PicturesWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit PicturesWidget(QWidget *parent = nullptr);

    void loadPictures(const QString &folder);

signals:
    void selectImage(QString path);
    void saveAsImageClicked();
    void setLoading(int percent);
    void saveVideoAs(QString name);
    void saveAudioAs(QString name);
};
