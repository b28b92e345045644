/*
 * Sends the window an EWMH `_NET_WM_PING` over a fresh XCB connection and waits until the reply
 * carrying this call's mark reaches the root window. It returns false when the connection fails,
 * the deadline passes, or the window stops existing. While it waits, the caller's own event loop
 * keeps turning.
 */
#include "x_ping.h"

#include <poll.h>
#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cstdlib>
#include <cstring>

namespace {

// Gives `XCB_ATOM_NONE` when the server sends no reply.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A null reply means the attributes request failed, which is taken to mean the window is gone.
bool WindowExists(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool exists = reply != nullptr;
    std::free(reply);
    return exists;
}

}  // namespace

bool PingWindow(unsigned long window, int timeoutMs) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The answer goes to the root window, for those who watch its structure.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t protocols = Atom(connection, "WM_PROTOCOLS");
    const xcb_atom_t ping = Atom(connection, "_NET_WM_PING");
    // The serial is static, so each ping in this process carries a new mark. A late answer to an
    // earlier ping then fails the mark check below.
    static std::uint32_t serial = 0;
    const std::uint32_t mark = ++serial;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window);
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = mark;
    message.data.data32[2] = xcb_window_t(window);
    xcb_send_event(connection, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // Without this flush the ping could sit in the connection's buffer while the loop waits for
    // its answer.
    xcb_flush(connection);

    bool answered = false;
    QDeadlineTimer deadline(timeoutMs);
    while (!answered && !deadline.hasExpired()) {
        // The test's own events go on meanwhile: the program may be asking it for the
        // clipboard, for one.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&socket, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // Masking with `0x7F` clears the bit that marks events sent through `SendEvent`, which
            // is how the program returns the ping.
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                const auto* reply = reinterpret_cast<xcb_client_message_event_t*>(event);
                answered = reply->type == protocols && reply->data.data32[0] == ping &&
                           reply->data.data32[1] == mark;
            }
            std::free(event);
            if (answered) break;
        }
        // If the window is destroyed, the loop stops at once instead of running on to the
        // deadline.
        if (!answered && !WindowExists(connection, xcb_window_t(window))) break;
    }
    xcb_disconnect(connection);
    return answered;
}
