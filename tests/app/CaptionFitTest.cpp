// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption fits its control in every interface language: the main
// window (its size is fixed), the menus, the tables dialog, the child's-name
// dialog, the folder message and the progress window, each laid out as it is
// shown. A caption is measured with its control's own font and the room the
// style leaves for text; one wider, or a wrapped label taller, than that room
// fails. The test runs at scale 1 and at scale 2, and keeps a picture of each
// window in each language in the build folder.
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "AboutBox.h"
#include "Captions.h"
#include "FormPrincipal.h"
#include "ProgressWindow.h"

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

private slots:
  void init() {
    form = new TFormPrincipal;
    FormPrincipal = form;
    AboutBox = new TAboutBox(form);
    form->OpenFolderUrl = [](const QUrl &) { return false; };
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

    // The child's-name dialog waits in a loop of its own: looked at from
    // inside that loop, then closed.
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
      QWidget *dialog = QApplication::activeModalWidget();
      if (dialog) {
        Check(dialog, QStringLiteral("child-name"), code);
        seen = true;
        dialog->close();
      }
    });
    form->MenuNomDeLAlumne->trigger();
    QVERIFY(seen);

    form->MenuObrirLaCarpetaDelsRegistres->trigger();
    auto *message = form->findChild<QMessageBox *>(QStringLiteral("AvisCarpetaDelsRegistres"));
    QVERIFY(message);
    Check(message, QStringLiteral("folder-message"), code);
    message->close();

    form->MenuVeureElProgres->trigger();
    auto *progress = form->findChild<ProgressWindow *>();
    QVERIFY(progress);
    Check(progress, QStringLiteral("progress"), code);
    progress->close();
  }
};

QTEST_MAIN(CaptionFitTest)
#include "CaptionFitTest.moc"
