// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>

#include "AboutTexts.h"
#include "Delay.h"
#include "Look.h"
#include "Pictures.h"
#include "WebAddresses.h"
#include "WindowFrame.h"

TAboutBox *AboutBox = nullptr;

// ---- Texts and pictures. ----

namespace {

const QColor Silver(192, 192, 192);

void SetTextColour(QWidget *widget, const QColor &colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::ButtonText, colour);
  widget->setPalette(palette);
}

// The OK button's glyph.
constexpr CheckMarkShape CheckMark{18, 3.2, {{2.5, 9.5}, {7, 14}, {15.5, 3.5}}};

// A picture control: shows its picture from the top-left corner, or centred,
// cut to the control's size. The picture is drawn when the control is first
// shown; the control's place and size are set here, whatever the picture.
template <typename Label>
Label *MakePicture(QWidget *parent, const char *name, const QRect &geometry,
                   TPictureLabel::Drawing picture, bool centred) {
  auto *label = new Label(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->SetPicture(picture);
  label->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A control without a click handler of its own keeps the click: it does not
// reach the panel beneath.
void KeepClicks(QWidget *widget) {
  widget->setAttribute(Qt::WA_NoMousePropagation);
}

QString HostOf(const char *address) {
  return QUrl(QString::fromLatin1(address)).host();
}

} // namespace

void OpenWebAddress(const char *address) {
  // Nothing to report when no program takes the address, so nothing to wait
  // for either: the click is handed on and the window goes on at once.
  QDesktopServices::openUrl(QUrl(QString::fromLatin1(address)));
}

// ---- The window. ----

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("AboutBox"));
  UseProgramLook();
  setWindowTitle(QStringLiteral("Parlant de..."));
  setFixedSize(ClientWidth, ClientHeight);
  QPalette silver = LightPalette();
  silver.setColor(QPalette::Window, Silver);
  silver.setColor(QPalette::Button, Silver);
  setPalette(silver);
  setAutoFillBackground(true);
  setFont(ProgramFont(QStringLiteral("System"), 13));
  setCursor(Qt::PointingHandCursor);
  // The program's icon, for every window that sets none of its own.
  if (QApplication::windowIcon().isNull())
    QApplication::setWindowIcon(ProgramIcon());

  CreateControls();
  for (QLabel *label : {ProductName, Version, Copyright, Comments})
    KeepOwnLook(label);
  ConnectHandlers();
  FormCreate();
}

void TAboutBox::CreateControls() {
  const QCursor arrow(Qt::ArrowCursor);
  const QCursor hand(Qt::PointingHandCursor);

  ImagePallassoBerto = MakePicture<TClickLabel>(this, "ImagePallassoBerto", QRect(70, 2, 172, 338),
                                                ClownPicture, true);
  ImagePallassoBerto->setToolTip(QStringLiteral("Sóc el Pallasso Berto :)"));
  ImagePallassoBerto->setCursor(arrow);
  ImagePallassoBerto->hide();

  Panel1 = new TClickPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(16, 16, 273, 150);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setCursor(hand);

  ImageOrella =
      MakePicture<TPictureLabel>(Panel1, "ImageOrella", QRect(12, 20, 33, 33), EarPicture, false);
  ImageOrella->setCursor(arrow);
  KeepClicks(ImageOrella);

  ProductName = new TClickLabel(QStringLiteral("Zidudorerede - Zuzizi"), Panel1);
  ProductName->setObjectName(QStringLiteral("ProductName"));
  ProductName->setGeometry(54, 2, 217, 48);
  ProductName->setFont(ProgramFont(QStringLiteral("Comic Sans MS"), 19, true));
  SetTextColour(ProductName, QColor(0, 128, 0));
  ProductName->setAlignment(Qt::AlignCenter);
  ProductName->setWordWrap(true);
  // The hint names the maker while a click opens the author's address (see
  // ProductNameClick): the program's own pairing, kept as it has always
  // been, not a crossed wire.
  ProductName->setToolTip(QString::fromLatin1(MakerWebAddress));
  ProductName->setCursor(hand);

  const QFont smallBold = ProgramFont(QStringLiteral("Comic Sans MS"), 11, true);
  // The version number is the project's, given by the build.
  Version = new TClickLabel(QStringLiteral("Versió " TAULES_VERSION " - 07/11/2012"), Panel1);
  Version->setObjectName(QStringLiteral("Version"));
  Version->setGeometry(105, 58, 136, 16);
  Version->setFont(smallBold);
  SetTextColour(Version, Qt::black);
  Version->setCursor(arrow);
  // A label that fits its text, growing from its top-left corner.
  Version->adjustSize();

  // The author's address, between the version and the comments line.
  Copyright = new TClickLabel(HostOf(AuthorWebAddress), Panel1);
  Copyright->setObjectName(QStringLiteral("Copyright"));
  Copyright->setFont(smallBold);
  SetTextColour(Copyright, QColor(0, 0, 128));
  Copyright->setToolTip(Copyright->text());
  Copyright->setCursor(hand);
  Copyright->adjustSize();
  Copyright->move(54 + (217 - Copyright->width()) / 2, 76);

  Comments = new TClickLabel(Panel1);
  Comments->setObjectName(QStringLiteral("Comments"));
  Comments->setGeometry(8, 94, 257, 52);
  Comments->setFont(smallBold);
  SetTextColour(Comments, QColor(128, 128, 128));
  Comments->setWordWrap(true);
  Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Comments->setCursor(hand);

  Bevel2 = new QFrame(Panel1);
  Bevel2->setObjectName(QStringLiteral("Bevel2"));
  Bevel2->setGeometry(8, 16, 40, 41);
  Bevel2->setFrameStyle(QFrame::Box | QFrame::Raised);
  Bevel2->setCursor(arrow);
  KeepClicks(Bevel2);

  ImageOrdinador = MakePicture<TPictureLabel>(Panel1, "ImageOrdinador", QRect(12, 20, 33, 33),
                                              ComputerPicture, false);
  ImageOrdinador->setCursor(arrow);
  KeepClicks(ImageOrdinador);
  ImageOrdinador->hide();

  OKButton = new TGlyphButton(QStringLiteral("D'acord"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(111, 352, 77, 27);
  OKButton->setFont(ProgramFont(QStringLiteral("MS Sans Serif"), 11, true));
  SetTextColour(OKButton, Qt::black);
  OKButton->setIcon(OkGlyph(CheckMark));
  OKButton->setIconSize(QSize(18, 18));
  OKButton->setDefault(true);
  OKButton->setCursor(hand);

  Panel2 = new TClickPanel(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setGeometry(16, 180, 273, 161);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->setCursor(arrow);

  ImageQuelmo = MakePicture<TClickLabel>(Panel2, "ImageQuelmo", QRect(24, 16, 226, 131),
                                         MakerLogoPicture, false);
  ImageQuelmo->setCursor(hand);
  ImageQuelmo->hide();
  ImageCorvil = MakePicture<TClickLabel>(Panel2, "ImageCorvil", QRect(24, 16, 220, 112),
                                         FamilyLogoPicture, true);
  ImageCorvil->setCursor(hand);
  ImageTessa = MakePicture<TClickLabel>(Panel2, "ImageTessa", QRect(24, 16, 226, 131),
                                        DedicationPicture, true);
  ImageTessa->setCursor(arrow);
  ImageTessa->hide();
  ImageInteligencia = MakePicture<TClickLabel>(Panel2, "ImageInteligencia", QRect(0, 0, 273, 161),
                                               IntelligencePicture, true);
  ImageInteligencia->setCursor(arrow);
  ImageInteligencia->hide();

  // A new memo lays out its one-line page at once, in the font it has then,
  // and again on every change of font while it holds one line; a page of many
  // lines waits until it is shown. Made inside the panel it would load the
  // window's face, which nothing shown uses, and then its own face, hidden
  // until a click. So it takes its lines first, then its face, and then joins
  // the panel (the last of the panel's controls, as if made there).
  Memo1 = new QPlainTextEdit;
  Memo1->setPlainText(AboutMemoLines().join(QLatin1Char('\n')));
  Memo1->setFont(ProgramFont(QStringLiteral("Comic Sans MS"), 13, true));
  Memo1->setParent(Panel2);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(0, 0, 273, 161);
  QPalette memoColours = Memo1->palette();
  memoColours.setColor(QPalette::Base, Silver);
  memoColours.setColor(QPalette::Text, Qt::black);
  Memo1->setPalette(memoColours);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setCursor(arrow);
  // A click on the memo is the memo's own: it neither hides it nor reaches
  // the panel.
  KeepClicks(Memo1);
  KeepClicks(Memo1->viewport());
  Memo1->hide();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(PictureInterval);
}

void TAboutBox::ConnectHandlers() {
  connect(Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(Panel1, &TClickPanel::clicked, this, &TAboutBox::Panel1Click);
  connect(Panel2, &TClickPanel::clicked, this, &TAboutBox::Panel2Click);
  connect(Version, &TClickLabel::clicked, this, &TAboutBox::VersionClick);
  connect(ImagePallassoBerto, &TClickLabel::clicked, this, &TAboutBox::ImagePallassoBertoClick);
  connect(ImageCorvil, &TClickLabel::clicked, this, &TAboutBox::ImageCorvilClick);
  connect(ImageQuelmo, &TClickLabel::clicked, this, &TAboutBox::ImageQuelmoClick);
  connect(ImageInteligencia, &TClickLabel::clicked, this, &TAboutBox::ImageInteligenciaClick);
  connect(ImageTessa, &TClickLabel::clicked, this, &TAboutBox::ImageTessaClick);
  connect(Copyright, &TClickLabel::clicked, this, &TAboutBox::CopyrightClick);
  connect(ProductName, &TClickLabel::clicked, this, &TAboutBox::ProductNameClick);
  connect(Comments, &TClickLabel::clicked, this, &TAboutBox::CommentsClick);
}

// ---- Creation, showing, closing. ----

void TAboutBox::FormCreate() {
  Memo1->setReadOnly(true);
  Comments->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Five pixels down and five shorter: the bottom edge stays at 146.
  Comments->setGeometry(Comments->x(), Comments->y() + 5, Comments->width(),
                        Comments->height() - 5);
  Comments->setText(AcknowledgementLine);
}

void TAboutBox::FormShow() {
  Timer1->start();
  OKButton->setFocus();
}

void TAboutBox::FormClose() {
  Timer1->stop();
}

void TAboutBox::showEvent(QShowEvent *event) {
  if (!event->spontaneous()) {
    PlaceOnFirstShow();
    FormShow();
  }
  QDialog::showEvent(event);
}

void TAboutBox::PlaceOnFirstShow() {
  // Centred on the screen by its outer edge, at the size of this first
  // showing (the splash's reduced height); later showings keep the place.
  const QSize size = ToPlacementPixels(this->size(), PlacementScale(this));
  if (placed_) {
    // Kept in the window system's own pixels: at a scale factor Qt's logical
    // place may lie a pixel off them.
    if (placedAt_ && ProgramsPlaceWindows())
      PlaceClientRect(this, QRect(*placedAt_, size));
    return;
  }
  placed_ = true;
  const QRect screen = PlacementScreen(this);
  if (screen.isEmpty())
    return;
  // Not mapped yet: the window manager is asked for the frame it will draw.
  const QMargins frame = FrameBeforeMapping(this);
  const QSize outer = size.grownBy(frame);
  const QRect client = ClientRectFor(CentredOuterOrigin(screen, outer), outer, frame);
  PlaceClientRect(this, client);
  placedAt_ = client.topLeft();
}

void TAboutBox::closeEvent(QCloseEvent *event) {
  FormClose();
  QDialog::closeEvent(event);
}

void TAboutBox::done(int result) {
  // OK, Escape and the close button all end here; the timer stops with them.
  FormClose();
  QDialog::done(result);
}

void TAboutBox::mousePressEvent(QMouseEvent *event) {
  pressedOnBackground_ = event->button() == Qt::LeftButton;
  QDialog::mousePressEvent(event);
}

void TAboutBox::mouseReleaseEvent(QMouseEvent *event) {
  const bool click = pressedOnBackground_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressedOnBackground_ = false;
  QDialog::mouseReleaseEvent(event);
  if (click)
    FormClick();
}

void TAboutBox::ShowAsSplash() {
  const int fullHeight = height();
  OKButton->hide();
  setFixedHeight(fullHeight - SplashCut);
  show();
  // No picture changes during the splash.
  Timer1->stop();
  Delay(SplashDelay);
  hide();
  setFixedHeight(fullHeight);
  OKButton->show();
}

// ---- Pictures. ----

std::array<TClickLabel *, 4> TAboutBox::PictureRing() const {
  return {ImageQuelmo, ImageInteligencia, ImageTessa, ImageCorvil};
}

void TAboutBox::ShowNextPicture(TClickLabel *shown) {
  const std::array<TClickLabel *, 4> ring = PictureRing();
  const auto at = std::find(ring.begin(), ring.end(), shown);
  shown->hide();
  ring[(static_cast<std::size_t>(at - ring.begin()) + 1) % ring.size()]->show();
}

void TAboutBox::Timer1Timer() {
  // The first of the ring that is showing gives way to the next; with none
  // showing, the ring stands still.
  for (TClickLabel *picture : PictureRing())
    if (!picture->isHidden()) {
      ShowNextPicture(picture);
      break;
    }
  if (!ImageOrdinador->isHidden()) {
    ImageOrdinador->hide();
    ImageOrella->show();
  } else {
    ImageOrdinador->show();
    ImageOrella->hide();
  }
}

void TAboutBox::ImageCorvilClick() {
  ShowNextPicture(ImageCorvil);
}

void TAboutBox::ImageQuelmoClick() {
  ShowNextPicture(ImageQuelmo);
}

void TAboutBox::ImageInteligenciaClick() {
  ShowNextPicture(ImageInteligencia);
}

void TAboutBox::ImageTessaClick() {
  ShowNextPicture(ImageTessa);
}

// ---- Panels, memo and clown. ----

void TAboutBox::FormClick() {
  Memo1->setVisible(Memo1->isHidden());
}

void TAboutBox::Panel2Click() {
  Memo1->setVisible(Memo1->isHidden());
}

void TAboutBox::Panel1Click() {
  Panel1->hide();
  Panel2->hide();
  ImagePallassoBerto->show();
}

void TAboutBox::VersionClick() {
  Panel1Click();
}

void TAboutBox::ImagePallassoBertoClick() {
  ImagePallassoBerto->hide();
  Panel1->show();
  Panel2->show();
}

// ---- Texts and addresses. ----

void TAboutBox::CopyrightClick() {
  OpenWebAddress(AuthorWebAddress);
}

void TAboutBox::ProductNameClick() {
  // The author's address, although the hint shows the maker's: the program
  // has always paired them so.
  OpenWebAddress(AuthorWebAddress);
}

void TAboutBox::CommentsClick() {
  Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Comments->setText(CreditLine);
}
