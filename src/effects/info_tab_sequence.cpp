#include "effects/info_tab_sequence.h"

#include "effects/motion.h"
#include "engine/ui/graphic.h"
#include "platform/log.h"

using namespace Engine;

namespace {
// Steps overlap: the next begins after this share of the one before.
constexpr float kAppearOverlap = 0.75f;
constexpr float kSwingOverlap = 0.33f;

constexpr float kSettleSeconds = 0.05f;
}  // namespace

void InfoTabSequenceV2::Describe(Type<InfoTabSequenceV2>& type) {
    type.Base<Component>();
    type.Field("boxes", &InfoTabSequenceV2::boxes);
    type.Field("curvedArrows", &InfoTabSequenceV2::curvedArrows);
    type.Field("playOnEnable", &InfoTabSequenceV2::playOnEnable);
    type.Field("loopSequence", &InfoTabSequenceV2::loopSequence);
    type.Field("loopPause", &InfoTabSequenceV2::loopPause);
    type.Field("useUnscaledTime", &InfoTabSequenceV2::useUnscaledTime);
    type.Field("appearDelayBetween", &InfoTabSequenceV2::appearDelayBetween);
    type.Field("appearDuration", &InfoTabSequenceV2::appearDuration);
    type.Field("appearScaleFrom", &InfoTabSequenceV2::appearScaleFrom);
    type.Field("appearAlphaFrom", &InfoTabSequenceV2::appearAlphaFrom);
    type.Field("appearEase", &InfoTabSequenceV2::appearEase);
    type.Field("swingDuration", &InfoTabSequenceV2::swingDuration);
    type.Field("arcHeight", &InfoTabSequenceV2::arcHeight);
    type.Field("tiltAngle", &InfoTabSequenceV2::tiltAngle);
    type.Field("landOvershoot", &InfoTabSequenceV2::landOvershoot);
    type.Field("swingEase", &InfoTabSequenceV2::swingEase);
    type.Field("flashArrows", &InfoTabSequenceV2::flashArrows);
    type.Field("arrowFadeIn", &InfoTabSequenceV2::arrowFadeIn);
    type.Field("arrowHold", &InfoTabSequenceV2::arrowHold);
    type.Field("arrowFadeOut", &InfoTabSequenceV2::arrowFadeOut);
    type.Field("arrowScalePop", &InfoTabSequenceV2::arrowScalePop);
    type.Method("Play", &InfoTabSequenceV2::Play);
}

void InfoTabSequenceV2::OnHostCreate() {
    if (boxes.empty()) {
        Platform::Log::Warning("{}: No boxes assigned.", object().name);
        return SetEnabled(false);
    }
    for (RectTransform* box : boxes) {
        boxes0_.push_back({box, &box->object().GetOrAddComponent<CanvasGroup>(), box->anchoredPosition(),
                           box->localScale(), box->localRotation()});
    }
    for (Graphic* arrow : curvedArrows) arrows0_.push_back({arrow, arrow->transform().localScale(), arrow->color});
}

void InfoTabSequenceV2::OnHostEnable() {
    if (playOnEnable) Play();
}

void InfoTabSequenceV2::OnHostDisable() {
    CancelTasks();
    Reset(1);
}

void InfoTabSequenceV2::Play() {
    CancelTasks();
    StartTask(Run());
}

void InfoTabSequenceV2::Reset(float appeared) const {
    for (const Box& box : boxes0_) {
        box.rect->SetAnchoredPosition(box.position);
        box.rect->SetLocalRotation(box.rotation);
        ShowAppearance(box, appeared);
    }
    for (const Arrow& arrow : arrows0_) ShowFlash(arrow, 0);
}

void InfoTabSequenceV2::ShowAppearance(const Box& box, float appeared) const {
    box.rect->SetLocalScale(box.scale * std::lerp(appearScaleFrom, 1.0f, appeared));
    box.group->alpha = std::lerp(appearAlphaFrom, 1.0f, appeared);
}

void InfoTabSequenceV2::ShowFlash(const Arrow& arrow, float brightness) const {
    arrow.graphic->transform().SetLocalScale(arrow.scale * std::lerp(1.0f, arrowScalePop, brightness));
    arrow.graphic->color = arrow.color.WithAlpha(std::lerp(arrow.color.a, 1.0f, brightness));
}

Task<> InfoTabSequenceV2::Run() {
    do {
        Reset(0);
        for (const Box& box : boxes0_) {
            StartTask(PopIn(box));
            co_await Motion::Seconds(appearDelayBetween, useUnscaledTime);
        }
        co_await Motion::Seconds(appearDuration * kAppearOverlap, useUnscaledTime);

        for (std::size_t i = 0; i < boxes0_.size(); ++i) {
            StartTask(Swing(boxes0_[i], boxes0_[(i + 1) % boxes0_.size()].position));
            if (flashArrows && i < arrows0_.size()) StartTask(Flash(arrows0_[i]));
            co_await Motion::Seconds(swingDuration * kSwingOverlap, useUnscaledTime);
        }
        co_await Motion::Seconds(swingDuration + kSettleSeconds, useUnscaledTime);

        if (!loopSequence) co_return;
        co_await Motion::Seconds(loopPause, useUnscaledTime);
    } while (loopSequence);
}

Task<> InfoTabSequenceV2::PopIn(Box box) {
    for (float t = 0; t < appearDuration; t += Motion::Delta(useUnscaledTime)) {
        ShowAppearance(box, Clamp01(appearEase.Evaluate(t / appearDuration)));
        co_await NextFrame();
    }
    ShowAppearance(box, 1);
}

Task<> InfoTabSequenceV2::Swing(Box box, Vec2 place) {
    const float side = place.x >= box.position.x ? 1 : -1;
    const auto show = [&](Vec2 position, float height) {
        box.rect->SetAnchoredPosition(position + Vec2(0, height * arcHeight));
        box.rect->SetLocalRotation(box.rotation + height * tiltAngle * side);
        box.rect->SetLocalScale(box.scale * Lerp(1.0f, landOvershoot, height));
    };

    for (float t = 0; t < swingDuration; t += Motion::Delta(useUnscaledTime)) {
        const float eased = swingEase.Evaluate(t / swingDuration);
        show(Lerp(box.position, place, Clamp01(eased)), std::sin(eased * kPi));
        co_await NextFrame();
    }
    show(place, 0);
}

Task<> InfoTabSequenceV2::Flash(Arrow arrow) {
    for (float t = 0; t < arrowFadeIn; t += Motion::Delta(useUnscaledTime)) {
        ShowFlash(arrow, t / arrowFadeIn);
        co_await NextFrame();
    }
    ShowFlash(arrow, 1);
    if (arrowHold > 0) co_await Motion::Seconds(arrowHold, useUnscaledTime);
    for (float t = 0; t < arrowFadeOut; t += Motion::Delta(useUnscaledTime)) {
        ShowFlash(arrow, 1 - t / arrowFadeOut);
        co_await NextFrame();
    }
    ShowFlash(arrow, 0);
}
