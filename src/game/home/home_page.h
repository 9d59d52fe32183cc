#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "corvane/list/list_loader.h"
#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace Corvane::inline Pooling {
class ObjectPool;
}

namespace VSK {

class BestUpgradableViewable;
class CraftPage;
class FlaggerStateViewable;
class LabPage;
class NoAdViewable;
class SellTeaEffect;
class SlotViewable;
class StoragePage;
class Tea;
class TeaBookPage;
class TeaItemView;
class TeaItemViewable;
class World;
struct CreateTeaSignal;

/// What lies over the world while no other screen does: the counters, the shelf of cups and the way to every dialog.
class HomePage final : public Page {
public:
    using Cups = std::vector<std::shared_ptr<TeaItemViewable>>;

    static void Describe(Type<HomePage>& type);

    StateSelector<Cups> teas;  ///< A cup keeps its model while others come and go.
    std::shared_ptr<BestUpgradableViewable> bestUpgradable;
    StateSelector<bool> openStorage;  ///< Whether any building stands on no slot.
    StateSelector<std::string> coins;
    StateSelector<std::string> energy;
    StateSelector<std::string> gems;
    std::shared_ptr<NoAdViewable> noAd;

    std::shared_ptr<FlaggerStateViewable> craftFlagger;
    std::shared_ptr<FlaggerStateViewable> labFlagger;
    std::shared_ptr<FlaggerStateViewable> teaBookFlagger;
    std::shared_ptr<FlaggerStateViewable> dailyMissionsFlagger;

    Event<const CreateTeaSignal&> onCreateTea;
    Event<Tea&, double> onSellTea;  ///< With what was paid for it.
    World* world = nullptr;

    std::shared_ptr<CraftPage> OpenCraft();
    std::shared_ptr<TeaBookPage> OpenTeaBook();
    std::shared_ptr<StoragePage> OpenStorage();
    /// Null when the world has no lab.
    std::shared_ptr<LabPage> OpenLab();
    void OpenEditWorld();
    void OpenDailyMissions();
    void OpenShop();
    void OpenBoost();
    void OpenSettings();

    void StorageChanged() { openStorage.Changed(); }
    void HandleSlotSelected(SlotViewable& slot);

    void OnContext() override;
    void OnContextDispose() override;

private:
    std::shared_ptr<FlaggerStateViewable> BadgeOf(std::string_view path) const;
    Cups MatchCups() const;
    void FollowStorage();
    void ForwardTeaSignals();
};

class HomePageView final : public PageViewOf<HomePage> {
public:
    static void Describe(Type<HomePageView>& type);

    ListLoaderMember teas;
    ObjectPool* pool = nullptr;
    SellTeaEffect* effectTemplate = nullptr;

    void OnHostFirstFrame() override;

private:
    void OnViewOpen() override;
    void OnRender() override;

    TeaItemView* CupOf(const Tea& tea);
    Task<> HandleCreateTea(std::shared_ptr<Tea> tea);
    /// A sale's amount takes the place of the one still rising, so that two never stand over each other.
    void HandleSellTea(const Tea& tea, double price);

    Handle<SellTeaEffect> lastSale_;
    /// The cup view of each tea that the list shows, until the list is next brought up to date.
    std::optional<std::unordered_map<const Tea*, TeaItemView*>> cups_;
};

}  // namespace VSK
