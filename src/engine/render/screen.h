#pragma once

#include "engine/core/math.h"

namespace Engine {

/// The column of the window that the game is shown in: all of it, unless the window is wider than 3:4. Screen points
/// are pixels from the column's bottom left corner.
class Screen {
public:
    static Vec2i Size();
    /// Width over height.
    static float Aspect();
    /// The width of the bar to the left of the column.
    static int Margin();

    static Vec2 FromWindow(Vec2 point) { return point - Vec2(Margin(), 0); }
    static Vec2 ToWindow(Vec2 point) { return point + Vec2(Margin(), 0); }
};

}  // namespace Engine
