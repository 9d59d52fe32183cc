#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "corvane/langer/langer_text.h"
#include "game/cuelet/cuelet.h"
#include "game/cuelet/cuelet_target.h"
#include "game/scene/clear_spot.h"

namespace Engine {
class RectTransform;
}

namespace VSK {

class ScenarioPlayer;

class CueletManagerViewable final : public Viewable, public IWithContext {
public:
    explicit CueletManagerViewable(CueletManager& shown) : manager(shown) {}

    CueletManager& manager;

    /// The oldest hint. None is shown while a scenario runs, so that the guide says one thing at a time.
    const Cuelet* shownCuelet() const;

    void OnContext() override;

private:
    const ScenarioPlayer* scenarioPlayer_ = nullptr;
};

/// The pointer and the message of the hint that is shown.
class CueletManagerView final : public ViewOf<CueletManagerViewable> {
public:
    static void Describe(Type<CueletManagerView>& type);

    /// Asks for a new look at the scene: targets came or went, or what the steps ask of them may have changed.
    static inline bool dirtyTargets = false;

    Transform* pointer = nullptr;
    Transform* hand = nullptr;  ///< The part of the pointer that is turned as the target is.
    LangerTextAdapter* message = nullptr;
    SceneObject* messageBox = nullptr;
    SceneObject* guide = nullptr;  ///< The gnome beside the words, left out where the box must be small.
    RectTransform* messageBoxParent = nullptr;
    RectTransform* messageArea = nullptr;  ///< What the message keeps within.

    Handle<CueletTarget> currentTarget;
    const CueletStep* currentStep = nullptr;

    void OnHostLateFrame() override;

private:
    void OnViewOpen() override;
    void OnViewClose() override { Drop(); }

    void Drop();
    void Choose(const Cuelet& cuelet);
    void Point();
    /// It takes the spot nearest to the one the content gives, no farther from the finger than the box is high, at
    /// which it stays within its area and covers neither the target nor the finger, nor any text or anything that a
    /// tap reaches. Where there is none, the box leaves out the guide and is only as big as its words, and looks
    /// again; else it takes the spot that near which covers least at its full size, never the target or the finger.
    void PlaceMessage(const CueletStepConfig& config);
    /// As the template and the step have it, or without the guide and no bigger than the words.
    void ShapeMessage(const CueletStepConfig& config, bool small);
    /// The nearest spot that covers least, and how many things it covers.
    std::pair<Vec2, long> FindSpot(Vec2 offset);
    /// Around the finger where it is now, in the world.
    Rect FingerBounds() const;
    /// How many obstacles the message would cover there; without end for the target's and the finger's.
    long Covering(Vec2 spot) const;
    /// The places of all that the message must leave in sight, in the world.
    void FindObstacles();

    std::vector<Handle<CueletTarget>> targets_;
    std::vector<Rect> obstacles_;
    ClearSpot spot_;
    long fixedObstacles_ = 0;  ///< The target's and the finger's, at the front.
    long firmObstacles_ = 0;   ///< Those next, which are not in another row of a list than the target's.
    std::vector<Rect> otherRows_;
    std::optional<Vec2> placedFrom_;  ///< Where the finger was when the message was placed.
    double placedAt_ = 0;
    Vec2 boxSize_{0};                 ///< As the template has it.
    Vec2 wordsMin_{0}, wordsMax_{0};  ///< The offsets of the words within the box, as the template has them.
};

}  // namespace VSK
