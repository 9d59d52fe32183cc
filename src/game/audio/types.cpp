/*
 * Registers the manager with the settings config, then the sound components, then the settings
 * page's view.
 */
#include "game/types.h"

#include "game/audio/audio_manager.h"
#include "game/audio/settings.h"
#include "game/audio/settings_page.h"
#include "game/audio/ui_audio.h"

void VSK::RegisterAudioTypes() {
    Register<AudioManager, SettingsConfig>();
    Register<UIAudioPlayer, ViewAudio, AudioButton>();
    Register<SettingsPageView>();
}
