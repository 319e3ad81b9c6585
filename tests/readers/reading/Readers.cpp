// The reader check's own fixture: each read by path below is reported,
// each other line is not.
void reads(const QString &path, const QString &m_picturePath)
{
    const QImage first(path);
    QPixmap second(m_picturePath);
    QImageReader third(path);
    image.load(path);
    const cv::Mat fourth = cv::imread(path.toStdString(), cv::IMREAD_COLOR);
    auto *item = new QListWidgetItem(QIcon(path), name, view);
}

void readsNothing(const QByteArray &bytes, const QString &iconPath, const QSize &size)
{
    QBuffer buffer;
    QImageReader fromBytes(&buffer);
    const QImage canvas(size, QImage::Format_RGB32);
    button->setIcon(QIcon(iconPath));
    const QPixmap logo(QStringLiteral(":/images/logo.png"));
    const QImage decoded = PictureFile::load(path, &error);
    const int count = counter.load();
}
