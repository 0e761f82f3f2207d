// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees of the windows in the installed faces: every caption of
// both languages inside its control, the faces the layout names standing for
// installed faces, the program's colours under a dark desktop palette, and
// the keyboard's way through the exercise group.
#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "AboutBox.h"
#include "FormPrincipal.h"
#include "Look.h"

namespace {

// WCAG contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b) {
  const auto luminance = [](const QColor &c) {
    const auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QList<QRadioButton *> Radios(TFormPrincipal *form) {
  return {form->RadioButtonTS1X,  form->RadioButtonTR1X,  form->RadioButtonTM1X,
          form->RadioButtonTD1X,  form->RadioButtonSE1X,  form->RadioButtonME1X,
          form->RadioButtonS3E1X, form->RadioButtonM3E1X, form->RadioButtonSE2X,
          form->RadioButtonME2X};
}

// A caption fits when it lies inside the room the style leaves for it: within
// a push button's bevel (with the glyph beside it), or beside a radio
// button's indicator.
int NeededWidth(const QAbstractButton *button) {
  int width = button->fontMetrics().horizontalAdvance(button->text());
  if (!button->icon().isNull())
    width += button->iconSize().width() + 4;
  return width;
}

int Room(const QAbstractButton *button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  const bool radio = qobject_cast<const QRadioButton *>(button);
  return button->style()
      ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents,
                       &option, button)
      .width();
}

QString Overrun(const QWidget *control, int needed, int room) {
  return QStringLiteral("%1: needs %2 px, has %3").arg(control->objectName()).arg(needed).arg(room);
}

} // namespace

class LookTest : public QObject {
  Q_OBJECT

  TFormPrincipal *form = nullptr;
  QString chosenStyle;

private slots:
  void initTestCase() {
    // The style the desktop, or the user's -style, chose before any window.
    chosenStyle = QApplication::style()->name();
  }

  void init() {
    form = new TFormPrincipal;
    FormPrincipal = form;
  }

  void cleanup() {
    delete form;
    form = nullptr;
    FormPrincipal = nullptr;
  }

  void layoutFacesAreInstalledPlainFaces_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("installed");
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("System") << "System"
                            << "Liberation Sans";
    QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                   << "Comic Neue";
  }

  // The run dependencies of the program install these faces; the font asked
  // for is the one drawn, with its weight, and no script face stands in.
  void layoutFacesAreInstalledPlainFaces() {
    QFETCH(QString, family);
    QFETCH(QString, installed);
    QCOMPARE(InstalledFamily(family), installed);
    const QFont font = ProgramFont(family, 11, true);
    const QFontInfo drawn(font);
    QCOMPARE(drawn.family(), installed);
    QVERIFY(drawn.bold());
    QVERIFY(!drawn.italic());
    QCOMPARE(drawn.pixelSize(), 11);
  }

  void missingFaceFallsBackToAPlainSans() {
    const QString family = InstalledFamily(QStringLiteral("No Such Face Anywhere"));
    QVERIFY(QFontDatabase::hasFamily(family));
    QVERIFY(!QFontInfo(QFont(family)).italic());
    QVERIFY(!QFontDatabase::isFixedPitch(family));
    QVERIFY2(!family.contains(QStringLiteral("Z003")) && !family.contains(QStringLiteral("Symbol")),
             qPrintable(family));
  }

  void captionsFitTheirControls_data() {
    QTest::addColumn<bool>("spanish");
    QTest::newRow("Catalan") << false;
    QTest::newRow("Spanish") << true;
  }

  void captionsFitTheirControls() {
    QFETCH(bool, spanish);
    if (spanish)
      form->MenuCastellaClick();
    else
      form->MenuCatalaClick();

    QList<QAbstractButton *> buttons;
    for (QPushButton *button : form->findChildren<QPushButton *>())
      buttons << button;
    for (QRadioButton *radio : Radios(form))
      buttons << radio;
    for (QAbstractButton *button : buttons) {
      const int needed = NeededWidth(button);
      const int room = Room(button);
      QVERIFY2(needed <= room, qPrintable(Overrun(button, needed, room)));
    }
    // The counter labels, with large counts, keep clear of each other.
    form->QuestionCount = 99999;
    form->WriteQuestionCount();
    QVERIFY(form->LabelPreguntes->geometry().right() < form->LabelCorrectes->x());
    QVERIFY2(form->LabelCorrectes->geometry().right() < TFormPrincipal::OuterWidth - 16,
             qPrintable(form->LabelCorrectes->text()));
    // The menu bar's items need no overflow arrow, and no menu is wider
    // than the window.
    QVERIFY2(form->MainMenu1->sizeHint().width() <= form->width(),
             qPrintable(QString::number(form->MainMenu1->sizeHint().width())));
    for (QMenu *menu : {form->MenuOpcions, form->MenuLlengua}) {
      menu->ensurePolished();
      QVERIFY2(menu->sizeHint().width() <= TFormPrincipal::OuterWidth,
               qPrintable(Overrun(menu, menu->sizeHint().width(), TFormPrincipal::OuterWidth)));
    }
  }

  // The about window is not translated: its fixed-size labels hold both of
  // the comments line's texts, and the title on at most its two lines.
  void aboutWindowTextsFitTheirControls() {
    TAboutBox box;
    QLabel *product = box.ProductName;
    QVERIFY2(product->heightForWidth(product->width()) <= product->height(),
             qPrintable(QString::number(product->heightForWidth(product->width()))));
    const QFontMetrics productMetrics(product->font());
    for (const QString &word : product->text().split(QLatin1Char(' ')))
      QVERIFY(productMetrics.horizontalAdvance(word) <= product->width());
    for (const QString &line : {TAboutBox::AcknowledgementLine, TAboutBox::CreditLine}) {
      box.Comments->setText(line);
      const int needed = box.Comments->heightForWidth(box.Comments->width());
      QVERIFY2(needed <= box.Comments->height(), qPrintable(line));
    }
    for (QLabel *label : {static_cast<QLabel *>(box.Version), static_cast<QLabel *>(box.Copyright)})
      QVERIFY2(label->geometry().right() < box.Panel1->width(), qPrintable(label->objectName()));
    const int okNeeded = box.OKButton->GlyphMargin + box.OKButton->iconSize().width() +
                         box.OKButton->fontMetrics().horizontalAdvance(box.OKButton->text()) + 4;
    QVERIFY2(okNeeded <= box.OKButton->width(),
             qPrintable(Overrun(box.OKButton, okNeeded, box.OKButton->width())));
  }

  // The user's style sheet asks for larger text with padding and a border:
  // the about window's fixed-size labels keep their faces and hold their
  // texts.
  void userStyleSheetDoesNotClipTheAboutLabels() {
    qApp->setStyleSheet(QStringLiteral(
        "QLabel { font-size: 30px; font-style: italic; padding: 9px; border: 3px solid red; }"));
    {
      TAboutBox box;
      const std::pair<QLabel *, int> labels[] = {{box.ProductName, 19}, {box.Comments, 11}};
      for (const auto &[label, pixels] : labels) {
        label->ensurePolished();
        QCOMPARE(label->font().pixelSize(), pixels);
        QVERIFY(!label->font().italic());
        QCOMPARE(label->contentsRect(), label->rect());
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(label->objectName()));
      }
    }
    qApp->setStyleSheet(QString());
  }

  // A dark desktop palette does not reach the program's windows: the blue
  // question stays on a light background, readable.
  void darkDesktopPaletteLeavesTheProgramLight() {
    QPalette dark;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
      dark.setColor(role, QColor(50, 50, 50));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      dark.setColor(role, QColor(230, 230, 230));
    delete form;
    QApplication::setPalette(dark);
    form = new TFormPrincipal;
    FormPrincipal = form;

    const QColor question = form->LabelOperacio->palette().color(QPalette::WindowText);
    const QColor behind = form->Panel2->palette().color(QPalette::Window);
    QCOMPARE(question, QColor(0, 0, 255));
    QVERIFY2(ContrastRatio(question, behind) >= 4.5,
             qPrintable(QString::number(ContrastRatio(question, behind))));
    const QPalette field = form->EditResultat->palette();
    QVERIFY(ContrastRatio(field.color(QPalette::Text), field.color(QPalette::Base)) >= 7);
    QVERIFY(field.color(QPalette::Base).lightness() > 200);
    const QPalette menu = form->MenuOpcions->palette();
    QVERIFY(menu.color(QPalette::Window).lightness() > 200);
    TAboutBox box;
    QCOMPARE(box.palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(ContrastRatio(box.Version->palette().color(QPalette::WindowText),
                          box.palette().color(QPalette::Window)) >= 7);
  }

  void tabEntersTheExercisesAtTheSelectedOne_data() {
    QTest::addColumn<int>("selected");
    QTest::newRow("as created") << 2;
    QTest::newRow("first") << 0;
    QTest::newRow("last") << 9;
  }

  void tabEntersTheExercisesAtTheSelectedOne() {
    QFETCH(int, selected);
    const QList<QRadioButton *> radios = Radios(form);
    radios[selected]->setChecked(true);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->EditResultat->setFocus();
    QTest::keyClick(form->EditResultat, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), radios[selected]);
    // Space on the selected choice changes nothing.
    QTest::keyClick(radios[selected], Qt::Key_Space);
    QVERIFY(radios[selected]->isChecked());
    // The next Tab leaves the group.
    QTest::keyClick(radios[selected], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->ButtonNou);
    QTest::keyClick(form->ButtonNou, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), radios[selected]);
  }

  // The menu bar's overflow arrow is the program's own drawing; everything
  // else of the look stays with the chosen style. Reading the style's picture
  // would have loaded every image-format plugin at start-up.
  void menuBarOverflowArrowIsDrawnOverTheChosenStyle() {
    const auto *proxy = qobject_cast<const QProxyStyle *>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name(), chosenStyle);
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image-format plugin was loaded");

    // Narrower than its items, the menu bar shows the arrow, drawn.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->resize(160, form->height());
    auto *more = form->menuBar()->findChild<QToolButton *>();
    QVERIFY(more);
    QTRY_VERIFY(more->isVisible());
    const QImage arrow = more->icon().pixmap(QSize(16, 16)).toImage();
    int inked = 0;
    for (int y = 0; y < arrow.height(); ++y)
      for (int x = 0; x < arrow.width(); ++x)
        inked += qAlpha(arrow.pixel(x, y)) > 128;
    QVERIFY2(inked >= 8 && inked < arrow.width() * arrow.height() / 2,
             qPrintable(QStringLiteral("%1 inked pixels").arg(inked)));
  }

  // Alt alone enters the menu bar at its first item, and the item looks
  // chosen: Enter would run it. So does the next one the arrow reaches.
  void menuBarShowsTheItemChosenFromTheKeyboard() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QMenuBar *bar = form->menuBar();
    const auto itemLook = [bar](QAction *item) {
      return bar->grab(bar->actionGeometry(item)).toImage();
    };
    const QImage sortirBefore = itemLook(form->MenuSortir);
    const QImage opcionsBefore = itemLook(form->MenuOpcions->menuAction());
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
    QCOMPARE(bar->activeAction(), form->MenuSortir);
    QVERIFY(bar->hasFocus());
    QVERIFY2(itemLook(form->MenuSortir) != sortirBefore, "the chosen item looks as before");
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), form->MenuOpcions->menuAction());
    QVERIFY(!form->MenuOpcions->isVisible());
    QVERIFY2(itemLook(form->MenuOpcions->menuAction()) != opcionsBefore,
             "the chosen item looks as before");
    QCOMPARE(itemLook(form->MenuSortir), sortirBefore);
    QTest::keyClick(bar, Qt::Key_Escape);
  }

  void arrowsMoveTheSelectionWithinTheGroup() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->RadioButtonTM1X->setFocus();
    QTest::keyClick(form->RadioButtonTM1X, Qt::Key_Down);
    QVERIFY(form->RadioButtonTD1X->isChecked());
    QCOMPARE(QApplication::focusWidget(), form->RadioButtonTD1X);
    QCOMPARE(form->ExerciseTitle, form->RadioButtonTD1X->text());
    QTest::keyClick(form->RadioButtonTD1X, Qt::Key_Up);
    QTest::keyClick(form->RadioButtonTM1X, Qt::Key_Up);
    QVERIFY(form->RadioButtonTR1X->isChecked());
    // Tab now comes back to the choice the arrows reached.
    form->EditResultat->setFocus();
    QTest::keyClick(form->EditResultat, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->RadioButtonTR1X);
  }
};

QTEST_MAIN(LookTest)
#include "LookTest.moc"
