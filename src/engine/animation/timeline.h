#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/pose.h"
#include "engine/scene/designer_event.h"

namespace Engine {

/// Plays clips and designer events that are placed in time.
class Timeline final : public Component, private IAnimated {
public:
    struct PlacedClip {
        static void Describe(Type<PlacedClip>& type);

        float at = 0;
        SceneObject* target = nullptr;  ///< The timeline's own object unless set.
        const AnimationClip* clip = nullptr;
        Pose pose;
    };

    struct PlacedEvent {
        static void Describe(Type<PlacedEvent>& type);

        float at = 0;
        DesignerEvent<> calls;
    };

    static void Describe(Type<Timeline>& type);

    std::vector<PlacedClip> clips;  ///< Where two move the same field, the later in the list wins.
    std::vector<PlacedEvent> events;
    bool playOnAwake = false;

    /// From the start, whose pose shows at once. The events at time 0 follow in the next animation turn.
    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    /// Seconds since Play; it stops exactly on the duration.
    double time() const { return time_; }
    /// Up to the end of the last clip or event, unless content says otherwise.
    double duration() const;

    void OnHostEnable() override;
    void OnHostDisable() override { LeaveAnimationTurn(); }
    void OnEditorValidate() override;

private:
    void Animate(float seconds) override;
    /// Leaves out the clips that had ended by `since`.
    void ShowClips(double since);

    std::optional<float> duration_;
    double time_ = 0;
    double reached_ = 0;  ///< Everything up to here has been shown and raised.
    bool playing_ = false;
};

}  // namespace Engine
