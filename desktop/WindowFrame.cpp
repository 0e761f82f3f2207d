// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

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
};

const Atoms &AtomsOf(xcb_connection_t *connection) {
  static const Atoms atoms{
      Atom(connection, "_NET_FRAME_EXTENTS"), Atom(connection, "_NET_REQUEST_FRAME_EXTENTS"),
      Atom(connection, "_NET_SUPPORTED"), Atom(connection, "_NET_SUPPORTING_WM_CHECK")};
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

// A running window manager that answers _NET_REQUEST_FRAME_EXTENTS. The check
// window guards against properties left behind by one that has ended.
bool ManagerAnswersFrameRequests(xcb_connection_t *connection, xcb_window_t root) {
  const Atoms &atoms = AtomsOf(connection);
  const auto check = Property(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW);
  if (!check || check->empty())
    return false;
  const auto echo = Property(connection, check->front(), atoms.supportingWmCheck, XCB_ATOM_WINDOW);
  if (!echo || echo->empty() || echo->front() != check->front())
    return false;
  const auto supported = Property(connection, root, atoms.supported, XCB_ATOM_ATOM);
  return supported && std::find(supported->begin(), supported->end(), atoms.requestFrameExtents) !=
                          supported->end();
}

std::optional<QMargins> PublishedFrame(xcb_connection_t *connection, xcb_window_t window) {
  const auto extents =
      Property(connection, window, AtomsOf(connection).frameExtents, XCB_ATOM_CARDINAL);
  if (!extents)
    return std::nullopt;
  return FrameFromExtents(*extents);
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
    if (root == XCB_WINDOW_NONE || !ManagerAnswersFrameRequests(connection, root))
      return {};
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = AtomsOf(connection).requestFrameExtents;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
    // The answer is a property on the window; each look is a round trip, so
    // the window manager has had the request by the time of the next.
    const QDeadlineTimer deadline(timeoutMs);
    do {
      if (const auto published = PublishedFrame(connection, id))
        return *published;
      QThread::usleep(500);
    } while (!deadline.hasExpired());
    // No answer in time: the frame is taken when it is published.
    return {};
  }
#endif
  return PlatformFrame(window);
}

QMargins CurrentFrame(const QWidget *window) {
#ifdef TAULES_X11
  if (xcb_connection_t *connection = Connection()) {
    if (!window->testAttribute(Qt::WA_WState_Created))
      return {};
    if (const auto published =
            PublishedFrame(connection, static_cast<xcb_window_t>(window->internalWinId())))
      return *published;
    // A window manager that publishes nothing: the platform's own reckoning
    // (zero with no window manager at all).
  }
#endif
  return PlatformFrame(window);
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
