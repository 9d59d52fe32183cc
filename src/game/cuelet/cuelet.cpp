/*
 * Creates hints, keeps them in the order they were added, and closes them. A hint may be tied to a
 * key, under which at most one is open at a time. Every way of closing goes through Cuelet::Close,
 * which takes the hint off the manager's list and then disposes its context.
 */
#include "game/cuelet/cuelet.h"

#include "corvane/langer/text_key.h"
#include "corvane/reactive/viewable.h"

namespace VSK {

void CueletStepConfig::Describe(Type<CueletStepConfig>& type) {
    type.Base<Config>();
    type.Field("message", &CueletStepConfig::message, TextKeyAttribute{});
    type.Field("offset", &CueletStepConfig::offset);
    type.Field("width", &CueletStepConfig::width);
}

void Cuelet::AddStep(const CueletStepConfig& stepConfig, CueletStep::Predicate canShow) {
    steps.push_back(CreateThing<CueletStep>(stepConfig));
    steps.back()->canShow = std::move(canShow);
}

void Cuelet::Close() {
    // The flag is set before anything else, so a repeated or nested call does nothing.
    if (std::exchange(closed, true)) return;
    manager->RemoveCuelet(*this);
    context().Dispose();
}

Cuelet& CueletManager::EnsureCuelet(const void* key, FunctionRef<void(Cuelet&)> setup) {
    std::shared_ptr<Cuelet>& owned = cueletMap_[key];
    if (owned && !owned->closed) return *owned;
    Cuelet& cuelet = AddCuelet();
    // Stored before `setup` runs, so a nested call with the same key finds this hint and makes no
    // second one.
    owned = Share(cuelet);
    setup(cuelet);
    return cuelet;
}

Cuelet& CueletManager::AddCuelet() {
    const auto cuelet = std::make_shared<Cuelet>();
    configContainer()._CreateThing(cuelet, nullptr, context());
    cuelet->Setup(*this);
    cuelets.Add(cuelet);
    return *cuelet;
}

void CueletManager::RemoveCuelet(const void* key) {
    // The closed hint stays in the map until EnsureCuelet replaces it.
    if (const auto owned = cueletMap_.find(key); owned != cueletMap_.end()) owned->second->Close();
}

void CueletManager::RemoveCuelet(Cuelet& cuelet) {
    cuelets.Remove(Share(cuelet));
}

void CueletManager::RemoveAll() {
    // Walks a copy, since each Close removes its hint from the list.
    for (const auto& cuelet : std::vector(cuelets.value())) cuelet->Close();
}

}  // namespace VSK
