#pragma once

#include <memory>
#include <string>

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace Engine {
class Sprite;
}

namespace VSK {

class UpgradableBuildee;
class UpgradableViewable;

/// The dialog of a building that has levels: what it is, and its upgrade panel.
class BuildeeInfoPage : public Page {
public:
    static void Describe(Type<BuildeeInfoPage>& type);

    std::string name;  ///< A text key, like `description`.
    std::string description;
    const Sprite* icon = nullptr;
    std::shared_ptr<UpgradableViewable> upgradable;

    void Back() { PopPage(); }

    void OnContext() override;

protected:
    explicit BuildeeInfoPage(UpgradableBuildee& buildee) : buildee_(buildee) {}

private:
    UpgradableBuildee& buildee_;
};

}  // namespace VSK
