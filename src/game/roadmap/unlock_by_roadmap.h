#pragma once

#include "corvane/navigator/page_view.h"
#include "game/namespaces.h"

namespace VSK {

class BuildeeEntry;

/// Shows its object, a part of a page, only once the roadmap has come far enough.
class UnlockByRoadmap final : public Component {
public:
    static void Describe(Type<UnlockByRoadmap>& type);

    /// Shown from when this building is the next to buy. Without one, or if the roadmap lacks it, `progress` decides.
    const BuildeeEntry* buildee = nullptr;
    int progress = 0;          ///< The number of roadmap items that must be bought.
    PageView* page = nullptr;  ///< Defaults to the nearest one above.
    StateSelector<bool> unlocked;

    void UpdateView() const { object().SetActive(unlocked); }

    void OnHostCreate() override;
    void OnEditorValidate() override;

private:
    void HandleOpen();
    void HandleClose();

    Subscription opening_;
    Subscription closing_;
    Subscription unlocking_;
};

}  // namespace VSK
