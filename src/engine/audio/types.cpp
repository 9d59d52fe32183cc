/*
 * Registers the audio types, so that their descriptions can be found later.
 */
#include "engine/audio/types.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace Engine {

void RegisterAudioTypes() {
    Register<AudioMixer, AudioMixerGroup, AudioListener, AudioSource>();
}

}  // namespace Engine
