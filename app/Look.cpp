// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

#include "DrawnIcon.h"

namespace {

// The layout's faces and the installed faces of the same widths: Liberation
// Sans (and Arimo, Arial) keeps the Windows sans serif's metrics, Comic Neue is
// a comic-style face. None of them is a script face.
struct FaceMapping {
  const char *family;
  QStringList faces;
};

constexpr int MappingCount = 3;

const FaceMapping &Mapping(int index) {
  static const FaceMapping mappings[MappingCount] = {
      {"MS Sans Serif",
       {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")}},
      {"System",
       {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")}},
      {"Comic Sans MS", {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS")}},
  };
  return mappings[index];
}

QString PlainSans() {
  // The desktop's general face: a plain face, never a script or symbol one.
  return QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
}

// The menu bar's overflow arrow ("more items"), painted only if it is ever
// shown. The style's own picture is read from an image file, and reading any
// image makes Qt load every image-format plugin, which start-up otherwise
// never needs.
class OverflowArrow : public DrawnIconEngine {
public:
  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
    const QPalette palette = QApplication::palette();
    const QColor colour = palette.color(
        mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
    const qreal unit = qMin(rect.width(), rect.height()) / 8.0;
    const QPointF centre = QRectF(rect).center();
    QPainterPath arrows;
    for (const qreal dx : {-1.5 * unit, 0.5 * unit}) {
      arrows.moveTo(centre + QPointF(dx - unit, -2 * unit));
      arrows.lineTo(centre + QPointF(dx + unit, 0));
      arrows.lineTo(centre + QPointF(dx - unit, 2 * unit));
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, qMax<qreal>(1, unit), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(arrows);
    painter->restore();
  }
  QIconEngine *clone() const override { return new OverflowArrow; }
};

// The desktop's style, with the overflow arrow above, and a menu bar that
// shows its chosen item while it is walked from the keyboard.
class ProgramStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                     const QWidget *widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton)
      return QIcon(new OverflowArrow);
    return QProxyStyle::standardIcon(which, option, widget);
  }

  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget) const override {
    // Entered with Alt, the menu bar has the focus and a chosen item but no
    // open menu; several styles draw a chosen item only while its menu is
    // open, so Enter would run an item the user cannot see. It is drawn as
    // open then.
    if (element == CE_MenuBarItem && (option->state & State_Selected) &&
        !(option->state & State_Sunken) && qobject_cast<const QMenuBar *>(widget) &&
        widget->hasFocus())
      if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
        QStyleOptionMenuItem chosen = *item;
        chosen.state |= State_Sunken;
        return QProxyStyle::drawControl(element, &chosen, painter, widget);
      }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

} // namespace

QStringList FacesFor(const QString &family) {
  for (int i = 0; i < MappingCount; ++i)
    if (family.compare(QLatin1String(Mapping(i).family), Qt::CaseInsensitive) == 0)
      return Mapping(i).faces;
  return {family};
}

QString InstalledFamily(const QString &family) {
  // Looked up once per name: only installed families are asked for, so the
  // font database never searches for a face that is not there.
  static QHash<QString, QString> found;
  if (const auto known = found.constFind(family); known != found.constEnd())
    return *known;
  // The list of installed families, not hasFamily: that one also has the
  // desktop's aliases resolved for every name it is given.
  static const QStringList installed = QFontDatabase::families();
  QString chosen;
  for (const QString &face : FacesFor(family))
    if (installed.contains(face, Qt::CaseInsensitive)) {
      chosen = face;
      break;
    }
  if (chosen.isEmpty())
    chosen = PlainSans();
  found.insert(family, chosen);
  return chosen;
}

QFont ProgramFont(const QString &family, int pixels, bool bold) {
  QFont font(InstalledFamily(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  // Each face's own hints: crisp stems at 11 px, as on the desktop the layout
  // was drawn for, and a lighter start than the auto-hinter, which analyses
  // the face again for every size.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QPalette LightPalette() {
  const QColor face(240, 240, 240);
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  const QColor grey(109, 109, 109);
  QPalette palette(black, face, white, QColor(160, 160, 160), QColor(160, 160, 160), black, white,
                   white, face);
  palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
  palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
  palette.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
  palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
  palette.setColor(QPalette::HighlightedText, white);
  palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  palette.setColor(QPalette::ToolTipText, black);
  palette.setColor(QPalette::PlaceholderText, grey);
  palette.setColor(QPalette::Link, QColor(0, 0, 255));
  palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
  palette.setColor(QPalette::BrightText, white);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(204, 204, 204));
  return palette;
}

namespace {

QFont ProgramDefaultFont() {
  return ProgramFont(QStringLiteral("MS Sans Serif"), 11);
}

// A desktop's platform theme (qt6ct, for one) sets the desktop's face as the
// application's once the program runs, and again whenever the user changes
// it; every window without a face of its own (dialogs, the progress window)
// would take it, and the layouts made for the program's face would cut
// their texts. The program's face is set back at once.
class ProgramFontKeeper : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationFontChange && !restoring_ &&
        QApplication::font() != ProgramDefaultFont()) {
      restoring_ = true;
      QApplication::setFont(ProgramDefaultFont());
      restoring_ = false;
    }
    return false;
  }

private:
  bool restoring_ = false;
};

} // namespace

void UseProgramLook() {
  if (!qApp)
    return;
  QApplication::setPalette(LightPalette());
  static bool mapped = false;
  if (mapped)
    return;
  mapped = true;
  // Over the style the desktop (or the user's -style) chose, so nothing else
  // of its look changes.
  if (QStyle *chosen = QStyleFactory::create(QApplication::style()->name()))
    QApplication::setStyle(new ProgramStyle(chosen));
  // The window's own face and size is also the program's default, so that a
  // control made before it takes its parent's font (the log field's document
  // among them) lays out in the face already loaded, not in the desktop's.
  QApplication::setFont(ProgramDefaultFont());
  qApp->installEventFilter(new ProgramFontKeeper(qApp));
  // Anything else that names a layout face finds the installed one directly.
  for (int i = 0; i < MappingCount; ++i)
    QFont::insertSubstitution(QLatin1String(Mapping(i).family),
                              InstalledFamily(QLatin1String(Mapping(i).family)));
}

void KeepOwnLook(QLabel *label) {
  if (!qApp || qApp->styleSheet().isEmpty())
    return;
  const QFont font = label->font();
  label->setStyleSheet(
      QStringLiteral("QLabel { font-family: \"%1\"; font-size: %2px; font-weight: %3; "
                     "font-style: normal; color: %4; padding: 0px; margin: 0px; border: none; "
                     "background: transparent; }")
          .arg(font.family())
          .arg(font.pixelSize())
          .arg(font.bold() ? 700 : 400)
          .arg(label->palette().color(QPalette::WindowText).name()));
}
