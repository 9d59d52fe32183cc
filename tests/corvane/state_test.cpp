/*
 * Checks when reactive values notify and when they compute. Notifications counts the calls to a
 * listener while a change runs, and the tests compare that count for plain values, pointers, lists
 * and selectors.
 */
#include <gmock/gmock.h>

#include "corvane/reactive/state_list.h"

namespace {

using namespace Corvane;

/// How often a state notifies while `change` runs.
int Notifications(const StateBase& state, const std::function<void()>& change) {
    int count = 0;
    // Kept in a variable so that the listener lives until the function returns.
    const auto listening = state.onChanged.Subscribe([&] { ++count; });
    change();
    return count;
}

TEST(State, AValueNotifiesOnEveryWriteAndAPointerOnlyForAnotherObject) {
    State<int> number(5);
    EXPECT_EQ(Notifications(number, [&] { number.SetValue(5); }), 1);

    const auto five = std::make_shared<int>(5);
    State<std::shared_ptr<int>> link(five);
    EXPECT_EQ(Notifications(link, [&] { link.SetValue(five); }), 0);
    // Holds an equal number in another object: pointers are compared by identity, not by content.
    EXPECT_EQ(Notifications(link, [&] { link.SetValue(std::make_shared<int>(5)); }), 1);
}

TEST(StateList, EveryOperationNotifiesOnceUnlessItIsRefused) {
    StateList<int> list;
    // The steps build on each other: 1 2 3, then 4 1 2 3, 4 5 2 3 and 4 5 3. Clearing an empty
    // list and removing a missing item notify as well.
    const std::function<void()> operations[] = {
        [&] { list.Clear(); },      [&] { list.Remove(9); }, [&] { list.AddRange(std::array{1, 2, 3}); },
        [&] { list.Insert(0, 4); }, [&] { list.Set(1, 5); }, [&] { list.Remove(2); },
    };
    for (const auto& operation : operations) EXPECT_EQ(Notifications(list, operation), 1);

    const auto badIndexes = [&] {
        // The list has three items, so 4 lies even beyond its end.
        EXPECT_THROW(list.Insert(4, 0), std::out_of_range);
        EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
        EXPECT_THROW(list.Set(3, 0), std::out_of_range);
    };
    EXPECT_EQ(Notifications(list, badIndexes), 0);
    EXPECT_THAT(list.value(), testing::ElementsAre(4, 5, 3));
    // Changing a list while it is being iterated throws.
    EXPECT_THROW(for (const int item : list) list.Remove(item), std::logic_error);
}

TEST(StateSelector, NotifiesAtOnceButComputesOnlyWhenRead) {
    State<int> cups(1);
    int runs = 0;
    const StateSelector<int> price([&] { return ++runs, cups * 10; }, cups);
    const StateSelector<int> doubled([&] { return price * 2; }, price);

    // Each write reaches doubled through price, yet neither function runs until a value is read: 3
    // * 10 * 2 = 60.
    EXPECT_EQ(Notifications(doubled, [&] { cups += 1, cups += 1; }), 2);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(doubled.value(), 60);
    EXPECT_EQ(price.value(), 30);
    // doubled had already computed price, so reading price again uses the kept result.
    EXPECT_EQ(runs, 1);
}

TEST(StateSelector, FollowsOnlyItsLatestDependenciesAndLeavesNoListenerBehind) {
    State<int> first(1);
    State<int> second(2);
    {
        StateSelector<int> sum([&] { return first + second; }, first);
        EXPECT_EQ(sum.value(), 3);
        sum.SetDependencies(second);
        first.SetValue(10);
        // Still the kept result. A fresh computation would give 10 + 2 = 12, so neither the new
        // dependencies nor the write to first discards it.
        EXPECT_EQ(sum.value(), 3);
        second.SetValue(20);
        EXPECT_EQ(sum.value(), 30);
    }
    // The selector is gone with its block, and its listener on second must go with it.
    EXPECT_FALSE(second.onChanged.HasListeners());
}

}  // namespace
