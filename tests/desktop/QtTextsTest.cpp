// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts follow the interface language, from the system's Qt
// translations: each switch replaces the previous language's catalogs.
#include "QtTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

class QtTextsTest : public QObject {
  Q_OBJECT
private slots:
  // Asks QtTextFiles for the catalog paths of every language in LanguageRows and requires each one
  // to exist, so the switches below never fall back because a file is absent. A missing catalog
  // fails the test and prints its path.
  void everyCatalogIsOnTheSystem() {
    for (const LanguageRow &row : LanguageRows())
      for (const QString &file : QtTextFiles(row.language))
        QVERIFY2(QFile::exists(file), qPrintable(file));
  }

  // The rows share one application and run top to bottom, so the catalogs loaded by one row are
  // still installed when the next row begins.
  void switchesWithTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    // One after the other, in this order: each row also checks that the
    // language before it is gone.
    QTest::newRow("fr button") << Language::French << "QPlatformTheme"
                               << "Cancel"
                               << "Annuler";
    QTest::newRow("de file dialog") << Language::German << "QFileDialog"
                                    << "Look in:"
                                    << "Suchen in:";
    QTest::newRow("ca button") << Language::Catalan << "QPlatformTheme"
                               << "Cancel"
                               << "Cancel·la";
    QTest::newRow("es file dialog") << Language::Spanish << "QFileDialog"
                                    << "Look in:"
                                    << "Ver en:";
    QTest::newRow("it context menu") << Language::Italian << "QLineEdit"
                                     << "&Undo"
                                     << "Ann&ulla";
    // Portugal's words where Qt has them, Brazil's for the rest.
    QTest::newRow("pt of Portugal") << Language::Portuguese << "QFileDialog"
                                    << "&Save"
                                    << "&Gravar";
    // Same language as the row above but a different string: it expects the Brazilian word, for
    // text that has no Portugal entry.
    QTest::newRow("pt of Brazil") << Language::Portuguese << "QFileDialog"
                                  << "Look in:"
                                  << "Procurar em:";
    // Basque is expected to show the Spanish word for this string.
    QTest::newRow("eu in Spanish") << Language::Basque << "QPlatformTheme"
                                   << "Cancel"
                                   << "Cancelar";
    // English expects the source text itself, so no catalog from an earlier row may still answer.
    QTest::newRow("en") << Language::English << "QPlatformTheme"
                        << "Cancel"
                        << "Cancel";
  }

  void switchesWithTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    // UseQtTexts must report as many catalogs as QtTextFiles lists for the language.
    QCOMPARE(UseQtTexts(language), QtTextFiles(language).size());
    // The context and source are plain ASCII, so toLatin1 gives the exact bytes that translate
    // looks up.
    QCOMPARE(
        QCoreApplication::translate(context.toLatin1().constData(), source.toLatin1().constData()),
        shown);
  }
};

QTEST_MAIN(QtTextsTest)
#include "QtTextsTest.moc"
