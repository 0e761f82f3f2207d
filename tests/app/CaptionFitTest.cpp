// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption fits its control in every interface language: the main
// window (its size is fixed) with each of its status lines, the menus, the
// tables dialog, the child's-name dialog, the class list, the folder message
// and the progress window (every tab of it, with a class's records in it),
// each laid out as it is shown; and the printed pages' headers, legend and
// fixed texts. A caption is measured with its control's own font and the room
// the style leaves for text; one wider, or a wrapped label taller, than that
// room fails. The test runs at scale 1 and at scale 2, and keeps a picture of
// each window in each language in the build folder.
#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

#include "AboutBox.h"
#include "ActivityLogFile.h"
#include "Captions.h"
#include "FormPrincipal.h"
#include "ProgressPrint.h"
#include "ProgressWindow.h"
#include "RecordFixture.h"

namespace {

QString Describe(const QWidget *widget, const QString &caption, int needed, int room) {
  return QStringLiteral("%1 \"%2\": needs %3, has %4")
      .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName(),
           caption)
      .arg(needed)
      .arg(room);
}

int TextWidth(const QFontMetrics &metrics, const QString &text) {
  int widest = 0;
  for (const QString &line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// The captions of one window that do not fit.
QStringList Misfits(QWidget *window) {
  QStringList misfits;
  for (QWidget *widget : window->findChildren<QWidget *>()) {
    if (!widget->isVisibleTo(window))
      continue;
    const QFontMetrics metrics = widget->fontMetrics();
    if (auto *button = qobject_cast<QAbstractButton *>(widget);
        button && !button->text().isEmpty()) {
      const QString caption = ShownCaption(button->text());
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      QStyle::SubElement contents = QStyle::SE_PushButtonContents;
      int needed = TextWidth(metrics, caption);
      if (qobject_cast<QRadioButton *>(button)) {
        contents = QStyle::SE_RadioButtonContents;
      } else if (qobject_cast<QCheckBox *>(button)) {
        contents = QStyle::SE_CheckBoxContents;
      } else if (!button->icon().isNull()) {
        needed += button->iconSize().width() + 4;
      }
      const int room = button->style()->subElementRect(contents, &option, button).width();
      if (needed > room)
        misfits << Describe(button, caption, needed, room);
    } else if (auto *label = qobject_cast<QLabel *>(widget);
               label && !label->text().isEmpty() && label->textFormat() != Qt::RichText) {
      const QRect room = label->contentsRect();
      if (label->wordWrap()) {
        const int height = label->heightForWidth(label->width());
        if (height > label->height())
          misfits << Describe(label, label->text(), height, label->height()) + " (height)";
      } else if (TextWidth(metrics, label->text()) > room.width()) {
        misfits << Describe(label, label->text(), TextWidth(metrics, label->text()), room.width());
      }
    } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
      if (TextWidth(metrics, box->title()) > box->width())
        misfits << Describe(box, box->title(), TextWidth(metrics, box->title()), box->width());
    } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
      // A tab narrower than its text and the style's room around it is
      // elided.
      const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
      for (int i = 0; i < tabs->count(); ++i) {
        const int needed = metrics.horizontalAdvance(ShownCaption(tabs->tabText(i))) + space;
        if (needed > tabs->tabRect(i).width())
          misfits << Describe(tabs, tabs->tabText(i), needed, tabs->tabRect(i).width());
      }
    } else if (auto *header = qobject_cast<QHeaderView *>(widget);
               header && header->orientation() == Qt::Horizontal && header->model()) {
      for (int i = 0; i < header->count(); ++i) {
        const QString caption =
            header->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        const int needed = header->fontMetrics().horizontalAdvance(caption);
        if (!header->isSectionHidden(i) && needed > header->sectionSize(i))
          misfits << Describe(header, caption, needed, header->sectionSize(i));
      }
    } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
      // An item that does not fit goes behind the bar's overflow arrow.
      for (QAction *item : bar->actions()) {
        const QRect place = bar->actionGeometry(item);
        if (!place.isValid() || place.right() >= bar->width())
          misfits << Describe(bar, ShownCaption(item->text()), place.right(), bar->width());
      }
    }
  }
  return misfits;
}

// Two children, every table, the signed modes, two weeks: every column of
// the progress window and of the printed pages has a text to hold.
QByteArray ClassText() {
  using V = Verdict;
  using M = ExerciseMode;
  return RecordFileText({
      {"Núria Puigdevall i Casademunt", "2026-03-02", M::TS1X, "7 + 8", V::Right, 1.5},
      {"Núria Puigdevall i Casademunt", "2026-03-02", M::TR1X, "15 - 8", V::Wrong, 9.5},
      {"Núria Puigdevall i Casademunt", "2026-03-03", M::TM1X, "7 x 8", V::Right, 12.5},
      {"Núria Puigdevall i Casademunt", "2026-03-03", M::TD1X, "56 / 8", V::GaveUp, 4},
      {"Biel", "2026-03-09", M::TM1X, "6 x 7", V::Wrong, 2},
      {"Biel", "2026-03-10", M::TM1X, "6 x 7", V::Right, 2.5},
      {"Biel", "2026-03-10", M::SE2X, "(-12) + 37", V::Right, 3.5},
      {"Biel", "2026-03-11", M::M3E1X, "(-4) . 3 . (-2)", V::GaveUp, 15},
  });
}

QString PictureFolder() {
  const QString folder = QStringLiteral(TAULES_ARTIFACT_FOLDER "/caption-fit");
  QDir().mkpath(folder);
  return folder;
}

} // namespace

class CaptionFitTest : public QObject {
  Q_OBJECT

  TFormPrincipal *form = nullptr;
  QString scale;

  void Check(QWidget *window, const QString &name, const QString &language) {
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Laid out as shown: the layouts that the last texts asked for are done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window->grab().save(PictureFolder() +
                        QStringLiteral("/%1-%2-x%3.png").arg(name, language, scale));
    const QStringList misfits = Misfits(window);
    QVERIFY2(misfits.isEmpty(), qPrintable(name + ": " + misfits.join(QStringLiteral("; "))));
  }

  // A dialog that waits in a loop of its own, opened by open: looked at
  // from inside that loop, then closed.
  void CheckInItsLoop(const QString &name, const QString &language,
                      const std::function<void()> &open) {
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
      if (QWidget *dialog = QApplication::activeModalWidget()) {
        Check(dialog, name, language);
        seen = true;
        dialog->close();
      }
    });
    open();
    QVERIFY(seen);
  }

private slots:
  void init() {
    form = new TFormPrincipal;
    FormPrincipal = form;
    AboutBox = new TAboutBox(form);
    form->OpenFolderUrl = [](const QUrl &) { return false; };
    const QString records = ActivityLogFolder();
    QVERIFY(QDir().mkpath(records));
    QVERIFY(WriteFile(records + QStringLiteral("/2026-03-02_10-00-00_class.csv"), ClassText()));
    form->show();
    form->StartDefaultExercise();
    // The keypad shown: the window at its tallest, every control in it.
    if (!form->KeypadShown())
      form->MenuVeureElsBotonsNumerics->trigger();
    scale = QString::number(form->devicePixelRatioF());
  }

  void cleanup() {
    delete form;
    FormPrincipal = nullptr;
    AboutBox = nullptr;
  }

  void everyWindowFits_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < LanguageRows().size(); ++i)
      QTest::newRow(LanguageRows()[i].code) << static_cast<int>(i);
  }

  void everyWindowFits() {
    QFETCH(int, row);
    const QString code = QString::fromLatin1(LanguageRows()[row].code);
    form->LanguageItems[row]->trigger();
    QCOMPARE(form->CurrentLanguage(), LanguageRows()[row].language);
    Check(form, QStringLiteral("main"), code);

    // The status line's two texts, where they show: the red one of a log
    // that cannot be written, and the quiet one of records waiting for a
    // shared folder that cannot be reached.
    form->LabelAvisRegistre->show();
    Check(form, QStringLiteral("main-log-failing"), code);
    form->LabelAvisRegistre->hide();
    form->SharedFolder = QDir::temp().filePath(QStringLiteral("taulescorvil-no-such-share/classe"));
    form->MoveRecordsToSharedFolder();
    QVERIFY(form->LabelRegistresPendents->isVisibleTo(form));
    Check(form, QStringLiteral("main-records-waiting"), code);
    form->SharedFolder.clear();

    // The menus, opened where they open.
    for (QMenu *menu : {form->MenuOpcions, form->MenuLlengua}) {
      menu->popup(form->mapToGlobal(QPoint(0, 0)));
      Check(menu, menu->objectName(), code);
      menu->hide();
    }

    form->MenuTriarLesTaules->trigger();
    QWidget *tables = QApplication::activeModalWidget();
    QVERIFY(tables);
    Check(tables, QStringLiteral("tables"), code);
    tables->close();

    CheckInItsLoop(QStringLiteral("child-name"), code, [&] { form->MenuNomDeLAlumne->trigger(); });

    // The class list at start, with names as long as a child's first name
    // and surname often are.
    QStringList names;
    for (int i = 0; i < 25; ++i)
      names << QStringLiteral("Maria Antònia Puig %1").arg(i);
    CheckInItsLoop(QStringLiteral("class-list"), code, [&] { form->AskClassChild(names); });

    form->MenuObrirLaCarpetaDelsRegistres->trigger();
    auto *message = form->findChild<QMessageBox *>(QStringLiteral("AvisCarpetaDelsRegistres"));
    QVERIFY(message);
    Check(message, QStringLiteral("folder-message"), code);
    message->close();

    form->MenuVeureElProgres->trigger();
    auto *progress = form->findChild<ProgressWindow *>();
    QVERIFY(progress);
    // Every tab as it is shown once the records are read.
    auto *classView = progress->findChild<QTableView *>(QStringLiteral("classView"));
    QVERIFY(classView);
    QTRY_COMPARE(classView->model()->rowCount(), 2);
    auto *tabs = progress->findChild<QTabWidget *>();
    QVERIFY(tabs);
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      Check(progress, QStringLiteral("progress-%1").arg(tab), code);
    }
    progress->close();
  }

  void printedPagesFit_data() { everyWindowFits_data(); }

  // The pages as the command line writes them, on A4: the smallest room
  // either gets.
  void printedPagesFit() {
    QFETCH(int, row);
    ClassRecords records;
    AddRecords(records, ClassText());
    PrintedProgress what;
    what.language = LanguageRows()[row].language;
    what.folder = QStringLiteral("/srv/escola/registres");
    what.summary = std::make_shared<const Summary>(records);
    QBuffer pdf;
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    QPdfWriter writer(&pdf);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QStringList misfits;
    QVERIFY(PaintProgressPages(writer, what, &misfits));
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(CaptionFitTest)
#include "CaptionFitTest.moc"
