#pragma once

#include "corvane/imui/imui_manager.h"
#include "overlay/overlay_manager.h"

namespace VSK::DebugOverlay {

struct DebuggerSettingsData {
    static void Describe(Type<DebuggerSettingsData>& type);

    bool showTop = true;
    bool showFps = true;
    bool showTopBackground = true;

    bool operator==(const DebuggerSettingsData&) const = default;
};

/// Hides parts of the overlay's top bar. The choices are kept on the device, apart from the save.
class SettingsTab final : public DebugOverlayTab {
public:
    static void Describe(Type<SettingsTab>& type);

    ImUI::ImUIManager* imUI = nullptr;
    SceneObject* top = nullptr;
    SceneObject* fps = nullptr;
    SceneObject* topBackground = nullptr;
    DebuggerSettingsData data;

private:
    void Setup() override;
    void Draw(ImUI::ImUIBuilder& ui);
    void Apply() const;

    DebuggerSettingsData defaultData_;
};

}  // namespace VSK::DebugOverlay
