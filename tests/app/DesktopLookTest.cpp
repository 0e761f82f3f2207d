// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop's own choices do to the windows besides the main one: the
// child's-name dialog shows its title whole in the desktop's title face, and
// under a desktop face larger than the program's (a platform theme that sets
// the application's font once the program runs) the dialog and the progress
// window keep the program's face, so the signed exercises' table shows every
// column.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "FormPrincipal.h"
#include "Look.h"
#include "ProgressWindow.h"

namespace {

// What a run of the dialog the name menu item opens shows, read while it is
// open; the dialog is then cancelled.
struct SeenDialog {
  QString title;
  int width = 0;
  QFont font;
};

SeenDialog OpenNameDialog(TFormPrincipal *form) {
  SeenDialog seen;
  QTimer::singleShot(0, form, [&seen] {
    auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
    if (!dialog)
      return;
    seen = {dialog->windowTitle(), dialog->width(), dialog->font()};
    dialog->reject();
  });
  form->MenuNomDeLAlumne->trigger();
  return seen;
}

QString FaceOf(const QFont &font) {
  const QFontInfo info(font);
  return QStringLiteral("%1 %2 px").arg(info.family()).arg(info.pixelSize());
}

} // namespace

class DesktopLookTest : public QObject {
  Q_OBJECT

  TFormPrincipal *form = nullptr;

private slots:
  void init() {
    form = new TFormPrincipal;
    FormPrincipal = form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // A platform theme applies the desktop's settings once the event loop
    // runs.
    QTest::qWait(50);
  }

  void cleanup() {
    delete form;
    form = nullptr;
    FormPrincipal = nullptr;
  }

  // The caption bar draws the title in bold in the desktop's title face,
  // with an icon and up to three buttons on each side of a centred title.
  void nameDialogShowsItsTitle() {
    const SeenDialog seen = OpenNameDialog(form);
    QVERIFY(!seen.title.isEmpty());
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int needed = metrics.horizontalAdvance(seen.title) + 8 * metrics.height();
    QVERIFY2(
        seen.width >= needed,
        qPrintable(QStringLiteral("%1 px wide, the title needs %2").arg(seen.width).arg(needed)));
  }

  void otherWindowsKeepTheProgramFace() {
    const QString program = FaceOf(ProgramFont(QStringLiteral("MS Sans Serif"), 11));
    QCOMPARE(FaceOf(form->font()), program);
    QCOMPARE(FaceOf(OpenNameDialog(form).font), program);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ProgressWindow progress(folder.path(), Language::Catalan);
    progress.show();
    QVERIFY(QTest::qWaitForWindowExposed(&progress));
    QCOMPARE(FaceOf(progress.font()), program);
    auto *signedModes = progress.findChild<QTableView *>(QStringLiteral("signedModes"));
    QVERIFY(signedModes);
    const QHeaderView *header = signedModes->horizontalHeader();
    const int last = header->count() - 1;
    QVERIFY(last >= 0);
    // Every column's heading is in view: the last one starts inside the
    // viewport and has room for its heading.
    const QString heading = signedModes->model()->headerData(last, Qt::Horizontal).toString();
    const int start = header->sectionViewportPosition(last);
    QVERIFY2(start + header->fontMetrics().horizontalAdvance(heading) <=
                 signedModes->viewport()->width(),
             qPrintable(QStringLiteral("'%1' at %2 in a view %3 px wide")
                            .arg(heading)
                            .arg(start)
                            .arg(signedModes->viewport()->width())));
  }
};

QTEST_MAIN(DesktopLookTest)
#include "DesktopLookTest.moc"
