#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "corvane/reactive/state_list.h"
#include "corvane/scope/thing.h"
#include "engine/core/function_ref.h"
#include "game/namespaces.h"

namespace VSK {

class CueletManager;
class CueletTarget;

class CueletStepConfig final : public Config {
public:
    static void Describe(Type<CueletStepConfig>& type);

    std::string message;  ///< A text key; without one there is only the pointer.
    Vec2 offset{0};       ///< Of the message from the pointer.
    float width = 0;      ///< Of the message's box, for one that must fit beside its target; 0 keeps the usual width.
};

class CueletStep final : public ThingOf<CueletStepConfig> {
public:
    using Predicate = std::function<bool(const CueletTarget&)>;

    Predicate canShow = [](const CueletTarget&) { return true; };
};

/// A hint: the way to something, tap by tap. It points at the last of its steps that has a target on screen.
class Cuelet final : public Thing {
public:
    bool closed = false;
    CueletManager* manager = nullptr;
    std::vector<std::shared_ptr<CueletStep>> steps;

    void Setup(CueletManager& owner) { manager = &owner; }
    void AddStep(const CueletStepConfig& stepConfig, CueletStep::Predicate canShow);
    /// For good.
    void Close();
};

class CueletManagerConfig final : public Config {};

/// Keeps the live hints, at most one for each owner.
class CueletManager final : public ThingOf<CueletManagerConfig> {
public:
    StateList<std::shared_ptr<Cuelet>> cuelets;  ///< Oldest first, which is the one that is shown.

    /// Only a new hint is given to `setup`.
    Cuelet& EnsureCuelet(const void* key, FunctionRef<void(Cuelet&)> setup);
    Cuelet& AddCuelet();
    /// Closes the owner's hint, if it has one.
    void RemoveCuelet(const void* key);
    void RemoveCuelet(Cuelet& cuelet);
    void RemoveAll();

private:
    std::unordered_map<const void*, std::shared_ptr<Cuelet>> cueletMap_;
};

}  // namespace VSK
