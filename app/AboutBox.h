// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPoint>

#include <array>
#include <optional>

#include "Controls.h"

class QPlainTextEdit;
class QTimer;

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
  // The pictures of the lower panel in the order they take turns; each step
  // hides the one shown and shows the next, the last giving way to the first.
  std::array<TClickLabel *, 4> PictureRing() const;
  void ShowNextPicture(TClickLabel *shown);

  bool placed_ = false;
  // The client's top-left corner where the first showing put it, in the
  // window system's pixels.
  std::optional<QPoint> placedAt_;
  bool pressedOnBackground_ = false;
};

// Opens a web address with the desktop's default program for it.
void OpenWebAddress(const char *address);

extern TAboutBox *AboutBox;
