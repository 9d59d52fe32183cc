#pragma once

#include <vector>

#include "corvane/members/view_members.h"
#include "engine/scene/designer_event.h"
#include "game/world/world_viewable.h"

namespace VSK {

class WorldSpaceButton;

class SlotView final : public ViewOf<SlotViewable> {
public:
    static void Describe(Type<SlotView>& type);

    SingleViewLoaderMember buildee;

    /// Tells the screens, then every OnSlotClick below.
    void Select();

private:
    void OnRender() override;
};

class AreaView final : public ViewOf<AreaViewable> {
public:
    static void Describe(Type<AreaView>& type);

    bool _fetch = false;           ///< Fills `slots` from below this object.
    std::vector<SlotView*> slots;  ///< In the order of the area's slots.

    void Fetch() { slots = object().GetComponentsInChildren<SlotView>(Inactive::Include); }
    void OnEditorValidate() override;

private:
    void OnRender() override;
};

class WorldView final : public ViewOf<WorldViewable> {
public:
    static void Describe(Type<WorldView>& type);

    bool _fetch = false;  ///< Fills `areas` from below this object, and lets each of them fetch too.
    /// The decoration while one area is unlocked, and once there are several.
    SceneObject* firstMap = nullptr;
    SceneObject* secondMap = nullptr;
    std::vector<AreaView*> areas;  ///< In the order of the world's areas.

    /// Null when no view shows it.
    SlotView* GetSlotView(const Slot& slot) const;
    AreaView* GetAreaView(const Area& area) const;

    void OnEditorValidate() override;

private:
    void OnRender() override;
};

/// Makes a tap on its button select the slot that it stands in. `select` defaults to the button on the same object.
class SlotCollider final : public Component {
public:
    static void Describe(Type<SlotCollider>& type);

    WorldSpaceButton* select = nullptr;

    void OnHostFirstFrame() override;
    void OnEditorValidate() override;

private:
    Subscription click_;
};

/// Lets content answer a tap on the slot above it.
class OnSlotClick final : public Component {
public:
    static void Describe(Type<OnSlotClick>& type);

    DesignerEvent<> onClick;
};

}  // namespace VSK
