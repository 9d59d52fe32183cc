/*
 * Finds sound files by name and tracks the voices that sources have started. clips_ remembers each
 * file once found; voices_ stays in starting order, as Start appends and removals keep the order,
 * and MakeRoomFor relies on that. Draw drops the voices that are over or have lost their source,
 * then brings the volumes up to date.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <ranges>

#include "engine/core/time.h"

namespace Engine {

namespace {

constexpr const char* kOgg = ".ogg";

std::vector<std::string> SoundsIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.path().extension() != kOgg) continue;
        names.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }
    return names;
}

}  // namespace

AudioSystem::~AudioSystem() {
    StopWhere([](const Voice&) { return true; });
    device_.SetPaused(false);
}

const AudioClip& AudioSystem::ClipNamed(const DataNode& name) {
    if (const auto known = clips_.find(name.AsText()); known != clips_.end()) return known->second;

    const std::filesystem::path file = soundFolder_ / (name.text + kOgg);
    if (!std::filesystem::is_regular_file(file)) name.FailUnknown("sound", name.text, SoundsIn(soundFolder_));
    // Sources and voices point at the stored clip, so it must keep its address.
    return clips_[name.text] = {name.text, file, Platform::SoundLength(file)};
}

void AudioSystem::Start(const AudioSource& source, const AudioClip& clip, Use use) {
    if (use == Use::OneShot && !MakeRoomFor(clip)) return;
    const float volume = source.Loudness(listener());
    const auto id = device_.Play(clip.file, volume, use == Use::Loop);
    // An id of 0 leaves no voice behind, so there is nothing to stop or update later.
    if (id != 0) voices_.push_back({id, source, &clip, use, volume, Time::UnscaledNow()});
}

// Counts one-shots of the cue from all sources together. It refuses one that follows the newest by
// less than kShortestRepeat, and at kMostVoicesOfOneCue stops the oldest to make way.
bool AudioSystem::MakeRoomFor(const AudioClip& cue) {
    const auto same = [&](const Voice& voice) { return voice.use == Use::OneShot && voice.clip == &cue; };
    const auto newest = std::ranges::find_if(voices_ | std::views::reverse, same);
    if (newest != voices_.rend() && Time::UnscaledNow() - newest->startedAt < kShortestRepeat) return false;
    if (std::ranges::count_if(voices_, same) < kMostVoicesOfOneCue) return true;
    const auto oldest = std::ranges::find_if(voices_, same);
    device_.Stop(oldest->id);
    voices_.erase(oldest);
    return true;
}

void AudioSystem::StopClip(const AudioSource& source) {
    StopWhere([&](const Voice& voice) { return voice.source.get() == &source && voice.use != Use::OneShot; });
}

void AudioSystem::StopAll(const AudioSource& source) {
    StopWhere([&](const Voice& voice) { return voice.source.get() == &source; });
}

void AudioSystem::StopWhere(FunctionRef<bool(const Voice&)> condition) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!condition(voice)) return false;
        device_.Stop(voice.id);
        return true;
    });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    // The device is asked as well, since ended voices stay in voices_ until the next Draw.
    return std::ranges::any_of(
        voices_, [&](const Voice& voice) { return voice.source.get() == &source && device_.IsPlaying(voice.id); });
}

void AudioSystem::Draw() {
    // Must come before the loop below, which dereferences each voice's source.
    StopWhere([](const Voice& voice) { return !voice.source; });
    std::erase_if(voices_, [this](const Voice& voice) { return !device_.IsPlaying(voice.id); });
    for (Voice& voice : voices_) {
        const float volume = voice.source->Loudness(listener());
        if (std::exchange(voice.volume, volume) != volume) device_.SetVolume(voice.id, volume);
    }
}

}  // namespace Engine
