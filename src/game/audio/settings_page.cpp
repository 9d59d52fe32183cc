/*
 * Lends the settings page the game's own states, so a toggle writes straight to them and nothing
 * is left to confirm on Ok. A player's change goes from toggle to state, then to a save and an
 * analytics event; OnRender carries the states back to the toggles.
 */
#include "game/audio/settings_page.h"

#include "game/audio/settings.h"
#include "game/main/game.h"
#include "services/analytics_service.h"

namespace VSK {

void SettingsPage::Describe(Type<SettingsPage>& type) {
    type.Base<Page>();
    type.Method("Ok", &SettingsPage::Ok, CrewMethodAttribute{});
    type.Method("Back", &SettingsPage::Back, CrewMethodAttribute{});
}

void SettingsPage::OnContext() {
    Page::OnContext();
    Settings& settings = *Game::Of(context()).settings;
    music = &settings.music;
    sfx = &settings.sfx;
    Analytics().NewDesignEvent("page_setting:setting_open");
}

void SettingsPageView::Describe(Type<SettingsPageView>& type) {
    type.Base<ViewOf>();
    type.Field("music", &SettingsPageView::music);
    type.Field("sfx", &SettingsPageView::sfx);
}

void SettingsPageView::OnViewOpen() {
    Connect(music, *viewable().music, "page_setting:setting_toggle_music:{0}");
    Connect(sfx, *viewable().sfx, "page_setting:setting_toggle_sfx:{0}");
}

void SettingsPageView::Connect(const ToggleMember& toggles, State<bool>& setting, std::string_view eventPattern) {
    for (ToggleAdapter* toggle : toggles.comps) {
        // The lambda keeps eventPattern as a view, so callers must pass text that outlives the
        // subscription, such as a literal. Its {0} takes the new value.
        WhileOpen(toggle->onValueChanged.Subscribe([this, &setting, eventPattern](bool on) {
            // The state changes before the save, or the save would hold the old value.
            setting.SetValue(on);
            Game::Of(viewable().context()).Save();
            Analytics().NewDesignEvent(Format(eventPattern, on));
        }));
    }
}

void SettingsPageView::OnRender() {
    // A notifying call here would make drawing a state look like a player's change, with another
    // save and event.
    music.SetValueWithoutNotify(*viewable().music);
    sfx.SetValueWithoutNotify(*viewable().sfx);
}

}  // namespace VSK
