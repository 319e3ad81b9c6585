/*
 * Exercises the BrelvantaCustom helpers that read and write settings, choose a starting folder,
 * list languages and derive side file names. Each test that touches settings or folders builds its
 * own TestEnvironment first, then goes through the helpers, through SettingsFile objects, or both,
 * expecting one shared store behind them. The folder test runs once per row of its data slot; the
 * last two tests need no environment.
 */
#include "TestEnvironment.h"

#include "platform/SettingsFile.h"
#include "widgets/BrelvantaCustom.h"

#include <QDir>
#include <QTest>

class TestBrelvantaCustom : public QObject
{
    Q_OBJECT

private slots:
    void readWriteExists()
    {
        TestEnvironment env;
        QVERIFY(!BrelvantaCustom::brelvantaSettingExists("Group", "Key"));
        QCOMPARE(BrelvantaCustom::readSetting("Group", "Key"), QString());
        BrelvantaCustom::writeSetting("Group", "Key with spaces", "value");
        QVERIFY(BrelvantaCustom::brelvantaSettingExists("Group", "Key with spaces"));
        QCOMPARE(BrelvantaCustom::readSetting("Group", "Key with spaces"), QStringLiteral("value"));
        // The write must have reached the disk by the time writeSetting returns, not just be
        // readable back.
        QVERIFY(QFile::exists(env.settingsPath()));
    }

    void seesWritesOfOtherSettingsObjects()
    {
        // No cache: a value written elsewhere is seen at once.
        TestEnvironment env;
        { SettingsFile s; s.setValue("Device/Device Name", "Scope A"); }
        QCOMPARE(BrelvantaCustom::readSetting("Device", "Device Name"), QStringLiteral("Scope A"));
        { SettingsFile s; s.setValue("Device/Device Name", "Scope B"); }
        QCOMPARE(BrelvantaCustom::readSetting("Device", "Device Name"), QStringLiteral("Scope B"));
    }

    void readNonStringValue()
    {
        TestEnvironment env;
        { SettingsFile s; s.setValue("G/list", QVariantList{1, 2}); s.setValue("G/number", 42); }
        QCOMPARE(BrelvantaCustom::readSetting("G", "number"), QStringLiteral("42"));
        // A list has no single string form, so it reads as an empty string, the same result as for
        // a missing key.
        QCOMPARE(BrelvantaCustom::readSetting("G", "list"), QString());
    }

    void lastUsedFolder_data()
    {
        // Paths in the rows are relative to the environment's root, which is known only once the
        // test body has built it.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<bool>("picturesFolder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing key") << QString() << false << QString() << true << QStringLiteral("home/Pictures");
        QTest::newRow("deleted folder") << QStringLiteral("gone") << false << QString() << true
                                        << QStringLiteral("home/Pictures");
        QTest::newRow("existing folder") << QStringLiteral("pictures") << true << QString() << true
                                         << QStringLiteral("pictures");
        QTest::newRow("no pictures folder") << QString() << false << QString() << false << QStringLiteral("home");
        QTest::newRow("caller's folder") << QStringLiteral("gone") << false << QStringLiteral("home/Documents")
                                         << true << QStringLiteral("home/Documents");
        // The folder "gone" is never created and the pictures folder is removed, so only the home
        // folder is left.
        QTest::newRow("caller's folder gone") << QString() << false << QStringLiteral("gone") << false
                                              << QStringLiteral("home");
        QTest::newRow("stored before the caller's") << QStringLiteral("pictures") << true
                                                    << QStringLiteral("home/Documents") << true
                                                    << QStringLiteral("pictures");
    }

    // Never "/home", which holds other users' homes: the folder last used,
    // else the caller's, else the pictures folder, else the home folder.
    void lastUsedFolder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, exists);
        QFETCH(QString, fallback);
        QFETCH(bool, picturesFolder);
        QFETCH(QString, expected);
        TestEnvironment env;
        const QString abs = env.root() + "/" + stored;
        if (exists)
            QVERIFY(QDir().mkpath(abs));
        // An empty name must leave the key unset: abs would be the root itself, which exists and
        // would be returned as the last used folder.
        if (!stored.isEmpty())
            BrelvantaCustom::setLastUsedFolder(abs);
        if (!picturesFolder)
            QVERIFY(QDir(env.home() + "/Pictures").removeRecursively());
        // Kept empty for the same reason: joined to the root, it would name an existing folder.
        const QString from = fallback.isEmpty() ? QString() : env.root() + "/" + fallback;
        const QString want = env.root() + "/" + expected;
        QCOMPARE(BrelvantaCustom::lastUsedFolder(from), want);
        // The lookup also stores its result: in the "deleted folder" row the recorded "gone" is
        // replaced by home/Pictures.
        SettingsFile s;
        QCOMPARE(s.value("Last Used Location").toString(), want);
    }

    void languageList()
    {
        const QStringList list = BrelvantaCustom::languageList();
        QCOMPARE(list.size(), 7);
        QCOMPARE(list.first(), QStringLiteral("English"));
        // Compared character for character, including the full-width opening and plain closing
        // bracket; the next entry carries a combining accent.
        QCOMPARE(list.at(4), QString::fromUtf8("中文（简体)"));
        QCOMPARE(list.at(5), QString::fromUtf8("ру́сский"));
    }

    void sideFileNames()
    {
        // Only the last suffix is replaced, so "pic.one" survives.
        const auto own = BrelvantaCustom::sideFileNames("/p/a.b/pic.one.png");
        QCOMPARE(own.first, QStringLiteral("/p/a.b/pic.one.txt"));
        QCOMPARE(own.second, QStringLiteral("/p/a.b/pic.one.png"));
        // Without a suffix, the dot in the folder "a.b" must not be taken for one.
        const auto tif = BrelvantaCustom::tifSideFileNames("/p/a.b/pic");
        QCOMPARE(tif.first, QStringLiteral("/p/a.b/pic.txt"));
        QCOMPARE(tif.second, QStringLiteral("/p/a.b/pic.tif"));
    }
};

QTEST_MAIN(TestBrelvantaCustom)
#include "tst_brelvantacustom.moc"
