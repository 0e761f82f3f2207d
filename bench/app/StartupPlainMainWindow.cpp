// SPDX-License-Identifier: GPL-3.0-or-later
// The second yardstick for the main window's start-up: the same window made
// the plain way. A main window of the same outer size, from the outer edge of
// its frame, with the main window's own controls (kinds, captions in Catalan,
// places and sizes from the window's own layout, the same ones hidden) and
// its menu, in the desktop's default face, palette and style: no faces of the
// program's own, no frame requests, no drill, no settings, no about window.
// See startup-pair.sh.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "FirstPaint.h"
#include "Languages.h"
#include "MainWindowLayout.h"

namespace {

namespace Layout = MainWindowLayout;

QString Catalan(TextKey key) {
  return Text(Language::Catalan, key);
}

void AddMenu(QMenuBar *bar) {
  bar->addAction(Catalan(TextKey::MenuSortir));
  QMenu *options = bar->addMenu(Catalan(TextKey::MenuOpcions));
  QMenu *language = options->addMenu(Catalan(TextKey::MenuLlengua));
  language->addAction(QStringLiteral("&Català"))->setCheckable(true);
  language->addAction(QStringLiteral("Ca&stellano"))->setCheckable(true);
  for (TextKey item :
       {TextKey::MenuVeureElsBotonsNumerics, TextKey::MenuLlegirResultatAmbElProgramaVocari,
        TextKey::MenuLlegirEnVeuAlta})
    options->addAction(Catalan(item))->setCheckable(true);
  options->addSeparator();
  options->addAction(Catalan(TextKey::MenuIniciarDeNou));
  options->addAction(Catalan(TextKey::MenuObrirLaCarpetaDelsRegistres));
  bar->addAction(Catalan(TextKey::MenuCopiarALaCarpeta));
  bar->addAction(Catalan(TextKey::MenuParlantDe));
}

} // namespace

int main(int argc, char *argv[]) {
  NoteProgramStart();
  QApplication app(argc, argv);

  QMainWindow window;
  window.setWindowTitle(Catalan(TextKey::WindowTitle));
  SetOuterSizeOnFirstShow(&window, QSize(Layout::OuterWidth, Layout::HeightWithoutKeypad));
  AddMenu(window.menuBar());
  auto *client = new QWidget;
  window.setCentralWidget(client);

  auto *panel2 = new QFrame(client);
  panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel2->setGeometry(Layout::Panel2.geometry);
  (new QLabel(Catalan(TextKey::QuestionsPrefix) + QStringLiteral(": 0"), panel2))
      ->setGeometry(Layout::LabelPreguntes.geometry);
  (new QLabel(Catalan(TextKey::CorrectPrefix) + QStringLiteral(": 0"), panel2))
      ->setGeometry(Layout::LabelCorrectes.geometry);
  // A question of the default exercise, in a label wide enough for it (the
  // window's own label sizes itself to its text).
  (new QLabel(QStringLiteral("7 x 8"), panel2))
      ->setGeometry(Layout::LabelOperacio.geometry.adjusted(0, 0, 81, 0));

  auto *log = new QPlainTextEdit(client);
  log->setGeometry(Layout::MemoCarpeta.geometry);
  log->hide();
  (new QLineEdit(client))->setGeometry(Layout::EditResultat.geometry);

  // The keypad, hidden as on a first start.
  for (const Layout::Key &key : Layout::KeypadKeys) {
    const QString caption =
        key.caption ? QString::fromLatin1(key.caption) : Catalan(TextKey::ButtonEsborrar);
    auto *button = new QPushButton(caption, client);
    button->setGeometry(key.geometry);
    button->hide();
  }

  auto *panel1 = new QFrame(client);
  panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel1->setGeometry(Layout::Panel1.geometry);
  for (const Layout::Choice &choice : Layout::ExerciseChoices) {
    auto *radio = new QRadioButton(Catalan(choice.caption), panel1);
    radio->setGeometry(choice.geometry);
    radio->setChecked(choice.mode == DefaultExercise);
  }

  (new QPushButton(Catalan(TextKey::ButtonNou), client))->setGeometry(Layout::ButtonNou.geometry);
  (new QPushButton(Catalan(TextKey::BitBtnDAcord), client))
      ->setGeometry(Layout::BitBtnDAcord.geometry);

  EndAfterFirstPaint(&window);
  window.show();
  app.exec();
  return 1; // not reached: the first paint ends the process
}
