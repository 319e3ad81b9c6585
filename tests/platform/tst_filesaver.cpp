#include "FullDisk.h"

#include "platform/FileSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

// A small tmpfs of its own, when the test may mount one (as root in CI).
class SmallDisk
{
public:
    explicit SmallDisk(const QString &path)
        : m_path(path)
    {
        if (::geteuid() != 0)
            return;
        m_mounted = QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", path}) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    bool isMounted() const { return m_mounted; }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

class TestFileSaver : public QObject
{
    Q_OBJECT

private slots:
    // Whatever fails, and wherever in the write: the file as it was stays,
    // nothing else is left beside it, and the reason names the cause and
    // what became of the file.
    void wholeOrNothing_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("failSync");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("why");  // empty: saved
        QTest::addColumn<QString>("after");

        const QString full = QStringLiteral("the disk is full");
        const QString kept = QStringLiteral("The file as it was is unchanged.");
        const QString none = QStringLiteral("No part of it was left on the disk.");
        QTest::newRow("room enough, replacing") << qint64(1 << 20) << false << true << false << QString() << QString();
        QTest::newRow("room enough, new") << qint64(1 << 20) << false << false << false << QString() << QString();
        QTest::newRow("full part-way, replacing") << qint64(4096) << false << true << false << full << kept;
        QTest::newRow("full part-way, new") << qint64(4096) << false << false << false << full << none;
        QTest::newRow("no room at all") << qint64(0) << false << true << false << full << kept;
        QTest::newRow("short of the last byte") << qint64(6909) << false << true << false << full << kept;
        QTest::newRow("the sync fails") << qint64(1 << 20) << true << true << false
                                        << QStringLiteral("could not be read or written") << kept;
        QTest::newRow("read-only file") << qint64(1 << 20) << false << true << true << QStringLiteral("read-only")
                                        << kept;
    }

    void wholeOrNothing()
    {
        QFETCH(qint64, room);
        QFETCH(bool, failSync);
        QFETCH(bool, existing);
        QFETCH(bool, readOnly);
        QFETCH(QString, why);
        QFETCH(QString, after);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        const QByteArray old = pattern(3000);
        if (existing)
            writeFile(path, old);
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray data = pattern(6910);

        QString reason;
        bool saved = false;
        {
            FullDisk disk(room, failSync);
            saved = FileSaver::save(path, data, &reason);
        }
        QCOMPARE(saved, why.isEmpty());
        if (saved) {
            QCOMPARE(readFile(path), data);
            QVERIFY(reason.isEmpty());
        } else {
            QVERIFY2(reason.contains(why), qPrintable(reason));
            QVERIFY2(reason.endsWith(after), qPrintable(reason));
            QCOMPARE(QFileInfo::exists(path), existing);
            if (existing)
                QCOMPARE(readFile(path), old);
        }
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(left, (saved || existing) ? QStringList{QStringLiteral("picture.png")} : QStringList());
    }

    // A replaced file keeps who may read and write it.
    void replacingKeepsThePermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shared.csv"));
        writeFile(path, "old");
        const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                          | QFile::ReadOther | QFile::ReadUser | QFile::WriteUser;
        QVERIFY(QFile::setPermissions(path, shared));
        QString reason;
        QVERIFY2(FileSaver::save(path, "new", &reason), qPrintable(reason));
        QCOMPARE(QFileInfo(path).permissions(), shared);

        // The same for a file a library built by its path.
        const QString built = dir.filePath(QStringLiteral(".shared.csv.built"));
        writeFile(built, "newer");
        QVERIFY(QFile::setPermissions(built, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY2(FileSaver::commitBuilt(built, path, &reason), qPrintable(reason));
        QCOMPARE(readFile(path), QByteArray("newer"));
        QCOMPARE(QFileInfo(path).permissions(), shared);
        QVERIFY(!QFileInfo::exists(built));
    }

    // A library's file whose sync fails is removed and the old file kept.
    void aBuiltFileThatCannotBeKeptGoes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("drawing.dxf"));
        writeFile(path, "old drawing");
        const QString built = dir.filePath(QStringLiteral("drawing.dxf.x1"));
        writeFile(built, "new drawing");
        QString reason;
        {
            FullDisk disk(1 << 20, true);
            QVERIFY(!FileSaver::commitBuilt(built, path, &reason));
        }
        QVERIFY2(reason.endsWith(QStringLiteral("The file as it was is unchanged.")), qPrintable(reason));
        QCOMPARE(readFile(path), QByteArray("old drawing"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("drawing.dxf")});
    }

    // On a real filesystem that fills: Qt's save file alone renames the part
    // that fitted over the old file and calls it saved; the saver does not.
    void aRealFullDisk()
    {
        QTemporaryDir dir;
        SmallDisk disk(dir.path());
        if (!disk.isMounted())
            QSKIP("mounting a small tmpfs needs root");
        const QString path = dir.filePath(QStringLiteral("picture.png"));
        const QByteArray old = pattern(3000);
        writeFile(path, old);
        writeFile(dir.filePath(QStringLiteral("filler")), QByteArray(56 * 1024, 'f')); // 4 KB left

        QString reason;
        QVERIFY(!FileSaver::save(path, pattern(6910), &reason));
        QVERIFY2(reason.contains(QStringLiteral("the disk is full")), qPrintable(reason));
        QCOMPARE(readFile(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("filler"), QStringLiteral("picture.png")}));
        QVERIFY(FileSaver::save(path, pattern(4000), &reason));
        QCOMPARE(readFile(path), pattern(4000));
    }
};

QTEST_GUILESS_MAIN(TestFileSaver)
#include "tst_filesaver.moc"
