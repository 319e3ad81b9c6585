#include "platform/TranslatorLoader.h"
#include "widgets/Prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

// Every shipped language fits the program's question boxes: shown through
// Prompt as a user meets them, no button is narrower than its translated text.
class TestLanguageFit : public QObject
{
    Q_OBJECT

private slots:
    void questionButtonsFitTheirText_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"en", "fr", "de", "sv", "zh", "ru", "es"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void questionButtonsFitTheirText()
    {
        QFETCH(QString, code);
        const QList<QTranslator *> translators =
            code == QLatin1String("en") ? QList<QTranslator *>()
                                         : TranslatorLoader::install("brelvanta_" + code, "qt_" + code);
        if (code != QLatin1String("en") && translators.isEmpty())
            QSKIP("the translations of this language are not installed");

        QStringList cut;
        int seen = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QPushButton *button : box->findChildren<QPushButton *>()) {
                ++seen;
                const int needed = button->fontMetrics().horizontalAdvance(button->text());
                if (button->width() < needed)
                    cut << QStringLiteral("'%1': %2 px for %3 px").arg(button->text()).arg(button->width()).arg(needed);
            }
            box->reject();
        });
        Prompt::warning(nullptr, QStringLiteral("Title"), QStringLiteral("Text"),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No |
                            QMessageBox::Save | QMessageBox::Discard);
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QCOMPARE(seen, 6);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestLanguageFit)
#include "tst_languagefit.moc"
