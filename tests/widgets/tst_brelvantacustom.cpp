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
        QCOMPARE(BrelvantaCustom::readSetting("G", "list"), QString());
    }

    void lastUsedFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing key") << QString() << false << QStringLiteral("/home");
        QTest::newRow("deleted folder") << QStringLiteral("gone") << false << QStringLiteral("/home");
        QTest::newRow("existing folder") << QStringLiteral("pictures") << true << QStringLiteral("pictures");
    }

    void lastUsedFolder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, exists);
        QFETCH(QString, expected);
        TestEnvironment env;
        const QString abs = env.root() + "/" + stored;
        if (exists)
            QVERIFY(QDir().mkpath(abs));
        if (!stored.isEmpty())
            BrelvantaCustom::setLastUsedFolder(abs);
        const QString want = expected.startsWith('/') ? expected : env.root() + "/" + expected;
        QCOMPARE(BrelvantaCustom::lastUsedFolder(), want);
        SettingsFile s;
        QCOMPARE(s.value("Last Used Location").toString(), want);
    }

    void languageList()
    {
        const QStringList list = BrelvantaCustom::languageList();
        QCOMPARE(list.size(), 7);
        QCOMPARE(list.first(), QStringLiteral("English"));
        QCOMPARE(list.at(4), QString::fromUtf8("中文（简体)"));
        QCOMPARE(list.at(5), QString::fromUtf8("ру́сский"));
    }

    void sideFileNames()
    {
        const auto own = BrelvantaCustom::sideFileNames("/p/a.b/pic.one.png");
        QCOMPARE(own.first, QStringLiteral("/p/a.b/pic.one.txt"));
        QCOMPARE(own.second, QStringLiteral("/p/a.b/pic.one.png"));
        const auto tif = BrelvantaCustom::tifSideFileNames("/p/a.b/pic");
        QCOMPARE(tif.first, QStringLiteral("/p/a.b/pic.txt"));
        QCOMPARE(tif.second, QStringLiteral("/p/a.b/pic.tif"));
    }
};

QTEST_MAIN(TestBrelvantaCustom)
#include "tst_brelvantacustom.moc"
