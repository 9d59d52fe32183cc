#pragma once

#include <string>

#include "game/cuelet/cuelet.h"
#include "game/cuelet/cuelet_target.h"
#include "game/tutorial/tutorial.h"

namespace VSK {

class Buildee;
class BuildeeConfig;
class BuildeeEntry;

/// Accepts the targets that belong to a `TView` whose view model passes the test.
template <class TView>
CueletStep::Predicate Showing(auto test) {
    return [test](const CueletTarget& target) { return target.IsData<TView>(test); };
}

/// A tutorial that owns at most one hint.
class HintTutorial : public Tutorial {
protected:
    using Predicate = CueletStep::Predicate;

    /// Makes the hint while it is wanted, with the steps that `setup` adds, and removes it otherwise.
    void KeepHint(bool wanted, FunctionRef<void(Cuelet&)> setup) const;
    void EnsureHint(FunctionRef<void(Cuelet&)> setup) const;
    void RemoveHint() const;

    static Predicate Key(std::string key);
    /// The same targets, but only while nothing covers the home page.
    Predicate AtHome(Predicate canShow) const;

    /// The first of that kind in the world, or null.
    Buildee* FindBuildee(const BuildeeConfig& kind) const;
};

template <class T>
using HintTutorialOf = ThingOf<T, HintTutorial>;

}  // namespace VSK
