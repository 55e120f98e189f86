#include "platform/os/WindowSystem.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

namespace os {
namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, QByteArrayView name) {
    const auto request = xcb_intern_atom(connection, 0, name.size(), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, request, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

} // namespace

void chooseWindowSystem() {
    // Under Wayland a window can neither place itself nor stay on top, so we go through XWayland there.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform.startsWith("wayland"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

QString interfaceFontFamily() {
    return "WenQuanYi Micro Hei";
}

void keepOutOfTaskBar(const QWindow& window) {
    // Some task bars list tool windows too, unless the window manager is asked to mark them.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    constexpr uint32_t addState = 1;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atomNamed(connection, "_NET_WM_STATE");
    message.data.data32[0] = addState;
    message.data.data32[1] = atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_send_event(connection, 0, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

} // namespace os
