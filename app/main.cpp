// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QLabel placeholder(QStringLiteral("taulescorvil"));
  placeholder.show();
  return app.exec();
}
