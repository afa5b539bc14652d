/*
 * Loads Qt's Russian texts, builds a line edit's standard context menu and checks that its entries
 * are written in Cyrillic.
 */
#include "platform/Translations.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void text_field_menu_is_russian();
};

// The right-click menu of a text field speaks Russian like the rest of the program, not Qt's
// English.
void TestTranslations::text_field_menu_is_russian()
{
    QVERIFY(translations::load_qt_russian());
    // A second load must report success too.
    QVERIFY(translations::load_qt_russian());
    QLineEdit field;
    field.setText(QStringLiteral("Лисичка"));
    field.selectAll();
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        // The shortcut after the tab and the mnemonic sign are cut off, so "&Копировать\tCtrl+C"
        // is compared as "Копировать".
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    // Undo, redo, cut, copy, paste, delete and select all; an empty menu would pass the loop
    // below.
    QCOMPARE(texts.size(), 7);
    for (const QString& text : texts) {
        const bool cyrillic =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
        QVERIFY2(cyrillic, qPrintable(texts.join(QLatin1String(" / "))));
    }
    QVERIFY(texts.contains(QStringLiteral("Копировать")));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
