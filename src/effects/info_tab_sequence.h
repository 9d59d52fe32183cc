#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
class CanvasGroup;
class Graphic;
}  // namespace Engine

/// Explains a process with a strip of boxes: they pop in one by one, then each swings into the place of the next while
/// the arrow after it flashes.
class InfoTabSequenceV2 final : public Engine::Component {
public:
    static void Describe(Engine::Type<InfoTabSequenceV2>& type);

    std::vector<Engine::RectTransform*> boxes;
    std::vector<Engine::Graphic*> curvedArrows;  ///< Each follows the box of the same index.
    bool playOnEnable = true;
    bool loopSequence = false;
    float loopPause = 0.6f;
    bool useUnscaledTime = true;
    float appearDelayBetween = 0.12f;
    float appearDuration = 0.25f;
    float appearScaleFrom = 0.85f;
    float appearAlphaFrom = 0;
    Engine::Curve appearEase = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float swingDuration = 0.6f;
    float arcHeight = 40;
    float tiltAngle = 8;
    float landOvershoot = 1.06f;  ///< The scale at the top of the arc.
    Engine::Curve swingEase = Engine::Curve::EaseInOut(0, 0, 1, 1);
    bool flashArrows = true;
    float arrowFadeIn = 0.15f;
    float arrowHold = 0.25f;
    float arrowFadeOut = 0.2f;
    float arrowScalePop = 1.1f;

    /// From the start, in place of a running sequence.
    void Play();

    void OnHostCreate() override;
    void OnHostEnable() override;
    void OnHostDisable() override;

private:
    /// A box with its values at rest.
    struct Box {
        Engine::RectTransform* rect = nullptr;
        Engine::CanvasGroup* group = nullptr;
        Engine::Vec2 position{0};
        Engine::Vec2 scale{1};
        float rotation = 0;
    };

    /// An arrow with its values at rest.
    struct Arrow {
        Engine::Graphic* graphic = nullptr;
        Engine::Vec2 scale{1};
        Engine::Color color;
    };

    /// Puts all in their places, with the boxes appeared so far, from 0 to 1.
    void Reset(float appeared) const;
    void ShowAppearance(const Box& box, float appeared) const;
    void ShowFlash(const Arrow& arrow, float brightness) const;

    Engine::Task<> Run();
    Engine::Task<> PopIn(Box box);
    Engine::Task<> Swing(Box box, Engine::Vec2 place);
    Engine::Task<> Flash(Arrow arrow);

    std::vector<Box> boxes0_;
    std::vector<Arrow> arrows0_;
};
