#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/stage.h"

namespace Engine {

class IRectSizeListener;

/// Lays out, before each frame is drawn, the layouts whose objects, sizes, texts or settings have changed.
class LayoutSystem final : public System {
public:
    explicit LayoutSystem(Scene& scene) : scene_(scene) {}

    void Layout() override;

    /// How many layouts have been worked out so far.
    std::uint64_t rebuildCount() const { return rebuildCount_; }

private:
    /// Something that a layout's result depends on.
    struct Source {
        Component* component = nullptr;
        std::uint64_t (*fingerprint)(Component&) = nullptr;
        std::uint64_t seen = 0;
    };

    /// Nested layouts that size one another, with their run of `sources_`.
    struct Tree {
        RectTransform* root = nullptr;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    struct Listener {
        Handle<Component> component;
        IRectSizeListener* listener = nullptr;
        Vec2 size{0};
    };

    void Gather();
    void GatherTrees(SceneObject& object, bool inGroup);
    void GatherSources(SceneObject& object);
    void GatherListeners(SceneObject& object);
    /// Answers whether any source of the tree differs from when this was last asked.
    bool Poll(const Tree& tree);
    bool TellListeners();

    Scene& scene_;
    std::vector<Tree> trees_;
    std::vector<Source> sources_;
    std::vector<Listener> listeners_;
    std::vector<Listener> formerListeners_;
    std::uint64_t gatheredAt_ = 0;
    std::uint64_t rebuildCount_ = 0;
};

}  // namespace Engine
