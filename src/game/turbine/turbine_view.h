/*
 * Declares the view shared by the turbine kinds, with the effect it shows on collection.
 */
#pragma once

#include "corvane/members/scene_members.h"
#include "game/buildee/buildee_view.h"
#include "game/turbine/turbine.h"

namespace VSK {

class TurbineView : public BuildeeView {
public:
    static void Describe(Type<TurbineView>& type);

    const SceneObject* collectEffect = nullptr;
    TransformMember collectEffectAnchor;

protected:
    void OnViewOpen() override;

private:
    void OnCollect() const;
};

// Lets a kind bind its own viewable type while keeping the behaviour of TurbineView.
template <class T>
using TurbineViewOf = ViewOf<T, TurbineView>;

}  // namespace VSK
