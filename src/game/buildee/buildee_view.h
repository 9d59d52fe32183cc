#pragma once

#include "corvane/reactive/view.h"
#include "corvane/ui/ui_member.h"
#include "game/buildee/buildee_viewable.h"
#include "game/scene/countdown_text.h"

namespace VSK {

/// A building in the world: its activation countdown, and the sparkle of a new level.
class BuildeeView : public View {
public:
    static void Describe(Type<BuildeeView>& type);

    const SceneObject* levelUpEffect = nullptr;
    SliderMember activateTime;
    TextMember activationLeftTime;

    /// Only while the view is open.
    BuildeeViewable& viewable() const { return static_cast<BuildeeViewable&>(RequireViewable()); }

    void OnHostFrame() override;

protected:
    void OnViewOpen() override;
    void OnRender() override;

private:
    void PlayLevelUpEffect() const;

    CountdownText countdown_;
    bool activationRaised_ = false;
};

template <class T>
using BuildeeViewOf = ViewOf<T, BuildeeView>;

}  // namespace VSK
