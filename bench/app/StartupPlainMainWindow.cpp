// SPDX-License-Identifier: GPL-3.0-or-later
// The second yardstick for the main window's start-up: the same window made
// the plain way. A main window 800 x 318 from the outer edge of its frame,
// with the main window's own controls (kinds, captions in Catalan, places and
// sizes, the same ones hidden) and its menu, in the desktop's default face,
// palette and style: no faces of the program's own, no frame requests, no
// drill, no settings, no about window. See startup-pair.sh.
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

namespace {

constexpr int OuterWidth = 800;
constexpr int OuterHeight = 318;

struct Placed {
  const char *caption;
  QRect geometry;
};

void AddMenu(QMenuBar *bar) {
  bar->addAction(QStringLiteral("Sortir"));
  QMenu *options = bar->addMenu(QStringLiteral("Opcions"));
  QMenu *language = options->addMenu(QStringLiteral("Llengua"));
  language->addAction(QStringLiteral("Català"))->setCheckable(true);
  language->addAction(QStringLiteral("Castellano"))->setCheckable(true);
  for (const char *item :
       {"Veure els botons numèrics",
        "Llegir resultat amb el programa \"Vocari\". Cal activar: \"Quan es copia un text a la "
        "carpeta el llegeix directament\"",
        "Llegir en veu alta"})
    options->addAction(QString::fromUtf8(item))->setCheckable(true);
  options->addSeparator();
  options->addAction(QStringLiteral("Iniciar de nou"));
  options->addAction(QStringLiteral("Obrir la carpeta dels registres"));
  bar->addAction(QStringLiteral("Copiar a la carpeta el que s'ha fet"));
  bar->addAction(QStringLiteral("Parlant de..."));
}

} // namespace

int main(int argc, char *argv[]) {
  NoteProgramStart();
  QApplication app(argc, argv);

  QMainWindow window;
  window.setWindowTitle(QString::fromUtf8("Projecte Taulescorvil: taules i càlcul mental"));
  SetOuterSizeOnFirstShow(&window, QSize(OuterWidth, OuterHeight));
  AddMenu(window.menuBar());
  auto *client = new QWidget;
  window.setCentralWidget(client);

  auto *panel2 = new QFrame(client);
  panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel2->setGeometry(0, 0, 784, 430);
  for (const Placed &label :
       {Placed{"Preguntes: 0", QRect(232, 8, 135, 29)},
        Placed{"Correctes: 0", QRect(520, 8, 136, 29)}, Placed{"7 x 8", QRect(264, 72, 90, 37)}})
    (new QLabel(QString::fromUtf8(label.caption), panel2))->setGeometry(label.geometry);

  auto *log = new QPlainTextEdit(client);
  log->setGeometry(416, 72, 369, 225);
  log->hide();
  (new QLineEdit(client))->setGeometry(264, 128, 145, 45);

  // The keypad, hidden as on a first start.
  for (const Placed &key :
       {Placed{"0", QRect(160, 272, 83, 41)}, Placed{"1", QRect(264, 272, 89, 41)},
        Placed{"2", QRect(376, 272, 89, 41)}, Placed{"4", QRect(600, 272, 89, 41)},
        Placed{"5", QRect(160, 328, 81, 41)}, Placed{"6", QRect(264, 328, 89, 41)},
        Placed{"7", QRect(376, 328, 89, 41)}, Placed{"8", QRect(488, 328, 89, 41)},
        Placed{"9", QRect(600, 328, 89, 41)}, Placed{"3", QRect(488, 272, 89, 41)},
        Placed{"Esborrar", QRect(160, 384, 161, 41)}, Placed{"-", QRect(48, 272, 89, 41)}}) {
    auto *button = new QPushButton(QString::fromUtf8(key.caption), client);
    button->setGeometry(key.geometry);
    button->hide();
  }

  auto *panel1 = new QFrame(client);
  panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel1->setGeometry(8, 8, 209, 249);
  for (const Placed &choice :
       {Placed{"Taules de sumar. 1 xifra", QRect(8, 8, 177, 17)},
        Placed{"Taules de multiplicar. 1 xifra", QRect(8, 56, 177, 17)},
        Placed{"Sumar o restar dos enters. 1 xifra", QRect(8, 104, 193, 17)},
        Placed{"Multiplicar dos enters. 1 xifra", QRect(8, 128, 185, 17)},
        Placed{"Sumar o restar enters. 2 xifres", QRect(8, 200, 193, 17)},
        Placed{"Multiplicar enters. 2 xifres", QRect(8, 224, 185, 17)},
        Placed{"Sumar o restar tres enters. 1 xifra", QRect(8, 152, 193, 17)},
        Placed{"Multiplicar tres enters. 1 xifra", QRect(8, 176, 185, 17)},
        Placed{"Taules de dividir. 1 xifra", QRect(8, 80, 137, 17)},
        Placed{"Taules de restar. 1 xifra", QRect(8, 32, 145, 17)}}) {
    auto *radio = new QRadioButton(QString::fromUtf8(choice.caption), panel1);
    radio->setGeometry(choice.geometry);
  }
  panel1->findChildren<QRadioButton *>().at(1)->setChecked(true);

  for (const Placed &button : {Placed{"Nova pregunta", QRect(448, 192, 193, 41)},
                               Placed{"D'acord", QRect(264, 192, 145, 41)}})
    (new QPushButton(QString::fromUtf8(button.caption), client))->setGeometry(button.geometry);

  EndAfterFirstPaint(&window);
  window.show();
  app.exec();
  return 1; // not reached: the first paint ends the process
}
