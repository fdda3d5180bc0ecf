#pragma once

// Answers of the X server through xcb: each reply is freed with free(), and atoms are
// asked for by name.

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

template <typename Reply> using ReplyHandle = std::unique_ptr<Reply, decltype(&std::free)>;

// The atom named `name` if the server knows it already (it is never created here);
// XCB_ATOM_NONE when the server has no such atom or gives no answer.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);
