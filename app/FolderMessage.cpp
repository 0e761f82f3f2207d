// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderMessage.h"

#include <QDir>
#include <QMessageBox>

#include "Languages.h"

QMessageBox *ShowFolderNotOpened(QWidget *parent, Language language, const QString &folder) {
  // The teacher is told where the logs are, in words that can be copied.
  auto *message =
      new QMessageBox(QMessageBox::Information, Text(language, TextKey::FolderNotOpenedTitle),
                      Text(language, TextKey::FolderNotOpenedText) + QLatin1Char('\n') +
                          QDir::toNativeSeparators(folder),
                      QMessageBox::Ok, parent);
  message->setObjectName(QStringLiteral("AvisCarpetaDelsRegistres"));
  message->setTextFormat(Qt::PlainText);
  message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  message->setAttribute(Qt::WA_DeleteOnClose);
  // Shown without waiting and without holding the window: the drill goes on
  // beside it.
  message->setWindowModality(Qt::NonModal);
  message->show();
  return message;
}
