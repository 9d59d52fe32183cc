/*
 * Sends out bursts of image copies that grow and fade, all driven by the Run task. Run sends each
 * pulse when it falls due, has scale and alpha worked out from its age, and hands spent ones back.
 * With pooling on, an image moves between pool_, where it is an inactive child of the alarm, and
 * inUse_, where it is an active sibling of it. Start stops whatever was running first, so two runs
 * do not share inUse_.
 */
#include "effects/pulse_alarm.h"

#include "effects/motion.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "platform/log.h"

using namespace Engine;

void PulseAlarm::Describe(Type<PulseAlarm>& type) {
    type.Base<Component>();
    type.Mark(NeedsRect{});
    type.Field("sourceImage", &PulseAlarm::sourceImage);
    type.Field("scaleFromTo", &PulseAlarm::scaleFromTo);
    type.Field("duration", &PulseAlarm::duration);
    type.Field("easing", &PulseAlarm::easing);
    type.Field("echoes", &PulseAlarm::echoes);
    type.Field("echoSpacing", &PulseAlarm::echoSpacing);
    type.Field("pulseColor", &PulseAlarm::pulseColor);
    type.Field("tintFromImageColor", &PulseAlarm::tintFromImageColor);
    type.Field("playOnEnable", &PulseAlarm::playOnEnable);
    type.Field("loop", &PulseAlarm::loop);
    type.Field("useUnscaledTime", &PulseAlarm::useUnscaledTime);
    type.Field("usePooling", &PulseAlarm::usePooling);
    type.Field("initialPoolSize", &PulseAlarm::initialPoolSize);
    type.Field("pulsesIgnoreRaycast", &PulseAlarm::pulsesIgnoreRaycast);
    type.Method("StartPulsing", &PulseAlarm::StartPulsing);
    type.Method("StopPulsing", &PulseAlarm::StopPulsing);
    type.Method("PingOnce", &PulseAlarm::PingOnce);
}

void PulseAlarm::OnHostCreate() {
    if (!sourceImage) sourceImage = object().GetComponent<Image>();
    if (!sourceImage) {
        Platform::Log::Warning("{}: PulseAlarm needs an Image (assign Source Image or add Image component).",
                               object().name);
        return SetEnabled(false);
    }
    // At least one image is made even if initialPoolSize is 0. The pool can grow later, since
    // TakePulse makes an image when it is empty and Release keeps that one too.
    for (int i = 0; usePooling && i < std::max(1, initialPoolSize); ++i) pool_.emplace_back(MakePulse());
}

void PulseAlarm::OnHostEnable() {
    if (playOnEnable) StartPulsing();
}

void PulseAlarm::Start(bool mayRepeat) {
    StopPulsing();
    // Checked again because the registered methods can also be called on an alarm that disabled
    // itself for want of an image.
    if (sourceImage) StartTask(Run(mayRepeat));
}

void PulseAlarm::StopPulsing() {
    CancelTasks();
    for (const Pulse& pulse : inUse_) Release(pulse);
    inUse_.clear();
}

// One task drives every pulse, so an alarm that rings for hours allocates nothing.
Task<> PulseAlarm::Run(bool mayRepeat) {
    do {
        // A negative number of echoes still gives a burst of one pulse.
        const int count = std::max(1, echoes + 1);
        float time = 0;
        // Ends only when all pulses are sent and none is left, so bursts do not overlap. With the
        // defaults, pulses start at 0, 0.25 and 0.5 s and the last is spent at about 1.3 s.
        for (int sent = 0; sent < count || !inUse_.empty();) {
            // A long frame can make several pulses due at once, and each starts at the age it
            // should have by now. If the time jumps from 0 to 0.6, the second and third start at
            // 0.35 and 0.1.
            for (; sent < count && time >= static_cast<float>(sent) * echoSpacing; ++sent) {
                SendPulse(time - static_cast<float>(sent) * echoSpacing);
            }
            ShowPulses();
            co_await NextFrame();

            const float delta = Motion::Delta(useUnscaledTime);
            time += delta;
            for (Pulse& pulse : inUse_) pulse.age += delta;
            ReleaseSpentPulses();
        }
    } while (mayRepeat && loop);
}

Image& PulseAlarm::MakePulse() {
    SceneObject& pulse = object().CreateChild("Pulse", SceneObject::Space::Rect);
    pulse.SetActive(false);
    pulse.AddComponent<LayoutElement>().ignoreLayout = true;
    return pulse.AddComponent<Image>();
}

Image& PulseAlarm::TakePulse() {
    // Pooled images may have been destroyed in the meantime; dropping their empty handles makes
    // the dereference below valid.
    std::erase_if(pool_, [](const Handle<Image>& pooled) { return !pooled; });
    if (pool_.empty()) return MakePulse();
    Image& image = *pool_.back();
    pool_.pop_back();
    return image;
}

void PulseAlarm::SendPulse(float age) {
    Image& image = TakePulse();
    image.sprite = sourceImage->sprite;
    image.type = sourceImage->type;
    image.preserveAspect = sourceImage->preserveAspect;
    image.raycastTarget = !pulsesIgnoreRaycast;

    const RectTransform& own = *object().rect();
    RectTransform& rect = *image.object().rect();
    // As a sibling of the alarm, the copy reads the anchors and position set below against the
    // same parent as the alarm does.
    image.object().SetParent(object().parent(), Keep::Local);
    rect.SetAnchors(own.anchorMin(), own.anchorMax());
    rect.SetPivot(own.pivot());
    rect.SetAnchoredPosition(own.anchoredPosition());
    rect.SetSizeDelta(own.sizeDelta());
    rect.SetLocalRotation(own.localRotation());
    image.object().SetActive(true);

    const Color color = tintFromImageColor ? sourceImage->color : pulseColor;
    inUse_.push_back({image, age, color.WithAlpha(Clamp01(color.a))});
}

void PulseAlarm::ShowPulses() {
    for (const Pulse& pulse : inUse_) {
        // A duration of 0 does not reach the division, because no age is below it.
        const float eased = pulse.age < duration ? Clamp01(easing.Evaluate(pulse.age / duration)) : 1;
        pulse.image->transform().SetLocalScale(Vec2(Lerp(scaleFromTo.x, scaleFromTo.y, eased)));
        // Fades from the alpha stored at sending, not from the image's current one, which would
        // compound from frame to frame.
        pulse.image->color = pulse.color.WithAlpha(pulse.color.a * (1 - eased));
    }
}

void PulseAlarm::ReleaseSpentPulses() {
    const auto spent = [this](const Pulse& pulse) { return !pulse.image || pulse.age >= duration; };
    // Has to come before the erase, while the records still hold their images.
    for (const Pulse& pulse : inUse_ | std::views::filter(spent)) Release(pulse);
    std::erase_if(inUse_, spent);
}

void PulseAlarm::Release(const Pulse& pulse) {
    if (!pulse.image) return;
    SceneObject& copy = pulse.image->object();
    // A copy on screen is not a child of the alarm and would outlive it, so it is destroyed rather
    // than pooled when the alarm goes.
    if (!usePooling || object().destroyed()) return copy.Destroy();
    pulse.image->color.a = 0;
    copy.transform().SetLocalScale(Vec2(1));
    copy.SetActive(false);
    copy.SetParent(&object(), Keep::Local);
    pool_.push_back(pulse.image);
}
