#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/pose.h"
#include "engine/core/event.h"

namespace Engine {

/// Clips by name, written in content as a map.
using NamedClips = std::map<std::string, const AnimationClip*, std::less<>>;

template <>
struct ValueTraits<NamedClips> {
    static void Read(NamedClips& clips, const DataNode& node, ReadContext& context);
    static void Copy(NamedClips& to, const NamedClips& from, const ObjectMap& copies);
};

/// Plays named clips over the tree of cut-out parts below its object. Each track plays one clip at a time, higher
/// tracks over lower ones; what a clip moved goes back to rest when the next one takes its place.
class SkeletonAnimation final : public Component, private IAnimated {
public:
    static void Describe(Type<SkeletonAnimation>& type);

    NamedClips animations;
    std::string startAnimation;  ///< Loops on track 0 until something else is played.

    /// With the track and the name, each time a clip reaches its end. A listener may start the next one.
    Event<int, std::string_view> onComplete;

    /// Starts at once and empties the track's queue. An unknown name throws.
    void SetAnimation(int track, std::string_view name, bool loop);
    /// Starts when what plays and is queued on the track has reached its end; at once when there is nothing.
    void AddAnimation(int track, std::string_view name, bool loop);
    /// Empty when nothing was played on the track.
    std::string_view CurrentAnimation(int track) const;

    /// For OnEditorValidate: throws, with the nearest known name, unless there is such an animation.
    void RequireAnimation(std::string_view name) const { Named(name, false); }

    void OnHostEnable() override;
    void OnHostDisable() override { LeaveAnimationTurn(); }
    void OnEditorValidate() override;

private:
    struct Entry {
        std::string_view name;
        const AnimationClip* clip = nullptr;
        bool loop = false;
    };

    struct Track {
        Entry current;
        std::vector<Entry> queue;
        double time = 0;
        bool playing = false;
    };

    Entry Named(std::string_view name, bool loop) const;
    Track& TrackAt(int index);
    void Start(Track& track, const Entry& entry, double time);
    void Show(const Track& track);
    void Animate(float seconds) override;
    void Advance(int index, float seconds);

    std::vector<Track> tracks_;
    Pose pose_;
};

}  // namespace Engine
