/*
 * Brews cups in turn for the garden and works out what it earns while the player is away. OnTick
 * counts to createTime, has the next activated creator brew, puts the tea book's price on the cup,
 * hands it to the world and saves. GetComebackCoin makes no cups and averages the creators' total
 * price over one round.
 */
#include "game/tea/tea_machine.h"

#include "game/main/game.h"
#include "game/tea/tea_machine_page.h"
#include "game/tea_book/tea_book.h"
#include "game/world/world.h"

namespace VSK {

namespace {
constexpr double kAwayShare = 0.5;
}

void TeaMachineConfig::Describe(Type<TeaMachineConfig>& type) {
    type.Base<UpgradableBuildeeConfig>();
    type.Field("createTime", &TeaMachineConfig::createTime);
    type.Field("teaPrice", &TeaMachineConfig::teaPrice, Required{});
    type.Field("tea", &TeaMachineConfig::tea, Required{});
}

void TeaMachineConfig::OnEditorValidate() {
    UpgradableBuildeeConfig::OnEditorValidate();
    RequireAtLeast(createTime, 1, "createTime");
    RequireNotNegativeAtAnyLevel(*teaPrice, "teaPrice");
}

void TeaMachine::OnTick() {
    Buildee::OnTick();
    if (createTimer < config().createTime) {
        createTimer += timerStep;
        return;
    }
    createTimer = 0;

    std::vector<ITeaCreator*> creators = world().GetTeaCreators();
    std::erase_if(creators, [](const ITeaCreator* creator) { return !creator->activated(); });
    // The modulo below would divide by zero on an empty list. The counter runs on when the list
    // changes, so a turn is a place in the current list: counter 5 with three creators gives index
    // 2.
    if (creators.empty()) return;
    const std::shared_ptr<Tea> tea = creators[counter++ % creators.size()]->CreateTea();
    tea->price.SetValue(world().teaBook->GetPriceWithBonus(*tea));
    world().AddTea(tea);
    world().game().Save();
}

double TeaMachine::GetComebackCoin(int ticks) const {
    return GetComebackCoin(world().GetTeaCreators(), ticks);
}

double TeaMachine::GetComebackCoin(std::span<ITeaCreator* const> teaCreators, int ticks) const {
    if (teaCreators.empty()) return 0;
    // With two creators, a createTime of 10 and a total price of 30, a round is 20 ticks, and 40
    // ticks away pay 30 * 0.5 / 20 * 40 = 30.
    const double roundTicks = static_cast<double>(teaCreators.size()) * config().createTime;
    return World::GetTeaTotalPrice(teaCreators) * kAwayShare / roundTicks * ticks;
}

std::shared_ptr<Page> TeaMachine::GetPage() {
    return std::make_shared<TeaMachinePage>(*this);
}

}  // namespace VSK
