#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace Engine {
class Sprite;
}

namespace VSK {

class FlaggerStateViewable;
class Tea;
class TeaBookItem;
class TeaBookPage;
class World;

namespace Pages::TeaBook {

/// One tea's row.
class TeaBookItemViewable final : public Viewable {
public:
    static void Describe(Type<TeaBookItemViewable>& type);

    TeaBookItemViewable(TeaBookPage& page, TeaBookItem& shown, std::shared_ptr<Tea> sample);

    std::string name;
    StateSelector<std::string> multiplier;
    StateSelector<std::string> cost;
    StateSelector<std::string> price;
    StateSelector<std::string> level;
    StateSelector<bool> recommended;
    /// Whether the garden has the energy for the next level, so that the row's buy button looks live.
    StateSelector<bool> canUpgrade;
    const Sprite* teaIcon;
    const Sprite* cupIcon;
    std::shared_ptr<FlaggerStateViewable> flagger;
    TeaBookItem& item;
    TeaBookPage& teaBookPage;
    std::function<void()> onUpgrade;  ///< After every attempt.
    std::shared_ptr<Tea> tea;

    bool Upgrade();
};

class TeaBookItemView final : public ViewOf<TeaBookItemViewable> {
private:
    void OnViewOpen() override { transform().SetLocalScale(Vec2(1)); }
};

}  // namespace Pages::TeaBook

/// The teas that the garden makes, each with its bonus and the price of the next level.
class TeaBookPage final : public Page {
public:
    using Row = Pages::TeaBook::TeaBookItemViewable;

    static void Describe(Type<TeaBookPage>& type);

    explicit TeaBookPage(World& shown) : world(shown) {}

    StateSelector<std::vector<std::shared_ptr<Row>>> items;
    StateSelector<Row*> recommendedItem;  ///< The first of the cheapest, or null.
    World& world;
    /// A sample from each maker, as it was when the page opened; they are never sold.
    std::vector<std::shared_ptr<Tea>> teas;

    /// Whether the garden has an activated maker of the item's tea.
    bool CheckItem(const TeaBookItem& item) const;
    void OpenInfo();
    void Back() { PopPage(); }
    void OnContext() override;

private:
    /// From the makers that have given none yet.
    void TakeSamples();
    std::vector<std::shared_ptr<Row>> MakeRows();
    Row* FindCheapestRow() const;
};

class TeaBookPageView final : public PageViewOf<TeaBookPage> {};

/// Explains the tea book.
class TeaBookInfoPage final : public Page {
public:
    static void Describe(Type<TeaBookInfoPage>& type);

    void Back() { PopPage(); }
};

class TeaBookInfoPageView final : public PageViewOf<TeaBookInfoPage> {};

}  // namespace VSK
