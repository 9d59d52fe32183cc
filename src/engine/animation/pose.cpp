/*
 * Samples clips into one slot per moved field, then writes the blended results to the objects. Add
 * finds or makes the clip's binding, which leads from tracks to slots, and mixes its samples in;
 * Apply turns the touched slots into values, empties them and writes only what changed. Several
 * Adds before one Apply blend with each other, while an Apply after each Add lets the later clip
 * overwrite.
 */
#include "engine/animation/pose.h"

#include <bit>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "platform/log.h"

namespace Engine {

namespace {

using Kind = AnimationTrack::Kind;

// The cast is unchecked, so V must be the type that the slot's kind stands for.
template <class V>
V& As(void* field) {
    return *static_cast<V*>(field);
}

}  // namespace

Pose::Value Pose::Slot::Read() const {
    Value value;
    Vec4& numbers = value.numbers;
    field->Read(*target, [&](void* from) {
        switch (kind) {
            case Kind::Float:
                numbers.x = As<float>(from);
                break;
            case Kind::Vec2:
                numbers = {As<Vec2>(from), 0, 0};
                break;
            case Kind::Vec3:
                numbers = {As<Vec3>(from), 0};
                break;
            case Kind::Vec4:
                numbers = As<Vec4>(from);
                break;
            case Kind::Color:
                numbers = std::bit_cast<Vec4>(As<Color>(from));
                break;
            case Kind::Bool:
                numbers.x = As<bool>(from) ? 1 : 0;
                break;
            case Kind::Int:
                numbers.x = static_cast<float>(As<int>(from));
                break;
            case Kind::Sprite:
                value.sprite = As<const Sprite*>(from);
                break;
        }
    });
    return value;
}

void Pose::Slot::Write(const Value& value) const {
    const Vec4& numbers = value.numbers;
    // Copied out first, because the write can run hooks that start a clip, which may grow slots_
    // and leave this slot dangling.
    Component* const changed = component;
    field->Write(*target, [&](void* to) {
        switch (kind) {
            case Kind::Float:
                As<float>(to) = numbers.x;
                break;
            case Kind::Vec2:
                As<Vec2>(to) = numbers;
                break;
            case Kind::Vec3:
                As<Vec3>(to) = numbers;
                break;
            case Kind::Vec4:
                As<Vec4>(to) = numbers;
                break;
            case Kind::Color:
                As<Color>(to) = {numbers.x, numbers.y, numbers.z, numbers.w};
                break;
            case Kind::Bool:
                As<bool>(to) = numbers.x != 0;
                break;
            case Kind::Int:
                As<int>(to) = SaturatingCast<int>(std::round(numbers.x));
                break;
            case Kind::Sprite:
                As<const Sprite*>(to) = value.sprite;
                break;
        }
    });
    if (changed) changed->OnFieldsChanged();
}

// Marks a channel as touched even at weight 0, which is how a caller sends a field back to rest.
void Pose::Slot::Mix(const AnimationTrack& track, float time, float weight) {
    for (int i = 0; i < Vec4::length(); ++i) {
        const std::optional<Curve>& channel = track.channels[i];
        if (!channel) continue;
        touched[i] = true;
        const float number = channel->Evaluate(time);
        if (blends) {
            // With rest 10 and weight 0.5, a relative curve at 2 adds 6 and an absolute one adds
            // 1.
            mixed.numbers[i] += weight * (track.relative ? rest.numbers[i] + number : number);
            weights[i] += weight;
        } else if (weight > weights[i]) {
            // What cannot blend goes to the heaviest clip.
            weights[i] = weight;
            // For sprites the curve's value is cut to an index, 1.9 to 1, and must stay within the
            // track's list.
            mixed = kind == Kind::Sprite ? Value{.sprite = track.sprites[static_cast<std::size_t>(number)]}
                                         : Value{.numbers = {number, 0, 0, 0}};
        }
    }
}

// Channels that no clip touched keep their current value. Weights below 1 are topped up from rest:
// rest 10 and a clip at 20 with weight 0.25 give 5 + 7.5 = 12.5. From 1 upwards the sum is
// averaged: 20 and 30 at weight 1 each give 50 / 2 = 25.
Pose::Value Pose::Slot::Outcome(Value current) const {
    if (!blends) return weights.x > 0 ? mixed : rest;
    for (int i = 0; i < Vec4::length(); ++i) {
        if (!touched[i]) continue;
        current.numbers[i] =
            weights[i] < 1 ? mixed.numbers[i] + rest.numbers[i] * (1 - weights[i]) : mixed.numbers[i] / weights[i];
    }
    return current;
}

void Pose::Add(SceneObject& root, const AnimationClip& clip, double time, float weight) {
    const double length = clip.length();
    // A loop of length 2 shows 0.5 at time 2.5, while other clips hold their end. Length 0 must
    // not reach fmod, which would return NaN.
    const auto at = static_cast<float>(clip.loop && length > 0 ? std::fmod(time, length) : std::min(time, length));
    const Binding& binding = Bind(root, clip);
    for (std::size_t i = 0; i < binding.slotOfTrack.size(); ++i) {
        if (const auto& slot = binding.slotOfTrack[i]) slots_[*slot].Mix(clip.tracks[i], at, weight);
    }
}

void Pose::Apply() {
    // Indexed, and each slot emptied before its write, since switching an object on runs hooks that may start a clip.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.target || !glm::any(slot.touched)) continue;
        const Value current = slot.Read();
        const Value outcome = slot.Outcome(current);
        slot.mixed = {};
        slot.weights = Vec4(0);
        slot.touched = glm::bvec4(false);
        if (outcome != current) slot.Write(outcome);
    }
}

// Looks up by clip alone, so a clip stays bound to the root of its first Add. The returned
// reference holds until another clip is bound.
const Pose::Binding& Pose::Bind(SceneObject& root, const AnimationClip& clip) {
    for (const Binding& binding : bindings_) {
        if (binding.clip.get() == &clip) return binding;
    }
    Binding binding{.clip = clip};
    for (const AnimationTrack& track : clip.tracks) binding.slotOfTrack.push_back(SlotOf(root, track));
    return bindings_.emplace_back(std::move(binding));
}

std::optional<std::size_t> Pose::SlotOf(SceneObject& root, const AnimationTrack& track) {
    Object* target = FindTarget(track, root);
    if (!target) {
        Platform::Log::Warning("Animation: {}", MissingTarget(track, root));
        return {};
    }
    // Clips that move the same field share its slot, or their weights could not be blended.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.target.get() == target && slot.field == track.field) return i;
    }
    Slot& slot = slots_.emplace_back();
    slot.target = target;
    slot.component = dynamic_cast<Component*>(target);
    slot.field = track.field;
    slot.kind = track.kind;
    slot.blends = track.blends();
    // Read before this pose first writes the field, so later writes cannot shift the rest value.
    slot.rest = slot.Read();
    return slots_.size() - 1;
}

}  // namespace Engine
