/*
 * Runs placed clips and events along one clock that ends at the duration. Each animation turn
 * moves time_ and covers the stretch since reached_: clips show first, then the events inside the
 * stretch are raised. Each placed clip has its own Pose, applied at once in list order.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace Engine {

namespace {
// Below 0, so that events at 0 count as not yet reached.
constexpr double kBeforeStart = -1;
}

void Timeline::PlacedClip::Describe(Type<PlacedClip>& type) {
    type.Field("at", &PlacedClip::at);
    type.Field("target", &PlacedClip::target);
    type.Field("clip", &PlacedClip::clip);
}

void Timeline::PlacedEvent::Describe(Type<PlacedEvent>& type) {
    type.Field("at", &PlacedEvent::at);
    type.Field("calls", &PlacedEvent::calls);
}

void Timeline::Describe(Type<Timeline>& type) {
    type.Base<Component>();
    type.Field("clips", &Timeline::clips);
    type.Field("events", &Timeline::events);
    type.Field("duration", &Timeline::duration_);
    type.Field("playOnAwake", &Timeline::playOnAwake);
    type.Method("Play", &Timeline::Play);
    type.Method("Stop", &Timeline::Stop);
}

void Timeline::OnEditorValidate() {
    for (const PlacedClip& placed : clips) {
        Require(placed.clip, "clip");
        placed.clip->RequireTargets(placed.target ? *placed.target : object());
    }
    const auto outside = [this](const auto& placed) { return placed.at < 0 || placed.at > duration(); };
    if (std::ranges::any_of(clips, outside) || std::ranges::any_of(events, outside)) {
        throw std::invalid_argument("'at' must lie between 0 and the duration");
    }
}

void Timeline::OnHostEnable() {
    JoinAnimationTurn(*this);
    if (playOnAwake) Play();
}

double Timeline::duration() const {
    if (duration_) return *duration_;
    double end = 0;
    // A loop counts for one length: a clip at 2 with length 1.5 and an event at 3 give 3.5.
    for (const PlacedClip& placed : clips) end = std::max(end, double{placed.at} + placed.clip->length());
    for (const PlacedEvent& placed : events) end = std::max(end, double{placed.at});
    return end;
}

void Timeline::Play() {
    time_ = 0;
    reached_ = kBeforeStart;
    playing_ = true;
    HoldThisFrame();
    ShowClips(kBeforeStart);
}

void Timeline::Animate(float seconds) {
    if (!playing_) return;
    time_ = std::min(time_ + seconds, duration());
    // Settled before the events, so that one of them may call Play and keep the timeline running.
    playing_ = time_ < duration();
    const double since = std::exchange(reached_, time_);
    ShowClips(since);
    for (const PlacedEvent& placed : events) {
        // Open at the start and closed at the end, so consecutive turns never raise an event
        // twice. An event that calls Play sets reached_ to -1, which holds back the rest of the
        // list until the next turn.
        if (placed.at > since && placed.at <= reached_) placed.calls.Raise();
    }
}

void Timeline::ShowClips(double since) {
    for (PlacedClip& placed : clips) {
        // Judged by the previous time, so that the last frame still shows: for a clip at 1 with
        // length 2, a step from 2.9 to 3.1 passes 2.1, which Add clamps to 2. The turn after
        // leaves it out.
        const bool ended = !placed.clip->loop && since - placed.at >= placed.clip->length();
        if (ended || time_ < placed.at) continue;
        placed.pose.Add(placed.target ? *placed.target : object(), *placed.clip, time_ - placed.at);
        placed.pose.Apply();
    }
}

}  // namespace Engine
