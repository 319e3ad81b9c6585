#include "TestEnvironment.h"

#include "dxf/AutoDXF.h"
#include "platform/TranslatorLoader.h"
#include "preferences/BrelvantaSettings.h"
#include "widgets/BrelvantaGridDialog.h"
#include "widgets/CustomizeFont.h"
#include "widgets/Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QScopeGuard>
#include <memory>

namespace {

const char *const Languages[] = {"en", "fr", "de", "sv", "zh", "ru", "es"};

// The program's own dialogs, built as their callers build them.
std::unique_ptr<QDialog> makeDialog(const QString &name)
{
    if (name == QLatin1String("preferences"))
        return std::make_unique<BrelvantaSettings>();
    if (name == QLatin1String("grid"))
        return std::make_unique<BrelvantaGridDialog>();
    if (name == QLatin1String("font"))
        return std::make_unique<CustomizeFont>(QFont(), QColor(Qt::black), true);
    if (name == QLatin1String("edge detection"))
        return std::make_unique<AutoDXF>();
    return nullptr;
}

// The visible buttons and labels of a shown window whose text is wider
// than the room it is given.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    const auto report = [&](QWidget *widget, const QString &text, int room, int needed) {
        if (room < needed)
            cut << QStringLiteral("%1 '%2': %3 px for %4 px")
                       .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                       .arg(room)
                       .arg(needed);
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText
                || Qt::mightBeRichText(label->text()))
                continue;
            const int needed = label->fontMetrics().size(Qt::TextShowMnemonic, label->text()).width();
            report(label, label->text(), label->contentsRect().width() - 2 * label->margin(), needed);
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            // Tool buttons show icons; the others keep their text in the
            // style's contents rectangle.
            QStyle::SubElement element;
            if (qobject_cast<QPushButton *>(button))
                element = QStyle::SE_PushButtonContents;
            else if (qobject_cast<QRadioButton *>(button))
                element = QStyle::SE_RadioButtonContents;
            else if (qobject_cast<QCheckBox *>(button))
                element = QStyle::SE_CheckBoxContents;
            else
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const QRect room = button->style()->subElementRect(element, &option, button);
            const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width()
                               + (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            report(button, button->text(), room.width(), needed);
        }
    }
    return cut;
}

} // namespace

// Every shipped language fits the program's question boxes and dialogs:
// shown as a user meets them, no button or label is narrower than its
// translated text.
class TestLanguageFit : public QObject
{
    Q_OBJECT

private slots:
    void questionButtonsFitTheirText_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : Languages)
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

    // The program's own dialogs, shown offscreen in each language: no
    // button or label is narrower than its translated text, on any page.
    void dialogTextsFit_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dialog");
        for (const char *dialog : {"preferences", "grid", "font", "edge detection"})
            for (const char *code : Languages)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(dialog), QLatin1String(code))))
                    << QString::fromLatin1(code) << QString::fromLatin1(dialog);
    }

    void dialogTextsFit()
    {
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        TestEnvironment env;
        const QList<QTranslator *> translators =
            code == QLatin1String("en") ? QList<QTranslator *>()
                                         : TranslatorLoader::install("brelvanta_" + code, "qt_" + code);
        const auto removeTranslators = qScopeGuard([&] {
            for (QTranslator *translator : translators) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
        });
        if (code != QLatin1String("en") && translators.isEmpty())
            QSKIP("the translations of this language are not installed");

        std::unique_ptr<QDialog> window = makeDialog(dialog);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QStringList cut = cutTexts(window.get());
        for (QTabBar *tabs : window->findChildren<QTabBar *>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                QCoreApplication::processEvents();
                cut << cutTexts(window.get());
            }
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestLanguageFit)
#include "tst_languagefit.moc"
