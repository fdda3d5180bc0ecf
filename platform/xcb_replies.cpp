/*
 * Asks the X server for an atom and waits for the answer, so each call costs a round trip; nothing
 * is cached.
 */
#include "platform/xcb_replies.h"

#include <cstdint>
#include <cstring>

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const ReplyHandle<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}
