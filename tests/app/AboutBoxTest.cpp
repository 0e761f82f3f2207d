// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: its controls, the picture ring, the clicks, the state it
// keeps from one opening to the next, and its use as the start-up splash.
#include "AboutBox.h"
#include "Pictures.h"
#include "WebAddresses.h"

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

// Takes the addresses the window asks the desktop to open.
class UrlRecorder : public QObject {
  Q_OBJECT
public:
  // The addresses handed to open, in the order the window asked for them.
  QList<QUrl> opened;
public slots:
  // Has the form QDesktopServices::setUrlHandler needs: a slot taking a QUrl, named in the handler
  // call.
  void open(const QUrl &url) { opened << url; }
};

// Drives TAboutBox through its public controls and slots: direct calls such as Timer1Timer stand
// for ticks and clicks, while QTest mouse and key events check that real events reach them.
class TestAboutBox : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void init();
  void cleanup();

  // Each _data slot gives the rows for the slot of the same name, which QtTest runs once per row.
  void controlsAsCreated_data();
  void controlsAsCreated();
  void windowAndTexts();
  void handPointer_data();
  void handPointer();
  void memoHoldsSixBlocks();
  void programIcon();

  void timerRing_data();
  void timerRing();
  void timerStepWithNoPictureShown();
  void clickRing();
  void clownReplacesBothPanels_data();
  void clownReplacesBothPanels();
  void clickOnSmallPictureDoesNothing();
  void memoToggles();
  void commentsLine();
  void webAddresses();

  void timerRunsOnlyWhileOpen();
  void stateKeptAcrossOpenings();
  void enterClosesWithOk();
  void splash();

private:
  // Runs check inside the modal loop of exec(), then closes with OK.
  int execWith(const std::function<void()> &check);
  // Object names of the lower panel's shown pictures joined by "+": one shown gives its name, none
  // gives an empty string; isHidden reads the widget's own flag, so it answers before the window
  // is shown.
  QString lowerPicture() const;
  QString upperPicture() const;

  // Owned here: made in init, deleted in cleanup.
  TAboutBox *box = nullptr;
};

void TestAboutBox::initTestCase() {
  // Otherwise closing the about window, the only window, would quit the application in the middle
  // of the tests.
  QApplication::setQuitOnLastWindowClosed(false);
}

// A new window for each test function, so ticks, clicks and openings of one test never reach the
// next.
void TestAboutBox::init() {
  box = new TAboutBox;
}

void TestAboutBox::cleanup() {
  delete box;
  box = nullptr;
}

// The single shot is queued before exec starts, so it runs inside exec's modal loop with the
// window shown; the OK click then accepts and exec returns the result.
int TestAboutBox::execWith(const std::function<void()> &check) {
  QTimer::singleShot(0, box, [this, check] {
    check();
    QTest::mouseClick(box->OKButton, Qt::LeftButton);
  });
  return box->exec();
}

QString TestAboutBox::lowerPicture() const {
  QStringList shown;
  for (QWidget *picture : std::initializer_list<QWidget *>{box->ImageCorvil, box->ImageQuelmo,
                                                           box->ImageInteligencia, box->ImageTessa})
    if (!picture->isHidden())
      shown << picture->objectName();
  return shown.join('+');
}

QString TestAboutBox::upperPicture() const {
  QStringList shown;
  for (QWidget *picture : std::initializer_list<QWidget *>{box->ImageOrella, box->ImageOrdinador})
    if (!picture->isHidden())
      shown << picture->objectName();
  return shown.join('+');
}

void TestAboutBox::controlsAsCreated_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<bool>("hidden");
  // Columns: object name, parent's object name, geometry relative to the parent and the hidden
  // flag, as just after construction.
  QTest::newRow("clown") << "ImagePallassoBerto"
                         << "AboutBox" << QRect(70, 2, 172, 338) << true;
  QTest::newRow("upper panel") << "Panel1"
                               << "AboutBox" << QRect(16, 16, 273, 150) << false;
  QTest::newRow("small picture") << "ImageOrella"
                                 << "Panel1" << QRect(12, 20, 33, 33) << false;
  QTest::newRow("title") << "ProductName"
                         << "Panel1" << QRect(54, 2, 217, 48) << false;
  // Moved down by five and made shorter by five at creation.
  QTest::newRow("comments") << "Comments"
                            << "Panel1" << QRect(8, 99, 257, 47) << false;
  QTest::newRow("bevel") << "Bevel2"
                         << "Panel1" << QRect(8, 16, 40, 41) << false;
  QTest::newRow("computer") << "ImageOrdinador"
                            << "Panel1" << QRect(12, 20, 33, 33) << true;
  QTest::newRow("OK") << "OKButton"
                      << "AboutBox" << QRect(111, 352, 77, 27) << false;
  QTest::newRow("lower panel") << "Panel2"
                               << "AboutBox" << QRect(16, 180, 273, 161) << false;
  QTest::newRow("maker's logo") << "ImageQuelmo"
                                << "Panel2" << QRect(24, 16, 226, 131) << true;
  QTest::newRow("family logo") << "ImageCorvil"
                               << "Panel2" << QRect(24, 16, 220, 112) << false;
  QTest::newRow("dedication") << "ImageTessa"
                              << "Panel2" << QRect(24, 16, 226, 131) << true;
  QTest::newRow("quotation") << "ImageInteligencia"
                             << "Panel2" << QRect(0, 0, 273, 161) << true;
  QTest::newRow("memo") << "Memo1"
                        << "Panel2" << QRect(0, 0, 273, 161) << true;
}

void TestAboutBox::controlsAsCreated() {
  QFETCH(QString, name);
  QFETCH(QString, parent);
  QFETCH(QRect, geometry);
  QFETCH(bool, hidden);
  auto *control = box->findChild<QWidget *>(name);
  QVERIFY(control);
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(control->geometry(), geometry);
  // isHidden, not isVisible: the window is never shown here, so every control would count as
  // invisible.
  QCOMPARE(control->isHidden(), hidden);
}

void TestAboutBox::windowAndTexts() {
  QCOMPARE(box->size(), QSize(303, 383));
  QCOMPARE(box->windowTitle(), QStringLiteral("Parlant de..."));
  // Equal minimum and maximum sizes keep the window from being resized.
  QCOMPARE(box->minimumSize(), box->maximumSize());
  QVERIFY(box->windowFlags() & Qt::WindowCloseButtonHint);
  QVERIFY(!(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QCOMPARE(box->palette().color(QPalette::Window), QColor(192, 192, 192));
  QCOMPARE(box->ProductName->text(), QStringLiteral("Zidudorerede - Zuzizi"));
  QCOMPARE(box->ProductName->toolTip(), QString(MakerWebAddress));
  QCOMPARE(box->ProductName->font().pixelSize(), 19);
  QVERIFY(box->ProductName->font().bold());
  QCOMPARE(box->ProductName->palette().color(QPalette::WindowText), QColor(0, 128, 0));
  QCOMPARE(box->Version->text(), QStringLiteral("Versió 24 - 07/11/2012"));
  QCOMPARE(box->Version->font().pixelSize(), 11);
  QCOMPARE(box->Version->pos(), QPoint(105, 58));
  // The version label must be wide enough for its whole text in its own font.
  QVERIFY(box->Version->width() >=
          box->Version->fontMetrics().horizontalAdvance(box->Version->text()));
  QCOMPARE(box->Comments->palette().color(QPalette::WindowText), QColor(128, 128, 128));
  QCOMPARE(box->Comments->text(), TAboutBox::AcknowledgementLine);
  QCOMPARE(box->Comments->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QCOMPARE(box->ImagePallassoBerto->toolTip(), QStringLiteral("Sóc el Pallasso Berto :)"));
  QCOMPARE(box->OKButton->text(), QStringLiteral("D'acord"));
  QVERIFY(box->OKButton->isDefault());
  QCOMPARE(box->OKButton->font().pixelSize(), 11);
  QVERIFY(box->OKButton->font().bold());
  QVERIFY(!box->Timer1->isActive());
  // 3500 ms, the step between the timerRing rows.
  QCOMPARE(box->Timer1->interval(), 3500);

  // The author's address, bare, lies between the version and the comments.
  const QString host = QUrl(AuthorWebAddress).host();
  QVERIFY(!host.isEmpty());
  QCOMPARE(box->Copyright->text(), host);
  QCOMPARE(box->Copyright->toolTip(), host);
  QCOMPARE(box->Copyright->parentWidget(), box->Panel1);
  QVERIFY(box->Copyright->geometry().top() >= box->Version->geometry().bottom());
  QVERIFY(box->Copyright->geometry().bottom() < box->Comments->geometry().top());
  QVERIFY(box->Panel1->rect().contains(box->Copyright->geometry()));

  // Pictures at the sizes they are drawn.
  QCOMPARE(box->ImagePallassoBerto->pixmap().deviceIndependentSize().toSize(), QSize(172, 338));
  QCOMPARE(box->ImageOrella->pixmap().deviceIndependentSize().toSize(), QSize(39, 33));
  QCOMPARE(box->ImageOrdinador->pixmap().deviceIndependentSize().toSize(), QSize(32, 32));
  QCOMPARE(box->ImageQuelmo->pixmap().deviceIndependentSize().toSize(), QSize(226, 131));
  QCOMPARE(box->ImageCorvil->pixmap().deviceIndependentSize().toSize(), QSize(220, 112));
  QCOMPARE(box->ImageTessa->pixmap().deviceIndependentSize().toSize(), QSize(150, 125));
  QCOMPARE(box->ImageInteligencia->pixmap().deviceIndependentSize().toSize(), QSize(242, 131));
}

void TestAboutBox::handPointer_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("hand");
  QTest::newRow("window") << "AboutBox" << true;
  QTest::newRow("upper panel") << "Panel1" << true;
  QTest::newRow("title") << "ProductName" << true;
  QTest::newRow("comments") << "Comments" << true;
  QTest::newRow("OK") << "OKButton" << true;
  QTest::newRow("maker's logo") << "ImageQuelmo" << true;
  QTest::newRow("family logo") << "ImageCorvil" << true;
  QTest::newRow("lower panel") << "Panel2" << false;
  QTest::newRow("version") << "Version" << false;
  QTest::newRow("small picture") << "ImageOrella" << false;
  QTest::newRow("dedication") << "ImageTessa" << false;
  QTest::newRow("quotation") << "ImageInteligencia" << false;
  QTest::newRow("clown") << "ImagePallassoBerto" << false;
}

void TestAboutBox::handPointer() {
  QFETCH(QString, name);
  QFETCH(bool, hand);
  // findChild searches only below the object, so the window itself is taken directly.
  QWidget *control = name == "AboutBox" ? box : box->findChild<QWidget *>(name);
  QVERIFY(control);
  QCOMPARE(control->cursor().shape() == Qt::PointingHandCursor, hand);
}

void TestAboutBox::memoHoldsSixBlocks() {
  QVERIFY(box->Memo1->isReadOnly());
  QCOMPARE(box->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(box->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(box->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  const QStringList lines = box->Memo1->toPlainText().split('\n');
  // Each of the five separators adds four lines (blank, dashes, dashes, blank), so of the 59 lines
  // the six blocks hold 39.
  QCOMPARE(lines.size(), 59);
  const QString separator = QStringLiteral("\n\n%1\n%1\n\n").arg(QString(31, '-'));
  const QStringList blocks = lines.join('\n').split(separator);
  QCOMPARE(blocks.size(), 6);
  for (const QString &block : blocks) {
    QVERIFY(!block.isEmpty());
    // No block holds an empty line, so the separators hold the only blank lines of the memo.
    QVERIFY2(!block.split('\n').contains(QString()), qPrintable(block));
  }
  QVERIFY(blocks[4].endsWith(QStringLiteral("\nQuelmo")));
}

void TestAboutBox::programIcon() {
  const QImage icon = ProgramIconImage();
  QCOMPARE(icon.size(), QSize(32, 32));
  QCOMPARE(icon.colorCount(), 16);
  // Set for every window once the about window exists; for dense screens it
  // also holds the same picture with every pixel doubled.
  const QIcon set = QApplication::windowIcon();
  QCOMPARE(set.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
  // Both sides go to RGB32 so the indexed image and the pixmap compare by colour, not by format.
  QCOMPARE(set.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32),
           icon.convertToFormat(QImage::Format_RGB32));
  // scaled uses Qt::FastTransformation by default, copying each pixel into a 2 x 2 block as
  // ProgramIcon does.
  QCOMPARE(set.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_RGB32),
           icon.scaled(64, 64).convertToFormat(QImage::Format_RGB32));
  QVERIFY(!box->windowIcon().isNull());
}

void TestAboutBox::timerRing_data() {
  QTest::addColumn<int>("ticks");
  QTest::addColumn<QString>("lower");
  QTest::addColumn<QString>("upper");
  // The lower picture steps through four, the upper alternates between two, so after four ticks
  // both are back where they started.
  QTest::newRow("opened") << 0 << "ImageCorvil"
                          << "ImageOrella";
  QTest::newRow("3.5 s") << 1 << "ImageQuelmo"
                         << "ImageOrdinador";
  QTest::newRow("7 s") << 2 << "ImageInteligencia"
                       << "ImageOrella";
  QTest::newRow("10.5 s") << 3 << "ImageTessa"
                          << "ImageOrdinador";
  QTest::newRow("14 s") << 4 << "ImageCorvil"
                        << "ImageOrella";
  QTest::newRow("17.5 s") << 5 << "ImageQuelmo"
                          << "ImageOrdinador";
}

void TestAboutBox::timerRing() {
  QFETCH(int, ticks);
  QFETCH(QString, lower);
  QFETCH(QString, upper);
  for (int i = 0; i < ticks; ++i)
    box->Timer1Timer();
  QCOMPARE(lowerPicture(), lower);
  QCOMPARE(upperPicture(), upper);
}

// With no lower picture shown, a tick shows none, while the upper picture still alternates.
void TestAboutBox::timerStepWithNoPictureShown() {
  box->ImageCorvil->hide();
  box->Timer1Timer();
  QCOMPARE(lowerPicture(), QString());
  QCOMPARE(upperPicture(), QStringLiteral("ImageOrdinador"));
}

void TestAboutBox::clickRing() {
  box->show();
  const QStringList ring = {"ImageCorvil", "ImageQuelmo", "ImageInteligencia", "ImageTessa",
                            "ImageCorvil"};
  for (int step = 1; step < ring.size(); ++step) {
    auto *shown = box->findChild<QWidget *>(ring[step - 1]);
    // Each click lands in the middle of the picture shown now, which must give way to the next in
    // the ring.
    QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(shown->width() / 2, shown->height() / 2));
    QCOMPARE(lowerPicture(), ring[step]);
    QCOMPARE(upperPicture(), QStringLiteral("ImageOrella")); // clicks leave it alone
    QVERIFY(box->Memo1->isHidden());
  }
}

void TestAboutBox::clownReplacesBothPanels_data() {
  QTest::addColumn<QString>("target"); // where the click lands in the upper panel
  QTest::newRow("version") << "Version";
  QTest::newRow("panel background") << "Panel1";
}

void TestAboutBox::clownReplacesBothPanels() {
  QFETCH(QString, target);
  box->show();
  box->Timer1Timer(); // the panels show something else than at creation
  box->FormClick();   // and the memo covers the lower panel
  if (target == "Version")
    QTest::mouseClick(box->Version, Qt::LeftButton);
  else
    QTest::mouseClick(box->Panel1, Qt::LeftButton, {}, QPoint(20, 80));
  QVERIFY(box->Panel1->isHidden());
  QVERIFY(box->Panel2->isHidden());
  // isVisible needs the window shown, hence show at the start.
  QVERIFY(box->ImagePallassoBerto->isVisible());

  // Unseen, the pictures go on changing.
  box->Timer1Timer();
  QTest::mouseClick(box->ImagePallassoBerto, Qt::LeftButton);
  QVERIFY(box->ImagePallassoBerto->isHidden());
  QVERIFY(box->Panel1->isVisible());
  QVERIFY(box->Panel2->isVisible());
  // Two ticks in all: the third picture of the lower ring and the upper's first again; the memo
  // opened before the clown is still open.
  QCOMPARE(lowerPicture(), QStringLiteral("ImageInteligencia"));
  QCOMPARE(upperPicture(), QStringLiteral("ImageOrella"));
  QVERIFY(box->Memo1->isVisible());
}

void TestAboutBox::clickOnSmallPictureDoesNothing() {
  box->show();
  // Clicks on the small picture and on its bevel are not taken as clicks on Panel1, which would
  // bring the clown.
  QTest::mouseClick(box->ImageOrella, Qt::LeftButton, {}, QPoint(16, 16));
  QTest::mouseClick(box->Bevel2, Qt::LeftButton, {}, QPoint(1, 1));
  QVERIFY(box->Panel1->isVisible());
  QVERIFY(box->ImagePallassoBerto->isHidden());
}

void TestAboutBox::memoToggles() {
  box->show();
  // (5, 5) and (5, 370) lie outside both panels, which start at x 16, so these clicks reach the
  // window itself.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5)); // window background
  QVERIFY(box->Memo1->isVisible());
  QTest::mouseClick(box->Memo1->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
  QVERIFY(box->Memo1->isVisible());
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 370));
  QVERIFY(box->Memo1->isHidden());
  // The lower panel's background around its picture.
  QTest::mouseClick(box->Panel2, Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(box->Memo1->isVisible());
  // Open over the lower panel, the memo fills it exactly.
  QCOMPARE(box->Memo1->geometry(), box->Panel2->rect());
  box->Panel2Click();
  QVERIFY(box->Memo1->isHidden());
  // Closing the memo leaves the lower picture as it was, the first of the ring.
  QCOMPARE(lowerPicture(), QStringLiteral("ImageCorvil"));
}

void TestAboutBox::commentsLine() {
  box->show();
  QTest::mouseClick(box->Comments, Qt::LeftButton);
  QCOMPARE(box->Comments->text(), TAboutBox::CreditLine);
  QCOMPARE(box->Comments->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  QVERIFY(TAboutBox::CreditLine.contains(QStringLiteral("Quelmo")));
  // A second call keeps the credit line: it switches once, not back and forth, and the label keeps
  // its geometry from creation.
  box->CommentsClick();
  QCOMPARE(box->Comments->text(), TAboutBox::CreditLine);
  QCOMPARE(box->Comments->geometry(), QRect(8, 99, 257, 47));
}

void TestAboutBox::webAddresses() {
  UrlRecorder recorder;
  // Both schemes go to the recorder, so whichever the addresses use, no real browser opens.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
  box->show();
  QTest::mouseClick(box->Copyright, Qt::LeftButton);
  QTest::mouseClick(box->ProductName, Qt::LeftButton);
  // Removed before the checks, so a failing QCOMPARE, which leaves the function, does not leave
  // them set.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  // Two openings of the author's address, one per click, in click order.
  QCOMPARE(recorder.opened, (QList<QUrl>{QUrl(AuthorWebAddress), QUrl(AuthorWebAddress)}));
  QVERIFY(box->isVisible());
}

void TestAboutBox::timerRunsOnlyWhileOpen() {
  bool runningWhileOpen = false;
  // The lambda runs while exec is open, so it reads the timer mid-opening; exec then returns
  // Accepted from the OK click.
  QCOMPARE(execWith([&] { runningWhileOpen = box->Timer1->isActive(); }), int(QDialog::Accepted));
  QVERIFY(runningWhileOpen);
  QVERIFY(!box->Timer1->isActive());
  QVERIFY(!box->isVisible());

  // The caption's close button ends it the same way.
  QTimer::singleShot(0, box, [this] { box->close(); });
  // Closing through close rather than OK also stops the timer; the return value is not checked.
  box->exec();
  QVERIFY(!box->Timer1->isActive());

  // A shortened interval: the real timer drives the ring.
  box->Timer1->setInterval(5);
  box->show();
  // QTRY_COMPARE keeps handling events until the first 5 ms tick has moved the ring to its second
  // picture, or its wait runs out.
  QTRY_COMPARE(lowerPicture(), QStringLiteral("ImageQuelmo"));
  // reject hides the window shown without exec, and the timer stops too.
  box->reject();
  QVERIFY(!box->Timer1->isActive());
}

void TestAboutBox::stateKeptAcrossOpenings() {
  // The first opening: two ticks, the credit line, the memo, then the clown.
  execWith([this] {
    box->Timer1Timer();
    box->Timer1Timer();
    box->CommentsClick();
    box->FormClick();
    box->VersionClick();
  });
  // Read after the first exec returns, once the window has had its place on screen.
  QPoint firstPlace = box->pos();
  bool sameOnReopening = false;
  // Every change made in the first opening must still be there, with the window at the same place.
  execWith([&] {
    sameOnReopening = lowerPicture() == "ImageInteligencia" && upperPicture() == "ImageOrella" &&
                      box->Comments->text() == TAboutBox::CreditLine && !box->Memo1->isHidden() &&
                      box->Panel1->isHidden() && box->Panel2->isHidden() &&
                      !box->ImagePallassoBerto->isHidden() && box->pos() == firstPlace;
  });
  QVERIFY(sameOnReopening);
}

void TestAboutBox::enterClosesWithOk() {
  bool focused = false;
  QTimer::singleShot(0, box, [&] {
    // OK must hold the focus as the window opens, so Return presses it as the default button.
    focused = box->focusWidget() == box->OKButton;
    QTest::keyClick(box, Qt::Key_Return);
  });
  QCOMPARE(box->exec(), int(QDialog::Accepted));
  QVERIFY(focused);
}

void TestAboutBox::splash() {
  // A short delay keeps the test fast; the 10 ms single shot below still fires within it.
  box->SplashDelay = 50;
  bool visible = false, okHidden = false, timerStopped = false;
  int height = 0;
  QString pictures;
  QTimer::singleShot(10, box, [&] {
    visible = box->isVisible();
    okHidden = box->OKButton->isHidden();
    timerStopped = !box->Timer1->isActive();
    height = box->height();
    pictures = lowerPicture() + ' ' + upperPicture();
  });
  // ShowAsSplash returns only after its delay, so the checks below read what the single shot saw
  // while the splash was up.
  box->ShowAsSplash();
  QVERIFY(visible);
  QVERIFY(okHidden);
  QVERIFY(timerStopped);
  // 28 pixels shorter while OK is hidden: 383 - 28 = 355.
  QCOMPARE(height, 383 - 28);
  QCOMPARE(pictures, QStringLiteral("ImageCorvil ImageOrella"));
  QCOMPARE(box->Comments->text(), TAboutBox::AcknowledgementLine);
  // Afterwards: hidden, full height, OK back, no timer.
  QVERIFY(!box->isVisible());
  QCOMPARE(box->height(), 383);
  QVERIFY(!box->OKButton->isHidden());
  QVERIFY(!box->Timer1->isActive());

  // Opened later from the menu it keeps the splash's place, OK shown.
  const QPoint splashPlace = box->pos();
  bool okShown = false;
  execWith([&] { okShown = box->OKButton->isVisible() && box->height() == 383; });
  QVERIFY(okShown);
  QCOMPARE(box->pos(), splashPlace);
}

// QTEST_MAIN creates the QApplication that the widgets and the pictures' fonts need, then runs the
// test slots.
QTEST_MAIN(TestAboutBox)
#include "AboutBoxTest.moc"
