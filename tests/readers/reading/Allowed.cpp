// Named in the allow-list of the check's own run: not reported.
QImage read(const QString &path)
{
    return QImage(path);
}
