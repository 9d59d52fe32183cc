#pragma once

#include <vector>

#include "corvane/members/scene_members.h"
#include "corvane/pooling/scene_singleton.h"
#include "corvane/ui/ui_member.h"
#include "game/namespaces.h"

namespace VSK::DebugOverlay {

class DebugOverlayManager;

/// The body of one tab of the panel.
class DebugOverlayTab : public Component {
public:
    DebugOverlayManager* manager = nullptr;
    int index = 0;

    bool selected() const;
    void _Setup(DebugOverlayManager& owner, int place);
    void SetTab() const;
    void SetActive(bool value) const { object().SetActive(value); }

protected:
    /// Once, when the overlay starts; the tab is still hidden then.
    virtual void Setup() {}
};

/// The header of a tab, which bears the name of the tab's object.
class DebugOverlayTabItem final : public Component {
public:
    static void Describe(Type<DebugOverlayTabItem>& type);

    DebugOverlayTab* tab = nullptr;
    TextMember tabName;
    SceneObjectMember selected;

    void Select() { tab->SetTab(); }
    void UpdateView();
};

/// The developer overlay: a button with the frame rate and an error badge, and a panel of tabs. It removes itself at
/// its first frame unless its service is enabled.
class DebugOverlayManager final : public SceneSingleton {
public:
    static void Describe(Type<DebugOverlayManager>& type);

    static inline Handle<DebugOverlayManager> instance;

    float dangerFps = 30;  ///< At or below it the counter is red.
    SceneObjectMember hasError;
    TextMember fpsText;
    SceneObject* panel = nullptr;
    std::vector<DebugOverlayTabItem*> tabItems;
    std::vector<DebugOverlayTab*> tabs;
    int selectedTabIndex = 0;

    void SetTab(int index);
    void SetPanel(bool value) const { panel->SetActive(value); }
    /// Also hides the error badge.
    void TogglePanel();
    void SetError() const { hasError.SetActive(true); }

    bool dontDestroyOnLoad() const override { return true; }
    void OnHostFirstFrame() override;
    void OnHostFrame() override;
    void OnHostDestroy() override;

private:
    void SetupSingleton() override;

    bool running_ = false;
};

}  // namespace VSK::DebugOverlay
