#pragma once

#include <string>
#include <variant>

#include <glm/glm.hpp>

namespace Platform {

/// The phone's back key is Escape.
enum class Key { Escape, Backspace, Return, Delete, Tab, Left, Right, Up, Down, Home, End };

enum class PointerKind { Touch, LeftMouse, RightMouse, MiddleMouse };

/// A finger or a mouse button. Its id stays the same from down to up; the left mouse button and a mouse that moves with
/// no button held share kMouseId. Positions are in pixels of the window, from the bottom left.
struct Pointer {
    static constexpr int kMouseId = -1;

    int id = kMouseId;
    PointerKind kind = PointerKind::LeftMouse;
    glm::vec2 position{0};
};

struct PointerDown : Pointer {};
struct PointerMove : Pointer {};
struct PointerUp : Pointer {};

/// In notches; y is positive away from the player.
struct Wheel {
    glm::vec2 delta{0};
    glm::vec2 position{0};
};

struct KeyDown {
    Key key = Key::Escape;
    bool repeat = false;
};

struct KeyUp {
    Key key = Key::Escape;
};

/// UTF-8.
struct TextInput {
    std::string text;
};

struct Resize {
    glm::ivec2 size{0};
};

struct Pause {};
struct Resume {};
struct Quit {};

using InputEvent =
    std::variant<PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, TextInput, Resize, Pause, Resume, Quit>;

/// The on-screen keyboard, or the desktop's input method.
class Keyboard {
public:
    virtual ~Keyboard() = default;
    /// TextInput events come only while this is on.
    virtual void SetTextInput(bool on) = 0;
};

}  // namespace Platform
