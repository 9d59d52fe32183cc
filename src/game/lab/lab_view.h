#pragma once

#include "corvane/members/scene_members.h"
#include "game/buildee/buildee_view.h"
#include "game/lab/lab.h"

namespace VSK {

/// The lab in the world, with the time left of its fusion or its cooldown.
class LabView final : public BuildeeViewOf<LabViewable> {
public:
    static void Describe(Type<LabView>& type);

    SceneObjectMember hasTimer;
    TextMember timer;

    void OnHostFrame() override;

private:
    CountdownText leftTime_;
};

}  // namespace VSK
