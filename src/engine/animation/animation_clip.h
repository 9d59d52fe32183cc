#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Engine {

class Sprite;

/// The keys of one field: `{target: Panel, field: Transform.scale, keys: [[0, 0.8], [0.2, 1]]}`.
struct AnimationTrack {
    enum class Kind { Float, Vec2, Vec3, Vec4, Color, Bool, Int, Sprite };
    enum class Ease { Smooth, Linear, Step };

    /// The channels that the keys give; the others are left alone.
    using Channels = std::array<std::optional<Curve>, 4>;

    /// Whether values between two keys mean anything.
    bool blends() const { return kind < Kind::Bool; }

    std::string target;               ///< A path below the animated object; empty for that object itself.
    const TypeInfo* owner = nullptr;  ///< A component class, or SceneObject.
    const FieldInfo* field = nullptr;
    Kind kind = Kind::Float;
    bool relative = false;  ///< The keys are added to the value the field had before it was animated.
    Channels channels;
    std::vector<const Sprite*> sprites;  ///< The first channel of a sprite track counts into these.
};

template <>
struct ValueTraits<AnimationTrack> {
    static void Read(AnimationTrack& track, const DataNode& node, ReadContext& context);
};

/// A designer asset that moves described fields of the objects it is played on.
class AnimationClip final : public Component {
public:
    static void Describe(Type<AnimationClip>& type);

    bool loop = false;
    std::vector<AnimationTrack> tracks;

    /// In seconds; up to the last key unless content says otherwise.
    float length() const { return length_.value_or(lastKeyTime_); }

    /// For OnEditorValidate: throws unless every track finds its target from `root`.
    void RequireTargets(SceneObject& root) const;

    void OnFieldsChanged() override;
    void OnEditorValidate() override;

private:
    std::optional<float> length_;
    float lastKeyTime_ = 0;
};

/// The component or object that a track moves when played on `root`; null when there is none.
Object* FindTarget(const AnimationTrack& track, SceneObject& root);
/// Says what FindTarget did not find.
std::string MissingTarget(const AnimationTrack& track, const SceneObject& root);

}  // namespace Engine
