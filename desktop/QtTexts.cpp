// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

// Each space-separated catalog name in the language's row becomes a path in Qt's translations
// folder, so a row text "a b" gives "<folder>/a.qm" then "<folder>/b.qm".
QStringList QtTextFiles(Language language) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  QStringList files;
  for (const QString &catalog :
       QString::fromLatin1(RowOf(language).qtTexts).split(QLatin1Char(' '), Qt::SkipEmptyParts))
    files << folder + QLatin1Char('/') + catalog + QStringLiteral(".qm");
  return files;
}

int UseQtTexts(Language language) {
  // Owned here for as long as the application uses them.
  static std::vector<std::unique_ptr<QTranslator>> installed;
  // The previous language's translators are taken out of the application before they are freed, so
  // none of their texts still answer.
  for (const auto &translator : installed)
    QCoreApplication::removeTranslator(translator.get());
  installed.clear();
  for (const QString &file : QtTextFiles(language)) {
    auto translator = std::make_unique<QTranslator>();
    // A catalog that fails to load or install is freed here and not counted, so Qt's English stays
    // for it.
    if (translator->load(file) && QCoreApplication::installTranslator(translator.get()))
      installed.push_back(std::move(translator));
  }
  return static_cast<int>(installed.size());
}
