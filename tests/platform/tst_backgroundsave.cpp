#include "FullDisk.h"

#include "platform/BackgroundSave.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace {

QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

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

// Writes the bytes in pieces of an encoder's size, as a picture coder does.
BackgroundSave::Writer piecesOf(const QByteArray &bytes)
{
    return [bytes](QIODevice &out, QString *) {
        for (int at = 0; at < bytes.size(); at += 8192)
            if (out.write(bytes.constData() + at, std::min(8192, bytes.size() - at)) < 0)
                return false;
        return true;
    };
}

// A writer that writes its first piece, says so, and waits to be let go
// before it writes the rest.
struct HeldWriter
{
    QSemaphore started;
    QSemaphore go;
    std::atomic<bool> secondWriteFailed{false};

    BackgroundSave::Writer writer(const QByteArray &bytes)
    {
        return [this, bytes](QIODevice &out, QString *) {
            const int half = bytes.size() / 2;
            if (out.write(bytes.constData(), half) < 0)
                return false;
            started.release();
            go.acquire();
            if (out.write(bytes.constData() + half, bytes.size() - half) < 0) {
                secondWriteFailed = true;
                return false;
            }
            return true;
        };
    }
};

} // namespace

class TestBackgroundSave : public QObject
{
    Q_OBJECT

private slots:
    // Whatever the disk does, the file is whole or as it was, nothing else
    // is left beside it, and a failure says why and what became of the file.
    void wholeOrNothing_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("why"); // empty: saved
        QTest::addColumn<QString>("after");

        const QString full = QStringLiteral("the disk is full");
        QTest::newRow("room enough, replacing") << qint64(1 << 24) << true << QString() << QString();
        QTest::newRow("room enough, new") << qint64(1 << 24) << false << QString() << QString();
        QTest::newRow("full part-way, replacing")
            << qint64(1 << 20) << true << full << QStringLiteral("The file as it was is unchanged.");
        QTest::newRow("full part-way, new")
            << qint64(1 << 20) << false << full << QStringLiteral("No part of it was left on the disk.");
    }

    void wholeOrNothing()
    {
        QFETCH(qint64, room);
        QFETCH(bool, existing);
        QFETCH(QString, why);
        QFETCH(QString, after);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("overlay.png"));
        const QByteArray old = pattern(1500);
        if (existing)
            writeFile(path, old);
        // More than the device gathers into one write.
        const QByteArray bytes = pattern(3 << 20);
        FullDisk disk(room);
        BackgroundSave save(path, piecesOf(bytes));
        QSignalSpy finished(&save, &BackgroundSave::finished);
        QVERIFY(save.isRunning());
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!save.isRunning());

        const bool saved = finished.first().at(0).toBool();
        const QString reason = finished.first().at(1).toString();
        QCOMPARE(saved, why.isEmpty());
        QVERIFY2(reason.contains(why) && reason.endsWith(after), qPrintable(reason));
        QCOMPARE(readFile(path), saved ? bytes : existing ? old : QByteArray());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 saved || existing ? QStringList{QStringLiteral("overlay.png")} : QStringList());
    }

    // A writer that cannot make the bytes is told in its own words.
    void writerFailureIsTold()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("overlay.png"));
        BackgroundSave save(path, [](QIODevice &out, QString *reason) {
            out.write("\x89PNG", 4);
            *reason = QStringLiteral("the picture could not be coded.");
            return false;
        });
        QSignalSpy finished(&save, &BackgroundSave::finished);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(finished.first().at(1).toString(),
                 QStringLiteral("the picture could not be coded. No part of it was left on the disk."));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A stop part-way gives the save up at its next write, without a word:
    // the file keeps what it had and nothing else stays beside it. Stopped
    // by its owner's end, it is not waited for.
    void stopGivesUp_data()
    {
        QTest::addColumn<bool>("ownerGoes");
        QTest::newRow("stopped") << false;
        QTest::newRow("its owner goes") << true;
    }

    void stopGivesUp()
    {
        QFETCH(bool, ownerGoes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.pdf"));
        const QByteArray old = pattern(900);
        writeFile(path, old);
        HeldWriter held;
        auto save = std::make_unique<BackgroundSave>(path, held.writer(pattern(1 << 20)));
        QSignalSpy finished(save.get(), &BackgroundSave::finished);
        QVERIFY(held.started.tryAcquire(1, 10000));
        // The writer is still held: neither the stop nor the owner's end waits for it.
        if (ownerGoes)
            save.reset();
        else
            save->stop();
        held.go.release();
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QVERIFY(held.secondWriteFailed);
        if (!ownerGoes) {
            QTRY_COMPARE(finished.count(), 1);
            QCOMPARE(finished.first().at(0).toBool(), false);
            QCOMPARE(finished.first().at(1).toString(), QString());
        }
        QCOMPARE(readFile(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("print.pdf")});
    }
};

QTEST_MAIN(TestBackgroundSave)
#include "tst_backgroundsave.moc"
