/*
 * Finds the outermost layouts of the scene and rebuilds one when a fingerprint of something it
 * depends on changes. A pass gathers everything again if the scene's structure version has moved,
 * polls each tree's run of `sources_`, rebuilds the trees that differ and then tells the size
 * listeners. A listener may resize things in its turn, so passes repeat until nobody was told or
 * `kMostPasses` is reached.
 */
#include "engine/ui/layout_system.h"

#include <algorithm>
#include <bit>

#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"

namespace Engine {

namespace {

/// Listeners that keep resizing one another carry on in the next frame.
constexpr int kMostPasses = 4;

// The two floats fill the 64 bits exactly, so no change of size is lost to hashing.
std::uint64_t SizeFingerprint(Component& rect) {
    return std::bit_cast<std::uint64_t>(static_cast<RectTransform&>(rect).size());
}

// The text is hashed beside its width, because two texts of equal width can break into different
// lines.
std::uint64_t TextFingerprint(Component& component) {
    const auto& label = static_cast<const Label&>(component);
    const Vec2 metrics(label.PreferredWidth(), label.wrap ? label.fontSize * label.lineSpacing : 0);
    return std::hash<std::string>{}(label.text()) ^ std::bit_cast<std::uint64_t>(metrics);
}

std::uint64_t SettingsFingerprint(Component& component) {
    return static_cast<LayoutComponent&>(component).Fingerprint();
}

}  // namespace

void LayoutSystem::Layout() {
    for (int pass = 0; pass < kMostPasses; ++pass) {
        // Stores the new version and compares the old one with it in a single step. After a
        // restructure the trees are rebuilt unpolled, since fresh sources have seen nothing yet.
        const bool restructured = std::exchange(gatheredAt_, scene_.structureVersion()) != scene_.structureVersion();
        if (restructured) Gather();
        for (const Tree& tree : trees_) {
            if (!restructured && !Poll(tree)) continue;
            ForceRebuild(*tree.root);
            ++rebuildCount_;
            // The sizes just given are no change to react to.
            Poll(tree);
        }
        if (!TellListeners()) return;
    }
}

// The former listeners are set aside while the new list is made, so that one that is still there
// keeps the size it was last told.
void LayoutSystem::Gather() {
    trees_.clear();
    sources_.clear();
    listeners_.swap(formerListeners_);
    listeners_.clear();
    for (SceneObject& root : scene_.roots()) GatherTrees(root, false);
}

// A tree begins at a group or a size fitter whose parent is not a group; inside a group it already
// belongs to the tree above. Trees keep indices, not pointers, because `sources_` still grows.
void LayoutSystem::GatherTrees(SceneObject& object, bool inGroup) {
    if (!object.activeSelf()) return;
    bool isGroup = false;
    if (object.rect()) {
        GatherListeners(object);
        isGroup = object.GetEnabledComponent<LayoutGroup>() != nullptr;
        if (!inGroup && (isGroup || object.GetEnabledComponent<ContentSizeFitter>())) {
            const std::size_t begin = sources_.size();
            GatherSources(object);
            trees_.push_back({object.rect(), begin, sources_.size()});
        }
    }
    for (SceneObject& child : object.children()) GatherTrees(child, isGroup);
}

// Goes down only through enabled groups, so what lies beneath a plain item does not make this tree
// rebuild.
void LayoutSystem::GatherSources(SceneObject& object) {
    sources_.push_back({object.rect(), SizeFingerprint});
    for (Component& component : object.components()) {
        if (!component.enabled()) continue;
        if (ComponentCast<LayoutComponent>(&component)) sources_.push_back({&component, SettingsFingerprint});
        if (ComponentCast<Label>(&component)) sources_.push_back({&component, TextFingerprint});
    }
    if (!object.GetEnabledComponent<LayoutGroup>()) return;
    for (SceneObject& child : object.children()) {
        if (child.activeSelf() && child.rect()) GatherSources(child);
    }
}

void LayoutSystem::GatherListeners(SceneObject& object) {
    for (Component& component : object.components()) {
        auto* listener = ComponentCast<IRectSizeListener>(&component);
        if (!listener || !component.isLive()) continue;
        const auto former =
            std::ranges::find_if(formerListeners_, [&](const Listener& each) { return each.component == &component; });
        // A listener met for the first time starts from size 0, so it is told as soon as it has
        // any other size.
        listeners_.push_back({component, listener, former != formerListeners_.end() ? former->size : Vec2(0)});
    }
}

bool LayoutSystem::Poll(const Tree& tree) {
    bool changed = false;
    for (Source& source : std::span(sources_).subspan(tree.begin, tree.end - tree.begin)) {
        const std::uint64_t now = source.fingerprint(*source.component);
        // No early exit: each source must store its present value, or the next poll would report
        // the same change again.
        changed |= std::exchange(source.seen, now) != now;
    }
    return changed;
}

bool LayoutSystem::TellListeners() {
    bool told = false;
    for (Listener& each : listeners_) {
        // The call to one listener can affect those after it, so each is tested just before its
        // turn.
        if (!each.component || !each.component->isLive()) continue;
        const Vec2 size = each.component->object().rect()->size();
        // The size is stored before the call, so a listener that resizes itself is noticed in the
        // next pass.
        if (std::exchange(each.size, size) == size) continue;
        Scene::Call(*each.component, [&] { each.listener->OnRectSizeChanged(); });
        told = true;
    }
    return told;
}

}  // namespace Engine
