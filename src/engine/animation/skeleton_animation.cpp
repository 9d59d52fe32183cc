/*
 * Plays named clips on numbered tracks that share one Pose. SetAnimation and AddAnimation start or
 * queue entries; each animation turn advances the tracks in index order and applies each by
 * itself, so a higher track overwrites a lower one where both move a field. At a clip's end
 * Advance moves on to the queue, loops or holds the last frame, then raises onComplete.
 */
#include "engine/animation/skeleton_animation.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/suggest.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void ValueTraits<NamedClips>::Read(NamedClips& clips, const DataNode& node, ReadContext& context) {
    clips.clear();
    for (const DataNode& item : node.AsMap()) ReadValue(clips[item.key], item, context);
}

void ValueTraits<NamedClips>::Copy(NamedClips& to, const NamedClips& from, const ObjectMap& copies) {
    to = from;
    for (auto& [name, clip] : to) clip = copies.Map(clip);
}

void SkeletonAnimation::Describe(Type<SkeletonAnimation>& type) {
    type.Base<Component>();
    type.Field("animations", &SkeletonAnimation::animations);
    type.Field("startAnimation", &SkeletonAnimation::startAnimation);
}

void SkeletonAnimation::OnEditorValidate() {
    for (const auto& [name, clip] : animations) {
        Require(clip, name);
        clip->RequireTargets(object());
    }
    if (!startAnimation.empty()) RequireAnimation(startAnimation);
}

void SkeletonAnimation::OnHostEnable() {
    JoinAnimationTurn(*this);
    // Tracks are never removed, so enabling again carries on instead of restarting, and an
    // animation set before the first enabling is kept.
    if (tracks_.empty() && !startAnimation.empty()) SetAnimation(0, startAnimation, true);
}

void SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    const Entry entry = Named(name, loop);
    TrackAt(track).queue.clear();
    Start(TrackAt(track), entry, 0);
}

void SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop) {
    if (!TrackAt(track).playing) return SetAnimation(track, name, loop);
    TrackAt(track).queue.push_back(Named(name, loop));
}

std::string_view SkeletonAnimation::CurrentAnimation(int track) const {
    return track >= 0 && track < std::ssize(tracks_) ? tracks_[track].current.name : std::string_view();
}

SkeletonAnimation::Entry SkeletonAnimation::Named(std::string_view name, bool loop) const {
    // The entry's name views the map's key, not the argument, so it is valid only as long as that
    // entry stays in the map.
    if (const auto found = animations.find(name); found != animations.end()) return {found->first, found->second, loop};

    std::vector<std::string> known;
    for (const auto& [each, clip] : animations) known.push_back(each);
    const std::string hint = known.empty() ? "" : fmt::format("; did you mean '{}'?", NearestName(name, known));
    throw std::invalid_argument(fmt::format("{} has no animation '{}'{}", object().Path(), name, hint));
}

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int index) {
    if (index >= std::ssize(tracks_)) tracks_.resize(index + 1);
    return tracks_.at(index);
}

void SkeletonAnimation::Start(Track& track, const Entry& entry, double time) {
    // Weight 0 touches the old clip's fields without adding to them, so those that the new clip
    // leaves alone return to rest.
    if (track.current.clip) pose_.Add(object(), *track.current.clip, 0, 0);
    track.current = entry;
    track.time = time;
    track.playing = true;
    Show(track);
}

void SkeletonAnimation::Show(const Track& track) {
    pose_.Add(object(), *track.current.clip, track.time);
    pose_.Apply();
}

void SkeletonAnimation::Animate(float seconds) {
    // The size is read anew each round, since a listener may add a track.
    for (int i = 0; i < std::ssize(tracks_); ++i) Advance(i, seconds);
}

void SkeletonAnimation::Advance(int index, float seconds) {
    Track& track = tracks_[index];
    if (!track.playing) return;
    // Copied, since Start replaces the track's entry and a listener may make tracks_ reallocate.
    const Entry playing = track.current;
    const double length = playing.clip->length();
    track.time += seconds;
    if (track.time < length) return Show(track);

    if (!track.queue.empty()) {
        const Entry next = track.queue.front();
        track.queue.erase(track.queue.begin());
        // The overshoot carries over: with length 1 and time 1.1 the next clip starts at 0.1.
        Start(track, next, track.time - length);
    } else {
        // A loop of length 0 ends here, as fmod by 0 would give NaN.
        track.playing = playing.loop && length > 0;
        track.time = track.playing ? std::fmod(track.time, length) : length;
        Show(track);
    }
    // Raised last, so that a clip the listener starts is not overwritten, and at most once a turn,
    // however many loops the step spans.
    onComplete.Raise(index, playing.name);
}

}  // namespace Engine
