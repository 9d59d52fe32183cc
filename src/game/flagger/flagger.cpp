/*
 * Keeps on/off badges by path and combines them. Producers switch a FlaggerSource; a FlaggerState
 * is on while any of its sources is, and a viewable passes that on to the view. Sources and states
 * may be asked for in either order, as each lookup links the new one to those already there.
 */
#include "game/flagger/flagger.h"

#include <algorithm>

namespace VSK {

void FlaggerSource::Set(bool on) {
    if (state != on) state.SetValue(on);
}

// This state is not entered in the registry, so sources made later never join it.
std::shared_ptr<FlaggerState> FlaggerSource::GetState() {
    return std::make_shared<FlaggerState>(flagger, path, std::vector{this});
}

FlaggerState::FlaggerState(Flagger& owner, std::string fixedPath, std::vector<FlaggerSource*> members)
    : flagger(owner), path(std::move(fixedPath)), sources(std::move(members)) {
    state.Create([this] { return std::ranges::any_of(sources, [](auto* source) { return source->state.value(); }); });
    UpdateSources();
}

// The dependencies are rebuilt from `sources`, so this must follow every change to that list;
// Changed() then makes the selector take the new members into account.
void FlaggerState::UpdateSources() {
    state.SetDependencies();
    for (const FlaggerSource* source : sources) state.AddDependency(source->state);
    state.Changed();
}

std::string Flagger::FixPath(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path.ends_with('/')) path.remove_suffix(1);
    return std::string(path);
}

// A new source joins the states already made: "shop/new" joins "shop". Map entries do not move, so
// the pointers kept in the states stay valid.
FlaggerSource& Flagger::GetSource(std::string_view path) {
    const std::string fixed = FixPath(path);
    const auto [entry, added] = sources_.try_emplace(fixed, *this, fixed);
    for (const auto& [statePath, state] : states_) {
        if (!added || !fixed.starts_with(statePath)) continue;
        state->sources.push_back(&entry->second);
        state->UpdateSources();
    }
    return entry->second;
}

std::shared_ptr<FlaggerState> Flagger::GetState(std::string_view path) {
    const std::string fixed = FixPath(path);
    // Inserts a null entry for a new path, which the last line fills through this reference.
    std::shared_ptr<FlaggerState>& state = states_[fixed];
    if (state) return state;

    std::vector<FlaggerSource*> members;
    for (auto& [sourcePath, source] : sources_) {
        if (sourcePath.starts_with(fixed)) members.push_back(&source);
    }
    return state = std::make_shared<FlaggerState>(*this, fixed, std::move(members));
}

void FlaggerStateViewable::Describe(Type<FlaggerStateViewable>& type) {
    type.Base<Viewable>();
    type.Field("badge", &FlaggerStateViewable::badge);
}

FlaggerStateViewable::FlaggerStateViewable(std::shared_ptr<FlaggerState> shown) : state(std::move(shown)) {
    badge.SetTarget(state->state);
}

void FlaggerStateView::Describe(Type<FlaggerStateView>& type) {
    type.Base<ViewOf>();
    type.Field("badge", &FlaggerStateView::badge, Required{});
}

}  // namespace VSK
