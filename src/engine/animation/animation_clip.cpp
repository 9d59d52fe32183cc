/*
 * Reads animation tracks from data and finds the objects they move. Reading a track first resolves
 * the class and field it names, which decides how each key value is parsed; the keys are then
 * split into up to four float channels, each joined into a curve of its own. A clip takes its
 * default length from the last key of those curves. Targets are looked up separately, against a
 * given root object.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

using Kind = AnimationTrack::Kind;
using Ease = AnimationTrack::Ease;
using Key = std::array<std::optional<float>, 4>;

// Matches the exact type of the field, so a type outside the table fails here, as does a field
// that cannot be read.
Kind KindOf(const FieldInfo& field, const DataNode& where) {
    const std::pair<const std::type_info&, Kind> kinds[] = {
        {typeid(float), Kind::Float}, {typeid(Vec2), Kind::Vec2},           {typeid(Vec3), Kind::Vec3},
        {typeid(Vec4), Kind::Vec4},   {typeid(Color), Kind::Color},         {typeid(bool), Kind::Bool},
        {typeid(int), Kind::Int},     {typeid(const Sprite*), Kind::Sprite}};
    for (const auto& [id, kind] : kinds) {
        if (id == field.type->id && field.canRead()) return kind;
    }
    where.Fail(fmt::format("'{}' cannot be animated", where.text));
}

std::string_view ChannelNames(Kind kind) {
    switch (kind) {
        case Kind::Vec2:
            return "xy";
        case Kind::Vec3:
            return "xyz";
        case Kind::Vec4:
            return "xyzw";
        case Kind::Color:
            return "rgba";
        default:
            return {};
    }
}

/// Takes what stands before the first dot off the text.
std::string TakeWord(std::string_view& text) {
    // Without a dot the word is the whole text, and the min keeps the removal from running past
    // the end. "Transform.scale.x" yields "Transform" and leaves "scale.x".
    const std::string_view word = text.substr(0, text.find('.'));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return std::string(word);
}

/// Reads "Class.field", "Class.field.channel" or a field of the object itself, and answers the channel.
std::optional<std::size_t> ReadTrackField(AnimationTrack& track, const DataNode& node) {
    std::string_view rest = node.AsText();
    // Text without a dot names a field of SceneObject. Otherwise the class name is taken off here,
    // so that the next line finds the field name in front.
    track.owner = rest.find('.') == std::string_view::npos ? &TypeOf<SceneObject>() : &TypeNamed(TakeWord(rest), node);
    track.field = &WritableField(*track.owner, {.key = TakeWord(rest), .file = node.file, .line = node.line});
    track.kind = KindOf(*track.field, node);
    // An empty answer tells Read that the keys hold whole values of the field.
    if (rest.empty()) return {};

    const std::size_t channel = ChannelNames(track.kind).find(rest);
    // The search would also match a run such as "xy", hence the test of the size. For a Vec3, "y"
    // gives channel 1.
    if (rest.size() > 1 || channel == std::string_view::npos) {
        node.Fail(fmt::format("'{}' has no part '{}'", track.field->name, rest));
    }
    return channel;
}

template <class V>
V ReadAs(const DataNode& node, ReadContext& context) {
    V value{};
    ReadValue(value, node, context);
    return value;
}

Key ReadKey(AnimationTrack& track, const DataNode& node, ReadContext& context) {
    switch (track.kind) {
        case Kind::Float:
            return {ReadAs<float>(node, context)};
        case Kind::Bool:
            return {ReadAs<bool>(node, context) ? 1.0f : 0.0f};
        case Kind::Int:
            return {static_cast<float>(ReadAs<int>(node, context))};
        case Kind::Sprite:
            // A sprite key is stored as its index in the list of the track: the third sprite read
            // becomes 2.
            track.sprites.push_back(ReadAs<const Sprite*>(node, context));
            return {static_cast<float>(track.sprites.size() - 1)};
        case Kind::Vec2: {
            const auto value = ReadAs<Vec2>(node, context);
            return {value.x, value.y};
        }
        case Kind::Vec3: {
            const auto value = ReadAs<Vec3>(node, context);
            // A value with two parts leaves the third channel without a key, so that z is left
            // alone.
            return {value.x, value.y, node.items.size() == 2 ? std::nullopt : std::optional(value.z)};
        }
        case Kind::Vec4: {
            const auto value = ReadAs<Vec4>(node, context);
            return {value.x, value.y, value.z, value.w};
        }
        case Kind::Color: {
            const auto value = ReadAs<Color>(node, context);
            return {value.r, value.g, value.b, value.a};
        }
    }
    return {};
}

Curve Join(const std::vector<Vec2>& points, Ease ease) {
    if (ease == Ease::Smooth) return Curve::Smooth(points);
    if (ease == Ease::Linear) return Curve::Through(points);

    constexpr float kHold = std::numeric_limits<float>::infinity();
    std::vector<Curve::Key> keys;
    keys.reserve(points.size());
    for (const Vec2& point : points) keys.push_back({point.x, point.y, kHold, kHold});
    return Curve(std::move(keys));
}

}  // namespace

void ValueTraits<AnimationTrack>::Read(AnimationTrack& track, const DataNode& node, ReadContext& context) {
    node.ExpectKeys({"target", "field", "keys", "ease", "relative"});
    // A target of "." is the same as none: the path stays empty, which FindTarget takes as the
    // root.
    if (const DataNode* target = node.Find("target"); target && target->AsText() != ".") track.target = target->text;
    if (const DataNode* relative = node.Find("relative")) track.relative = relative->AsBool();
    const std::optional<std::size_t> channel = ReadTrackField(track, node.At("field"));
    // blends() depends on the kind that ReadTrackField has just set, so this test cannot move
    // above that call.
    if (track.relative && !track.blends()) node.Fail("only numbers, vectors and colours can be relative");

    Ease ease = track.blends() ? Ease::Smooth : Ease::Step;
    if (const DataNode* given = node.Find("ease")) ReadValue(ease, *given, context);
    // An Int track steps by default but may be given another ease. Bool and Sprite tracks step
    // whatever the data says, since a value between two sprite indices names no sprite.
    if (track.kind == Kind::Bool || track.kind == Kind::Sprite) ease = Ease::Step;

    std::array<std::vector<Vec2>, 4> points;
    if (node.At("keys").AsList().empty()) node.Fail("a track needs at least one key");
    for (const DataNode& item : node.At("keys").items) {
        if (item.AsList().size() != 2) item.Fail("expected [time, value]");
        const auto time = ReadAs<float>(item.items[0], context);
        // With a named channel only that slot is filled, and the value is read as a plain float:
        // on "Transform.scale.y", the key [1, 5] adds the point (1, 5) to channel 1 and nothing to
        // the others.
        Key key = channel ? Key{} : ReadKey(track, item.items[1], context);
        if (channel) key[*channel] = ReadAs<float>(item.items[1], context);
        for (std::size_t i = 0; i < key.size(); ++i) {
            if (key[i]) points[i].emplace_back(time, *key[i]);
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!points[i].empty()) track.channels[i] = Join(points[i], ease);
    }
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Base<Component>();
    type.Field("length", &AnimationClip::length_);
    type.Field("loop", &AnimationClip::loop);
    type.Field("tracks", &AnimationClip::tracks);
}

void AnimationClip::OnFieldsChanged() {
    // Starts again from zero, so that a longer track that has been removed does not keep the old
    // length alive.
    lastKeyTime_ = 0;
    for (const AnimationTrack& track : tracks) {
        for (const auto& channel : track.channels) {
            if (channel) lastKeyTime_ = std::max(lastKeyTime_, channel->Duration());
        }
    }
}

void AnimationClip::OnEditorValidate() {
    if (length() < 0) throw std::invalid_argument("'length' must not be negative");
    // length() falls back to the last key time, so a looping clip without a given length is
    // refused if its keys all lie at 0.
    if (loop && length() == 0) throw std::invalid_argument("a clip that loops needs a length");
}

void AnimationClip::RequireTargets(SceneObject& root) const {
    for (const AnimationTrack& track : tracks) {
        if (!FindTarget(track, root)) throw std::invalid_argument(MissingTarget(track, root));
    }
}

// Answers the object itself for a track on a SceneObject field, otherwise its component of the
// owner class. Either the path or the component may be what is missing when the result is null.
Object* FindTarget(const AnimationTrack& track, SceneObject& root) {
    SceneObject* object = track.target.empty() ? &root : root.Find(track.target);
    if (!object || track.owner == &TypeOf<SceneObject>()) return object;
    return object->GetComponent(*track.owner);
}

std::string MissingTarget(const AnimationTrack& track, const SceneObject& root) {
    return fmt::format("the clip finds no {} at '{}{}{}'", track.owner->name, root.Path(),
                       track.target.empty() ? "" : "/", track.target);
}

}  // namespace Engine
