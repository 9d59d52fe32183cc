#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "corvane/members/graphic_members.h"
#include "corvane/members/scene_members.h"
#include "corvane/reactive/view.h"
#include "corvane/scope/context.h"
#include "corvane/ui/ui_member.h"
#include "game/namespaces.h"

namespace VSK {

class Tea;
class World;

/// One cup on the shelf.
class TeaItemViewable final : public Viewable {
public:
    static void Describe(Type<TeaItemViewable>& type);

    TeaItemViewable(Context& scope, std::shared_ptr<Tea> shown);

    Context& context;  ///< The home page's.
    const std::shared_ptr<Tea> tea;
    World& world;
    std::string price;
    const Sprite* teaIcon;

    void Sell();
};

/// Holds a cup's place in the row. The cup itself, `anchor`, leaves the row's layout and glides after that place.
class TeaItemView final : public ViewOf<TeaItemViewable> {
public:
    static void Describe(Type<TeaItemView>& type);

    ImageMember teaCup;
    /// On the oldest cup of a full shelf: the time until it is sold for half its price.
    SceneObjectMember teaTimer;
    SceneObjectMember teaTimerBadge;
    BarMember teaTimerBar;
    /// Hidden while the cup flies in from the spout, so that it passes over no other price.
    SceneObjectMember price;
    const Sprite* defaultCup = nullptr;
    Handle<Transform> anchor;
    float speed = 10;  ///< At most, in half screen heights per second.
    float smooth = 10;

    /// Starts the cup at the tea machine's spout, if one is in the scene.
    void Animate();

    void OnHostLateFrame() override;

private:
    void OnViewCreated() override;
    void OnViewDestroyed() override;
    void OnViewOpen() override;
    void OnViewClose() override;
    void OnRender() override;

    void PutCupAt(Vec2 position) const;
    void Glide();
    void SetFlying(bool flying);
    void ShowTimer() const;

    std::uint64_t openedInFrame_ = 0;
    bool hasStart_ = false;
    bool flying_ = false;
};

}  // namespace VSK
