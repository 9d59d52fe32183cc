/*
 * Keeps three show-or-hide choices for the overlay's top bar and carries them from run to run as
 * JSON in the host's preferences. Setup reads the stored choices, applies them, and hands the UI a
 * builder that calls Draw. Draw edits `data` in place, and a change goes on to the scene objects
 * through Apply and then back to the preferences.
 */
#include "overlay/settings/settings_tab.h"

#include "engine/scene/stage.h"
#include "platform/host.h"
#include "platform/preference_store.h"
#include "utility/json/json_data.h"

namespace VSK::DebugOverlay {

namespace {
constexpr std::string_view kKey = "-debugger-settings";
}  // namespace

void DebuggerSettingsData::Describe(Type<DebuggerSettingsData>& type) {
    type.Field("showTop", &DebuggerSettingsData::showTop, JsonDataAttribute{});
    type.Field("showFps", &DebuggerSettingsData::showFps, JsonDataAttribute{});
    type.Field("showTopBackground", &DebuggerSettingsData::showTopBackground, JsonDataAttribute{});
}

void SettingsTab::Describe(Type<SettingsTab>& type) {
    type.Base<DebugOverlayTab>();
    type.Field("imUI", &SettingsTab::imUI, Required{});
    type.Field("top", &SettingsTab::top, Required{});
    type.Field("fps", &SettingsTab::fps, Required{});
    type.Field("topBackground", &SettingsTab::topBackground, Required{});
    type.Field("data", &SettingsTab::data);
}

void SettingsTab::Setup() {
    // Copied before stored choices replace `data`, so that a reset returns to the values the tab
    // was loaded with and not to the last saved ones.
    defaultData_ = data;
    const Platform::PreferenceStore& prefs = Stage::Current().host().prefs;
    if (prefs.HasKey(kKey)) data = Extensions::FromJson(prefs.GetString(kKey), data);
    Apply();
    imUI->SetViewBuilder([this](ImUI::ImUIBuilder& ui) { Draw(ui); });
}

void SettingsTab::Draw(ImUI::ImUIBuilder& ui) {
    const DebuggerSettingsData before = data;
    data.showTop = ui.Toggle("Show Top", data.showTop);
    data.showFps = ui.Toggle("Show FPS", data.showFps);
    data.showTopBackground = ui.Toggle("Show Top Background", data.showTopBackground);
    if (ui.Button("Reset Settings")) data = defaultData_;
    // Nothing is applied or written unless a value differs, so a reset of settings that are
    // already at their defaults costs no write.
    if (data == before) return;
    Apply();
    Stage::Current().host().prefs.SetString(kKey, Extensions::ToJson(data));
}

void SettingsTab::Apply() const {
    top->SetActive(data.showTop);
    fps->SetActive(data.showFps);
    topBackground->SetActive(data.showTopBackground);
}

}  // namespace VSK::DebugOverlay
