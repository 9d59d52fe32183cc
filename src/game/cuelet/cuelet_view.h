#pragma once

#include <optional>
#include <vector>

#include "corvane/langer/langer_text.h"
#include "game/cuelet/cuelet.h"
#include "game/cuelet/cuelet_target.h"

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
    /// It takes the first spot, from the one the content gives on to the other sides and further out, at which it
    /// stays within its area and covers neither the target nor the finger, nor any text or anything that a tap
    /// reaches.
    void PlaceMessage(Vec2 offset);
    /// The places of all that the message must leave in sight, in the world.
    void FindObstacles();

    std::vector<Handle<CueletTarget>> targets_;
    std::vector<Rect> obstacles_;
    long fixedObstacles_ = 0;         ///< The target's and the finger's, at the front.
    std::optional<Vec2> placedFrom_;  ///< Where the finger was when the message was placed.
    Vec2 boxSize_{0};                 ///< As the template has it.
};

}  // namespace VSK
