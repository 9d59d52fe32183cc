/*
 * Works out how long an Ogg Vorbis file plays without decoding it, and uses that to imitate
 * playback in the recording device. Play notes the moment at which a sound would end, and the
 * other calls compare that moment with the clock, so a voice ends simply because time passes.
 */
#include "platform/audio_device.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>

#include "platform/clock.h"

namespace Platform {

namespace {

/// The little-endian number `offset` bytes after `at`; 0 when there is none.
template <class T>
T NumberAfter(const std::string& bytes, std::size_t at, std::size_t offset) {
    T number = 0;
    // A failed search is ruled out first, since adding to npos would wrap round and could pass the
    // size check.
    if (at != std::string::npos && at + offset + sizeof number <= bytes.size()) {
        std::memcpy(&number, &bytes[at + offset], sizeof number);
    }
    return number;
}

std::string ReadAt(std::ifstream& stream, std::streamoff start, std::streamoff count) {
    std::string bytes(count, '\0');
    stream.seekg(start).read(bytes.data(), count);
    return bytes;
}

}  // namespace

double SoundLength(const std::filesystem::path& file) {
    constexpr std::streamoff kFirstPage = 64;
    // A page is at most 27 header bytes, 255 segment sizes and 255 segments of 255 bytes, so a
    // tail this long holds the start of the last page.
    constexpr std::streamoff kLongestPage = 65307;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    // A file that cannot be opened gives a position of -1 and leaves here too.
    if (size < kFirstPage) return 0;

    // The first page gives the rate, and the last page the number of samples up to its end.
    const std::string head = ReadAt(stream, 0, kFirstPage);
    const std::string tail = ReadAt(stream, size - std::min(size, kLongestPage), std::min(size, kLongestPage));
    // The rate follows 7 bytes of marker, 4 of version and 1 of channel count. The sample position
    // follows the 4 bytes of "OggS", 1 of version and 1 of flags. So 441000 samples at 44100 give
    // 10 seconds.
    const auto rate = NumberAfter<std::uint32_t>(head, head.find("\1vorbis"), 12);
    const auto samples = NumberAfter<std::int64_t>(tail, tail.rfind("OggS"), 6);
    return rate > 0 && samples > 0 ? static_cast<double>(samples) / rate : 0;
}

AudioDevice::Voice RecordingAudioDevice::Play(const std::filesystem::path& file, float volume, bool loop) {
    const double length = loop ? std::numeric_limits<double>::infinity() : SoundLength(file);
    played.push_back({file, volume, volume, loop, clock_.Seconds() + length});
    return played.size();
}

void RecordingAudioDevice::SetVolume(Voice voice, float volume) {
    if (!IsPlaying(voice)) return;
    played[voice - 1].volume = volume;
    played[voice - 1].loudest = std::max(played[voice - 1].loudest, volume);
}

void RecordingAudioDevice::Stop(Voice voice) {
    // The end is moved to the present, and IsPlaying wants a time strictly before the end, so the
    // voice is over at once even if the clock stands still.
    if (IsPlaying(voice)) played[voice - 1].endsAt = clock_.Seconds();
}

bool RecordingAudioDevice::IsPlaying(Voice voice) const {
    return voice > 0 && voice <= played.size() && clock_.Seconds() < played[voice - 1].endsAt;
}

}  // namespace Platform
