// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

class QPlainTextEdit;
class QTimer;

// A label whose picture is drawn the first time it is needed: when the label
// is first painted, or when its pixmap is asked for. Most of the about window's
// pictures stay hidden until the picture ring or a click brings them up, so
// start-up need not pay for them.
class TPictureLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;
  using Drawing = QImage (*)();

  // The picture to show; drawn at once if the label is already visible.
  void SetPicture(Drawing drawing);
  // The picture, drawn now if it has not been yet.
  QPixmap pixmap() const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void DrawPicture();

  Drawing drawing_ = nullptr;
};

// A label that reports a click (press and release of the left button on it).
class TClickLabel : public TPictureLabel {
  Q_OBJECT
public:
  using TPictureLabel::TPictureLabel;
signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
};

// A panel that reports a click on its own background.
class TClickPanel : public QFrame {
  Q_OBJECT
public:
  using QFrame::QFrame;
signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
};

// A push button that draws its glyph at a fixed distance from its left edge
// and centres its caption in the room beside the glyph.
class TGlyphButton : public QPushButton {
  Q_OBJECT
public:
  using QPushButton::QPushButton;
  int GlyphMargin = 2;

protected:
  void paintEvent(QPaintEvent *event) override;
};

// The about window, created once at start-up and kept hidden between uses.
// Its texts are Catalan whatever the interface language.
class TAboutBox : public QDialog {
  Q_OBJECT
public:
  explicit TAboutBox(QWidget *parent = nullptr);

  // Shows the window for SplashDelay milliseconds as the start-up splash,
  // without its OK button, then hides it.
  void ShowAsSplash();
  int SplashDelay = 1000;

  static constexpr int ClientWidth = 303;
  static constexpr int ClientHeight = 383;
  // The strip cut off during the splash, where the OK button lies.
  static constexpr int SplashCut = 28;
  static constexpr int PictureInterval = 3500;

  // The one-sentence texts of the comments line.
  static const QString AcknowledgementLine;
  static const QString CreditLine;

  // ---- Controls, in the order they are created (later ones lie above). ----
  TClickLabel *ImagePallassoBerto = nullptr;
  TClickPanel *Panel1 = nullptr;
  TPictureLabel *ImageOrella = nullptr;
  TClickLabel *ProductName = nullptr;
  TClickLabel *Version = nullptr;
  TClickLabel *Copyright = nullptr;
  TClickLabel *Comments = nullptr;
  QFrame *Bevel2 = nullptr;
  TPictureLabel *ImageOrdinador = nullptr;
  TGlyphButton *OKButton = nullptr;
  TClickPanel *Panel2 = nullptr;
  TClickLabel *ImageQuelmo = nullptr;
  TClickLabel *ImageCorvil = nullptr;
  TClickLabel *ImageTessa = nullptr;
  TClickLabel *ImageInteligencia = nullptr;
  QPlainTextEdit *Memo1 = nullptr;
  QTimer *Timer1 = nullptr;

public slots:
  void FormCreate();
  void FormShow();
  void FormClose();
  void FormClick();
  void Timer1Timer();
  void Panel1Click();
  void Panel2Click();
  void VersionClick();
  void ImagePallassoBertoClick();
  void ImageCorvilClick();
  void ImageQuelmoClick();
  void ImageInteligenciaClick();
  void ImageTessaClick();
  void CopyrightClick();
  void ProductNameClick();
  void CommentsClick();

  void done(int result) override;

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  void CreateControls();
  void ConnectHandlers();
  void PlaceOnFirstShow();

  bool placed_ = false;
  bool pressedOnBackground_ = false;
};

// The memo's lines: six blocks parted by an empty line, two lines of
// hyphens and another empty line.
QStringList AboutMemoLines();

// Opens a web address with the desktop's default program for it.
void OpenWebAddress(const char *address);

extern TAboutBox *AboutBox;
