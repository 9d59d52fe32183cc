#pragma once

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace VSK {

/// A window to try a screen in, named as the suffix of its screenshots.
using Shape = std::pair<const char*, Engine::Vec2i>;

/// The usual shape and the two ends that the interface adapts to.
inline auto EveryShape() {
    return testing::Values(Shape{"9x16", {540, 960}}, Shape{"9x21", {432, 1008}}, Shape{"3x4", {720, 960}});
}

/// The same with a phone's full size, the one screen that shows the art's finest texels.
inline auto EveryShapeAndFullSize() {
    return testing::Values(Shape{"9x16", {540, 960}}, Shape{"9x21", {432, 1008}}, Shape{"3x4", {720, 960}},
                           Shape{"1080x1920", {1080, 1920}});
}

inline std::string ShapeName(const testing::TestParamInfo<Shape>& shape) {
    return shape.param.first;
}

}  // namespace VSK
