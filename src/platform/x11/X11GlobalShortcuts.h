#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

namespace platform {

// A key with modifiers as the X server grabs it: a keysym and a core modifier mask.
struct X11KeyGrab {
    std::uint32_t keysym = 0;
    std::uint16_t modifiers = 0;
    friend bool operator==(const X11KeyGrab&, const X11KeyGrab&) = default;
};

// The grab for the first key of `keys` (letters, digits, F1-F12 with Ctrl, Alt, Shift, Meta);
// none for an empty sequence or a key it does not know.
std::optional<X11KeyGrab> x11KeyGrabFor(const QKeySequence& keys);

struct GlobalShortcut {
    QString name;
    QKeySequence keys;
    std::function<void()> action;
};

// Shortcuts that work while another window has the focus: passive key grabs on the root window
// of a connection of its own, so they do not depend on Qt's platform. A shortcut another program
// already holds is reported once in the log and left out; nothing here is fatal. A key held
// down fires once.
class X11GlobalShortcuts : public QObject {
    Q_OBJECT

  public:
    explicit X11GlobalShortcuts(std::vector<GlobalShortcut> shortcuts, QObject* parent = nullptr);
    ~X11GlobalShortcuts() override;

    bool connected() const { return connection_ != nullptr; }
    // The names of the shortcuts whose keys are grabbed.
    std::vector<QString> grabbed() const;

  private:
    struct Grab {
        GlobalShortcut shortcut;
        std::uint8_t keycode = 0;
        std::uint16_t modifiers = 0;
    };
    void grabAll(std::vector<GlobalShortcut> shortcuts);
    std::optional<std::uint8_t> keycodeFor(std::uint32_t keysym) const;
    void readEvents();

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::vector<Grab> grabs_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace platform
