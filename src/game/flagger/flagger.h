#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/reactive/view.h"
#include "corvane/scope/thing.h"
#include "game/namespaces.h"

namespace VSK {

class Flagger;
class FlaggerState;

/// One badge, which its producer switches on and off.
class FlaggerSource {
public:
    FlaggerSource(Flagger& owner, std::string fixedPath) : flagger(owner), path(std::move(fixedPath)) {}

    Flagger& flagger;
    const std::string path;
    State<bool> state;

    /// Writes `state` only when it differs, since producers ask at every change of a balance.
    void Set(bool on);
    /// Over this source alone.
    std::shared_ptr<FlaggerState> GetState();
};

/// On while any source whose path begins with this one's is on.
class FlaggerState {
public:
    FlaggerState(Flagger& owner, std::string fixedPath, std::vector<FlaggerSource*> members);

    Flagger& flagger;
    const std::string path;
    std::vector<FlaggerSource*> sources;
    StateSelector<bool> state;

    void UpdateSources();
};

class FlaggerConfig final : public Config {};

/// The registry of badges, by slash-separated path. Each is made when it is first asked for, and lasts with the game.
class Flagger final : public ThingOf<FlaggerConfig> {
public:
    /// Without one leading and one trailing slash.
    static std::string FixPath(std::string_view path);

    FlaggerSource& GetSource(std::string_view path);
    std::shared_ptr<FlaggerState> GetState(std::string_view path);

private:
    std::map<std::string, FlaggerSource> sources_;
    std::map<std::string, std::shared_ptr<FlaggerState>> states_;
};

class FlaggerStateViewable final : public Viewable {
public:
    static void Describe(Type<FlaggerStateViewable>& type);

    explicit FlaggerStateViewable(std::shared_ptr<FlaggerState> shown);
    explicit FlaggerStateViewable(FlaggerSource& source) : FlaggerStateViewable(source.GetState()) {}

    const std::shared_ptr<FlaggerState> state;
    StateSelector<bool> badge;
};

class FlaggerStateView final : public ViewOf<FlaggerStateViewable> {
public:
    static void Describe(Type<FlaggerStateView>& type);

    SceneObject* badge = nullptr;

    void OnHostFrame() override { OnRender(); }

private:
    void OnRender() override { badge->SetActive(isOpen() && viewable().badge); }
};

}  // namespace VSK
