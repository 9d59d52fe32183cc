#pragma once

#include "engine/core/data_node.h"

namespace Engine {

/// A picture in an atlas.
class Sprite {
public:
    static const Sprite* Resolve(const DataNode&) { return nullptr; }
};

}  // namespace Engine
