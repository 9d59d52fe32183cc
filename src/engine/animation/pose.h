#pragma once

#include <cstddef>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

/// Blends clips and writes the outcome to the fields they move. It looks a clip's targets up once, so that only the
/// first use of a clip allocates.
class Pose {
public:
    /// Mixes in the clip, as played on `root`, at that many seconds. Where the weights on a field fall short of 1, the
    /// value it had before it was first animated makes up the rest.
    void Add(SceneObject& root, const AnimationClip& clip, double time, float weight = 1);
    /// Writes what was added since the last call.
    void Apply();

private:
    struct Value {
        Vec4 numbers{0};
        const Sprite* sprite = nullptr;

        bool operator==(const Value&) const = default;
    };

    struct Slot {
        Value Read() const;
        void Write(const Value& value) const;
        void Mix(const AnimationTrack& track, float time, float weight);
        Value Outcome(Value current) const;

        Handle<Object> target;
        Component* component = nullptr;  ///< The target, unless that is a scene object.
        const FieldInfo* field = nullptr;
        AnimationTrack::Kind kind{};
        bool blends = false;
        Value rest;
        Value mixed;
        Vec4 weights{0};
        glm::bvec4 touched{false};
    };

    struct Binding {
        Handle<const AnimationClip> clip;
        std::vector<std::optional<std::size_t>> slotOfTrack;
    };

    const Binding& Bind(SceneObject& root, const AnimationClip& clip);
    std::optional<std::size_t> SlotOf(SceneObject& root, const AnimationTrack& track);

    std::vector<Slot> slots_;
    std::vector<Binding> bindings_;
};

}  // namespace Engine
