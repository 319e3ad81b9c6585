/*
 * Tests how passwords are hashed, recognised and compared. A stored value has four fields
 * separated by dollar signs: scheme, iteration count, salt and digest, the last two in base64. The
 * iteration count set through PasswordHash is shared by all tests here: initTestCase lowers it for
 * the whole run, and a test that changes it again has to restore it.
 */
#include "widgets/PasswordHash.h"

#include <QScopeGuard>
#include <QTest>

class TestPasswordHash : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other tests. The real count must be checked before it is
    // overwritten, as nothing here sets it back to that value.
    void initTestCase()
    {
        // The program's work factor; the tests below lower it to stay fast.
        QVERIFY(PasswordHash::iterations() >= 100000);
        PasswordHash::setIterations(50);
    }

    void hashedFormVerifies()
    {
        const QString first = PasswordHash::make(QStringLiteral("Secret-1"));
        const QString second = PasswordHash::make(QStringLiteral("Secret-1"));
        // 50 is the count set in initTestCase; new hashes record the count in force.
        QVERIFY(first.startsWith(QLatin1String("pbkdf2-sha256$50$")));
        QVERIFY(PasswordHash::isHashed(first));
        QVERIFY(!first.contains(QLatin1String("Secret-1")));
        QVERIFY2(first != second, "each hash has its own salt");
        // Section 2, counted from 0, is the salt: it follows the scheme and the count, and decodes
        // to 16 bytes.
        QCOMPARE(QByteArray::fromBase64(first.section(QLatin1Char('$'), 2, 2).toLatin1()).size(), 16);
        QVERIFY(PasswordHash::matches(QStringLiteral("Secret-1"), first));
        QVERIFY(PasswordHash::matches(QStringLiteral("Secret-1"), second));
        // Near misses: another case, a trailing space and no password at all.
        QVERIFY(!PasswordHash::matches(QStringLiteral("secret-1"), first));
        QVERIFY(!PasswordHash::matches(QStringLiteral("Secret-1 "), first));
        QVERIFY(!PasswordHash::matches(QString(), first));
    }

    void verifiesWithTheStoredWorkFactor()
    {
        // PBKDF2-HMAC-SHA256("password", "salt", 1 iteration, 32 bytes), a published test vector.
        const QString stored = QStringLiteral("pbkdf2-sha256$1$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=");
        // Counts below the work factor in force are refused; this one is 1.
        QVERIFY(!PasswordHash::matches(QStringLiteral("password"), stored));
        QVERIFY(!PasswordHash::isUsable(stored));
        // Kept for the guard, which restores it even when a QVERIFY fails and returns early;
        // otherwise later tests would run with a count of 1.
        const int workFactor = PasswordHash::iterations();
        PasswordHash::setIterations(1);
        const auto restore = qScopeGuard([workFactor] { PasswordHash::setIterations(workFactor); });
        QVERIFY(PasswordHash::isUsable(stored));
        QVERIFY(PasswordHash::matches(QStringLiteral("password"), stored));
        QVERIFY(!PasswordHash::matches(QStringLiteral("passwore"), stored));
        // Two iterations of the same give another digest.
        QVERIFY(!PasswordHash::matches(QStringLiteral("password"),
                                       QString(stored).replace(QLatin1String("$1$"), QLatin1String("$2$"))));
    }

    void malformedValuesNeverMatch_data()
    {
        QTest::addColumn<QString>("stored");
        // The digest of the test vector above, reused so that rows differ in the fields around it.
        const QString digest = QStringLiteral("Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs=");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain text") << QStringLiteral("password");
        QTest::newRow("other scheme") << QStringLiteral("pbkdf2-sha1$1$c2FsdA==$") + digest;
        QTest::newRow("no iterations") << QStringLiteral("pbkdf2-sha256$$c2FsdA==$") + digest;
        QTest::newRow("zero iterations") << QStringLiteral("pbkdf2-sha256$0$c2FsdA==$") + digest;
        QTest::newRow("endless iterations") << QStringLiteral("pbkdf2-sha256$2147483647$c2FsdA==$") + digest;
        // A login would take many seconds: refused without the work.
        QTest::newRow("ten million iterations") << QStringLiteral("pbkdf2-sha256$10000000$c2FsdA==$") + digest;
        // Like the row before, this count lies above the 50 in force, so it is the upper limit
        // that refuses it.
        QTest::newRow("one more than a million") << QStringLiteral("pbkdf2-sha256$1000001$c2FsdA==$") + digest;
        QTest::newRow("salt not base64") << QStringLiteral("pbkdf2-sha256$1$c2F*dA==$") + digest;
        QTest::newRow("empty salt") << QStringLiteral("pbkdf2-sha256$1$$") + digest;
        // 24 base64 characters decode to 18 bytes, where the full digest has 32.
        QTest::newRow("short digest") << QStringLiteral("pbkdf2-sha256$1$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hl");
        QTest::newRow("extra field") << QStringLiteral("pbkdf2-sha256$1$c2FsdA==$") + digest + QStringLiteral("$x");
    }

    void malformedValuesNeverMatch()
    {
        // A malformed value must be reported as unusable and also fail to match.
        QFETCH(QString, stored);
        QVERIFY(!PasswordHash::isUsable(stored));
        QVERIFY(!PasswordHash::matches(QStringLiteral("password"), stored));
    }

    void plainTextComparison_data()
    {
        // Stored values that are not hashed are compared as text, exactly and over the full
        // length.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << "old pass" << "old pass" << true;
        QTest::newRow("prefix") << "old" << "old pass" << false;
        QTest::newRow("case") << "Old pass" << "old pass" << false;
        QTest::newRow("non-ASCII") << QStringLiteral("pässwörd") << QStringLiteral("pässwörd") << true;
    }

    void plainTextComparison()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // QTEST reads the expected result from the "equal" column itself, so that column is not
        // fetched.
        QTEST(PasswordHash::matchesPlainText(typed, stored), "equal");
    }
};

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_passwordhash.moc"
