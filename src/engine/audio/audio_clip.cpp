/*
 * Looks up clips named in content through the current stage's AudioSystem, which owns them.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_system.h"

namespace Engine {

const AudioClip* AudioClip::Resolve(const DataNode& node) {
    return &Stage::Current().GetSystem<AudioSystem>().ClipNamed(node);
}

}  // namespace Engine
