/*
 * Declares the page that points at the game's music and sound states, and the view that ties
 * toggles to them. The page owns neither state, and Ok and Back do the same thing, since changes
 * have already taken effect.
 */
#pragma once

#include <string_view>

#include "corvane/navigator/page_view.h"
#include "corvane/ui/ui_member.h"
#include "game/namespaces.h"

namespace VSK {

/// The switches for the music and the sounds.
class SettingsPage final : public Page {
public:
    static void Describe(Type<SettingsPage>& type);

    /// The game's own settings.
    State<bool>* music = nullptr;
    // Both pointers are null until OnContext, which must run before GetStates or the view uses
    // them.
    State<bool>* sfx = nullptr;

    void Ok() { PopPage(); }
    void Back() { PopPage(); }

    void GetStates(std::vector<StateBase*>& states) override { states.insert(states.end(), {music, sfx}); }
    void OnContext() override;
};

class SettingsPageView final : public PageViewOf<SettingsPage> {
public:
    static void Describe(Type<SettingsPageView>& type);

    ToggleMember music;
    ToggleMember sfx;

private:
    void OnViewOpen() override;
    void OnRender() override;

    void Connect(const ToggleMember& toggles, State<bool>& setting, std::string_view eventPattern);
};

}  // namespace VSK
