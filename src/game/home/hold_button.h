#pragma once

#include "corvane/binding/member.h"
#include "engine/core/curve.h"
#include "engine/scene/designer_event.h"
#include "engine/ui/selectable.h"
#include "game/namespaces.h"

namespace Engine {
class AudioSource;
struct AudioClip;
}  // namespace Engine

namespace VSK {

/// Clicks again and again for as long as it is held; the shortest tap still clicks once. It stops once it no longer
/// takes input, or something that takes taps, such as a dialog that opened by itself, comes over it.
class HoldButton final : public Selectable, public IMemberButton {
public:
    static void Describe(Type<HoldButton>& type);

    Curve clickTimeOverTime;  ///< The seconds between clicks, by the seconds held.
    DesignerEvent<> onClick;
    const AudioClip* audioStart = nullptr;
    const AudioClip* audioLoop = nullptr;
    const AudioClip* audioEnd = nullptr;
    AudioSource* audioSource = nullptr;  ///< Outside this object, if that may be hidden while it is held.

    bool isDown() const { return isDown_; }
    /// In place of the listeners that code added before.
    void Register(std::function<void()> action) override;
    /// Stops the clicks until the next press.
    void Cancel() { isDown_ = false; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnHostFrame() override;
    void OnHostDisable() override;

private:
    void Click();
    void Release();
    bool IsUncovered() const;
    void Play(const AudioClip* clip, bool loop) const;
    Task<> PlayWhileHeld();

    double downTime_ = 0;
    double nextClick_ = 0;
    bool isDown_ = false;
    bool hasClicked_ = false;
    bool sounding_ = false;
    TaskHandle sound_;
};

}  // namespace VSK
