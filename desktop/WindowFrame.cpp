// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#if defined(TAULES_HAVE_XCB) && QT_CONFIG(xcb)
#define TAULES_X11 1
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#ifdef TAULES_X11
namespace {

// The X11 connection of the application, when it runs on X11.
xcb_connection_t *Connection() {
  const auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
  const xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(const_cast<xcb_intern_atom_reply_t *>(reply));
  return atom;
}

struct Atoms {
  xcb_atom_t frameExtents = XCB_ATOM_NONE;
  xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
  xcb_atom_t supported = XCB_ATOM_NONE;
  xcb_atom_t supportingWmCheck = XCB_ATOM_NONE;
  xcb_atom_t workArea = XCB_ATOM_NONE;
  xcb_atom_t currentDesktop = XCB_ATOM_NONE;
};

const Atoms &AtomsOf(xcb_connection_t *connection) {
  static const Atoms atoms{
      Atom(connection, "_NET_FRAME_EXTENTS"), Atom(connection, "_NET_REQUEST_FRAME_EXTENTS"),
      Atom(connection, "_NET_SUPPORTED"),     Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
      Atom(connection, "_NET_WORKAREA"),      Atom(connection, "_NET_CURRENT_DESKTOP")};
  return atoms;
}

// The 32-bit values of a window property of this type; nothing when the
// property is absent or of another type.
std::optional<std::vector<std::uint32_t>>
Property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  xcb_get_property_reply_t *reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr);
  if (!reply)
    return std::nullopt;
  std::optional<std::vector<std::uint32_t>> values;
  if (reply->type == type && reply->format == 32) {
    const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
    values.emplace(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return values;
}

xcb_window_t RootOf(xcb_connection_t *connection, xcb_window_t window) {
  xcb_get_geometry_reply_t *reply =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  const xcb_window_t root = reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
  std::free(reply);
  return root;
}

xcb_window_t DefaultRoot(xcb_connection_t *connection) {
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  return screens.rem ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The size of a window as the server has it; nothing for a window that is
// gone.
std::optional<QSize> ServerSize(xcb_connection_t *connection, xcb_window_t window) {
  xcb_get_geometry_reply_t *reply =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  if (!reply)
    return std::nullopt;
  const QSize size(reply->width, reply->height);
  std::free(reply);
  return size;
}

// The window's client rectangle on the root window, in the server's pixels.
std::optional<QRect> ServerClientRect(xcb_connection_t *connection, xcb_window_t window) {
  const xcb_window_t root = RootOf(connection, window);
  const auto size = ServerSize(connection, window);
  if (root == XCB_WINDOW_NONE || !size)
    return std::nullopt;
  xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
  if (!reply)
    return std::nullopt;
  const QRect rect(QPoint(reply->dst_x, reply->dst_y), *size);
  std::free(reply);
  return rect;
}

// The work area the window manager publishes for the current desktop.
std::optional<QRect> PublishedWorkArea(xcb_connection_t *connection, xcb_window_t root) {
  const Atoms &atoms = AtomsOf(connection);
  const auto areas = Property(connection, root, atoms.workArea, XCB_ATOM_CARDINAL);
  if (!areas || areas->size() < 4)
    return std::nullopt;
  const auto desktop = Property(connection, root, atoms.currentDesktop, XCB_ATOM_CARDINAL);
  std::size_t index = desktop && !desktop->empty() ? desktop->front() : 0;
  if (4 * index + 4 > areas->size())
    index = 0;
  const auto &a = *areas;
  return QRect(static_cast<int>(a[4 * index]), static_cast<int>(a[4 * index + 1]),
               static_cast<int>(a[4 * index + 2]), static_cast<int>(a[4 * index + 3]));
}

// The window's native window, once it has been made.
std::optional<xcb_window_t> NativeWindow(const QWidget *window) {
  if (!window->testAttribute(Qt::WA_WState_Created))
    return std::nullopt;
  return static_cast<xcb_window_t>(window->internalWinId());
}

// A running window manager. The check window guards against properties left
// behind by one that has ended.
bool ManagerRuns(xcb_connection_t *connection, xcb_window_t root) {
  const Atoms &atoms = AtomsOf(connection);
  const auto check = Property(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW);
  if (!check || check->empty())
    return false;
  const auto echo = Property(connection, check->front(), atoms.supportingWmCheck, XCB_ATOM_WINDOW);
  return echo && !echo->empty() && echo->front() == check->front();
}

// A running window manager that lists this among what it supports.
bool ManagerSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t atom) {
  if (!ManagerRuns(connection, root))
    return false;
  const auto supported = Property(connection, root, AtomsOf(connection).supported, XCB_ATOM_ATOM);
  return supported && std::find(supported->begin(), supported->end(), atom) != supported->end();
}

std::optional<QMargins> PublishedFrame(xcb_connection_t *connection, xcb_window_t window) {
  const auto extents =
      Property(connection, window, AtomsOf(connection).frameExtents, XCB_ATOM_CARDINAL);
  if (!extents)
    return std::nullopt;
  return FrameFromExtents(*extents);
}

// The frame the window manager publishes for the window within timeoutMs,
// once what was sent before (a request for it, the map) has reached it;
// zero when none is published in time. The answer is a property on the
// window, and each look is a round trip.
QMargins AwaitFrame(xcb_connection_t *connection, xcb_window_t id, int timeoutMs) {
  xcb_flush(connection);
  const QDeadlineTimer deadline(timeoutMs);
  do {
    if (const auto published = PublishedFrame(connection, id))
      return *published;
    QThread::usleep(500);
  } while (!deadline.hasExpired());
  return {};
}

class FrameWatcher : public QAbstractNativeEventFilter {
public:
  bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
    if (type != "xcb_generic_event_t")
      return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
      return false;
    const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
    xcb_connection_t *connection = Connection();
    if (!connection || notify->atom != AtomsOf(connection).frameExtents)
      return false;
    if (QWidget *window = QWidget::find(notify->window); window && window->isWindow())
      QCoreApplication::postEvent(window,
                                  new QEvent(static_cast<QEvent::Type>(FrameChangedEventType())));
    return false;
  }
};

} // namespace
#endif

namespace {

QMargins PlatformFrame(const QWidget *window) {
  const QRect outer = window->frameGeometry();
  const QRect client = window->geometry();
  return QMargins(client.left() - outer.left(), client.top() - outer.top(),
                  outer.right() - client.right(), outer.bottom() - client.bottom());
}

} // namespace

QMargins FrameBeforeMapping(QWidget *window, int timeoutMs) {
#ifdef TAULES_X11
  if (xcb_connection_t *connection = Connection()) {
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (const auto published = PublishedFrame(connection, id))
      return *published;
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE ||
        !ManagerSupports(connection, root, AtomsOf(connection).requestFrameExtents))
      return {};
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = AtomsOf(connection).requestFrameExtents;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    // No answer in time: the frame is taken when it is published.
    return AwaitFrame(connection, id, timeoutMs);
  }
#endif
  return PlatformFrame(window);
}

QMargins FrameOnMapping(QWidget *window, int timeoutMs) {
#ifdef TAULES_X11
  if (xcb_connection_t *connection = Connection()) {
    const auto id = NativeWindow(window);
    if (!id)
      return {};
    if (const auto published = PublishedFrame(connection, *id))
      return *published;
    const xcb_window_t root = RootOf(connection, *id);
    if (root == XCB_WINDOW_NONE ||
        !ManagerSupports(connection, root, AtomsOf(connection).frameExtents))
      return {};
    return AwaitFrame(connection, *id, timeoutMs);
  }
#endif
  return PlatformFrame(window);
}

QMargins CurrentFrame(const QWidget *window) {
#ifdef TAULES_X11
  if (xcb_connection_t *connection = Connection()) {
    const auto id = NativeWindow(window);
    if (!id)
      return {};
    // A window manager that publishes nothing counts as none: the windows it
    // wraps ours in may hold more than its frame (a compositor's shadows), so
    // their size says nothing certain.
    return PublishedFrame(connection, *id).value_or(QMargins());
  }
#endif
  return PlatformFrame(window);
}

void ShowDrawingOwnFrame(QWidget *window, const std::function<void()> &show) {
  if (ProgramsPlaceWindows()) {
    show();
    return;
  }
  // Qt asks for a compositor's frame only for a window made without
  // FramelessWindowHint, when it first shows it; the hint is given to the
  // native window for that moment alone. Once the hint is gone Qt draws its
  // own frame, the compositor having been asked for none.
  window->winId();
  QWindow *handle = window->windowHandle();
  if (!handle || (window->windowFlags() & Qt::FramelessWindowHint)) {
    show();
    return;
  }
  handle->setFlags(window->windowFlags() | Qt::FramelessWindowHint);
  show();
  handle->setFlags(window->windowFlags());
}

int FrameChangedEventType() {
  static const int type = QEvent::registerEventType();
  return type;
}

void WatchFrameChanges() {
#ifdef TAULES_X11
  static bool installed = false;
  if (installed || !Connection())
    return;
  installed = true;
  // Lives as long as the program: the application keeps a pointer to it.
  static FrameWatcher watcher;
  QCoreApplication::instance()->installNativeEventFilter(&watcher);
#endif
}

std::optional<QMargins> FrameFromExtents(std::span<const std::uint32_t> values) {
  if (values.size() < 4)
    return std::nullopt;
  const auto left = static_cast<int>(values[0]);
  const auto right = static_cast<int>(values[1]);
  const auto top = static_cast<int>(values[2]);
  const auto bottom = static_cast<int>(values[3]);
  return QMargins(left, top, right, bottom);
}

namespace {

// The top-left corner of the window's screen, the same in logical and in
// placement pixels: Qt scales a screen's size, not its place.
QPoint ScreenOrigin(const QWidget *window) {
  const QScreen *screen = window->screen();
  return screen ? screen->geometry().topLeft() : QPoint();
}

// A logical rectangle in placement pixels, and back, as Qt converts a
// window's geometry: about its screen's top-left corner.
QRect ToPlacementRect(const QWidget *window, const QRect &logical) {
  const qreal scale = PlacementScale(window);
  const QPoint origin = ScreenOrigin(window);
  const QPointF place = QPointF(logical.topLeft() - origin) * scale;
  return QRect(origin + place.toPoint(), ToPlacementPixels(logical.size(), scale));
}

QRect ToLogicalRect(const QWidget *window, const QRect &placed) {
  const qreal scale = PlacementScale(window);
  const QPoint origin = ScreenOrigin(window);
  const QPointF place = QPointF(placed.topLeft() - origin) / scale;
  return QRect(origin + place.toPoint(), ToPlacementPixels(placed.size(), 1 / scale));
}

#ifdef TAULES_X11
// At a scale factor Qt asks the window manager to size the window only in
// steps of whole logical pixels (two pixels at 2x). A window manager that
// follows that could never give the window an outer size that its own frame
// makes odd, so the steps are taken out again; the program lays itself out
// at any size.
void DropResizeSteps(xcb_connection_t *connection, xcb_window_t id) {
  constexpr std::uint32_t ResizeStepsFlag = 1u << 6;
  constexpr std::size_t FlagsField = 0, WidthStepField = 9, HeightStepField = 10;
  auto hints = Property(connection, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS)
                   .value_or(std::vector<std::uint32_t>());
  if (hints.size() <= HeightStepField || !(hints[FlagsField] & ResizeStepsFlag))
    return;
  hints[FlagsField] &= ~ResizeStepsFlag;
  hints[WidthStepField] = hints[HeightStepField] = 0;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                      XCB_ATOM_WM_SIZE_HINTS, 32, static_cast<std::uint32_t>(hints.size()),
                      hints.data());
}

void ConfigureOnServer(xcb_connection_t *connection, xcb_window_t id, const QRect *place,
                       const QSize &size) {
  DropResizeSteps(connection, id);
  std::vector<std::uint32_t> values;
  std::uint16_t mask = XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
  if (place) {
    mask |= XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
    values.push_back(static_cast<std::uint32_t>(place->x()));
    values.push_back(static_cast<std::uint32_t>(place->y()));
  }
  values.push_back(static_cast<std::uint32_t>(std::max(1, size.width())));
  values.push_back(static_cast<std::uint32_t>(std::max(1, size.height())));
  xcb_configure_window(connection, id, mask, values.data());
  xcb_flush(connection);
}

// A made window at a scale factor is placed on the server directly, in its
// exact pixels: Qt's logical geometry cannot always express them, and Qt
// would round its own place too. Qt takes the geometry the server reports.
std::optional<xcb_window_t> PlacedOnServer(const QWidget *window) {
  if (!Connection() || PlacementScale(window) == 1)
    return std::nullopt;
  return NativeWindow(window);
}
#endif

} // namespace

qreal PlacementScale(const QWidget *window) {
#ifdef TAULES_X11
  if (Connection())
    return window->devicePixelRatioF();
#endif
  Q_UNUSED(window);
  return 1;
}

QSize ToPlacementPixels(const QSize &logical, qreal scale) {
  return QSize(qRound(logical.width() * scale), qRound(logical.height() * scale));
}

bool ProgramsPlaceWindows() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRect PlacementScreen(const QWidget *window) {
  const QScreen *screen = window->screen();
  if (!screen)
    return {};
#ifdef TAULES_X11
  // One screen covers the whole X screen, whose size the server gives in
  // its own pixels; Qt's logical size of it is rounded.
  if (xcb_connection_t *connection = Connection();
      connection && QGuiApplication::screens().size() == 1)
    if (const auto root = ServerSize(connection, DefaultRoot(connection)))
      return QRect(screen->geometry().topLeft(), *root);
#endif
  return ToPlacementRect(window, screen->geometry());
}

QRect PlacementWorkArea(const QWidget *window) {
  const QRect screen = PlacementScreen(window);
#ifdef TAULES_X11
  if (xcb_connection_t *connection = Connection())
    if (const auto area = PublishedWorkArea(connection, DefaultRoot(connection)))
      if (const QRect inside = screen & *area; !inside.isEmpty())
        return inside;
  if (Connection())
    return screen;
#endif
  const QScreen *where = window->screen();
  return where ? ToPlacementRect(window, where->availableGeometry()) : screen;
}

QRect PlacedClientRect(const QWidget *window) {
#ifdef TAULES_X11
  if (xcb_connection_t *connection = Connection())
    if (const auto id = NativeWindow(window))
      if (const auto rect = ServerClientRect(connection, *id))
        return *rect;
#endif
  return ToPlacementRect(window, window->geometry());
}

void PlaceClientRect(QWidget *window, const QRect &client) {
#ifdef TAULES_X11
  if (const auto id = PlacedOnServer(window)) {
    // Placed by the program, as a move through Qt would mark it: a dialog
    // shown again is not centred over its parent instead.
    window->setAttribute(Qt::WA_Moved);
    // A size set while the window was hidden reaches Qt's native window only
    // when it is shown, and then with Qt's rounded place; it is passed on
    // now, ahead of the exact pixels. Passed even when it is the same, since
    // that marks the place as the program's: Qt then tells the window
    // manager so when it maps the window, and one that places windows
    // itself (mutter) keeps it.
    if (QWindow *handle = window->windowHandle())
      handle->setGeometry(window->geometry());
    return ConfigureOnServer(Connection(), *id, &client, client.size());
  }
#endif
  window->setGeometry(ToLogicalRect(window, client));
}

void ResizeClient(QWidget *window, const QSize &client) {
#ifdef TAULES_X11
  if (const auto id = PlacedOnServer(window))
    return ConfigureOnServer(Connection(), *id, nullptr, client);
#endif
  // Qt passes its own idea of the place along with a size, which may be one
  // the window manager has changed since (KWin placing the window as it
  // takes it): a window that has the size already is left alone.
  if (PlacedClientRect(window).size() == client)
    return;
  window->resize(ToPlacementPixels(client, 1 / PlacementScale(window)));
}

int TopKeepingInside(const QRect &area, int outerTop, int outerHeight) {
  const int overflow = outerTop + outerHeight - (area.top() + area.height());
  if (overflow <= 0)
    return outerTop;
  return std::max(area.top(), outerTop - overflow);
}

QSize ClientSizeFor(const QSize &outer, const QMargins &frame) {
  return QSize(std::max(0, outer.width() - frame.left() - frame.right()),
               std::max(0, outer.height() - frame.top() - frame.bottom()));
}

QPoint CentredOuterOrigin(const QRect &area, const QSize &outer) {
  return QPoint(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

QRect ClientRectFor(const QPoint &outerOrigin, const QSize &outer, const QMargins &frame) {
  return QRect(outerOrigin + QPoint(frame.left(), frame.top()), ClientSizeFor(outer, frame));
}
