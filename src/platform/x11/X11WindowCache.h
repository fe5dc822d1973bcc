#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <xcb/xcb.h>

#include "platform/x11/X11Atoms.h"
#include "platform/x11/X11ClientProperties.h"
#include "platform/x11/X11TopLevels.h"

namespace platform {

// The viewable top-level windows and what their clients say about themselves, read once and
// kept until an event says otherwise: the root's substructure events for the stack, property
// and substructure events of the windows searched for each client for its properties. So a
// tick where nothing changed asks the server nothing. The caller selects SubstructureNotify on
// the root, feeds every event to noteEvent() and, before trusting the cache, makes sure the
// events sent so far have arrived (one round trip). Main thread only.
class X11WindowCache {
  public:
    struct Client {
        X11ClientProperties properties;
        std::string ownerName;
    };

    X11WindowCache(xcb_connection_t* connection, xcb_window_t root, X11Atoms atoms,
                   std::string localHostName);

    void noteEvent(const xcb_generic_event_t* event);

    // Bottom to top; asks the server when the stack may have changed.
    const std::vector<X11TopLevel>& topLevels();
    // For each of topLevels(), in the same order; asks only about windows not known yet.
    std::vector<Client> clients();

    // Changes whenever the stack is read anew.
    std::uint64_t stackGeneration() const { return stackGeneration_; }

  private:
    void forget(xcb_window_t topLevel);
    void watch(xcb_window_t topLevel, const std::vector<xcb_window_t>& searched);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    X11Atoms atoms_;
    std::string localHostName_;
    std::vector<X11TopLevel> stack_;
    bool stackCurrent_ = false;
    std::uint64_t stackGeneration_ = 0;
    struct Entry {
        Client client;
        bool confirmed = false;  // read twice with the same result, events watched in between
    };
    std::unordered_map<xcb_window_t, Entry> clients_;         // by top-level
    std::unordered_map<xcb_window_t, xcb_window_t> watched_;  // searched window -> its top-level
};

}  // namespace platform
