/*
 * Implements the free helpers: easing, random values, small arithmetic, object filters, digit
 * conversion and time conversion. Most of them keep no state and can be called in any order. The
 * easing ones read the engine's time scale and the random ones draw from the engine's shared
 * generator, so their results depend on more than their arguments. UTCToDateTime leaves the
 * checking of its text to ParseIso8601.
 */
#include "utility/extensions.h"

#include <numeric>

#include "engine/scene/stage.h"
#include "platform/host.h"
#include "platform/image.h"
#include "platform/launcher.h"
#include "platform/log.h"

using Engine::Quat;
using Engine::Time;
using Engine::Vec2;
using Engine::Vec3;

void Filter::Describe(Engine::Type<Filter>& type) {
    type.Field("layerMask", &Filter::layerMask);
    type.Field("tags", &Filter::tags);
}

namespace Extensions {

namespace {

/// U+06F0 to U+06F9 in UTF-8 are this byte, then the next one plus the digit.
constexpr char kPersianLead = '\xDB';
constexpr char kPersianZero = '\xB0';

// The eased point is only a goal; the step towards it is then capped. From 0 to 100 with speed 5,
// smooth 0.2 and time scale 1, the goal is 20 but the result is 5. At time scale 0 the value stays
// put. The step is per call, as no frame time enters into it.
template <class V>
V EaseAtMost(V value, V target, float speed, float smooth) {
    const V eased = Engine::Lerp(value, target, Engine::Clamp01(Time::Scale() * smooth));
    return Engine::MoveTowards(value, eased, Time::Scale() * speed);
}

}  // namespace

float MoveValue(float value, float target, float speed, float smooth) {
    return EaseAtMost(value, target, speed, smooth);
}

Vec2 MoveValue(Vec2 value, Vec2 target, float speed, float smooth) {
    return EaseAtMost(value, target, speed, smooth);
}

Vec3 MoveValue(Vec3 value, Vec3 target, float speed, float smooth) {
    return EaseAtMost(value, target, speed, smooth);
}

Quat MoveValue(Quat value, Quat target, float speed, float smooth) {
    constexpr float kSameRotation = 0.999999f;
    // A quaternion and its negative are the same rotation; flipping the sign makes the turn go the
    // shorter way.
    if (glm::dot(value, target) < 0) target = -target;
    const Quat eased = glm::normalize(glm::lerp(value, target, Engine::Clamp01(Time::Scale() * smooth)));
    const float dot = std::abs(glm::dot(value, eased));
    // Leaves before acos and the division below, since rounding can lift the dot product above 1
    // and the angle here is close to 0.
    if (dot > kSameRotation) return eased;
    const float degrees = glm::degrees(2 * std::acos(dot));
    // The dot product is the cosine of half the angle, hence the 2 above. With 20 degrees to go
    // and speed 5, this takes a quarter of the turn.
    return glm::slerp(value, eased, std::min(1.0f, Time::Scale() * speed / degrees));
}

float Random(Vec2 range) {
    return Engine::Chance().Range(range.x, range.y);
}

int Random(Engine::Vec2i range) {
    return Engine::Chance().Range(range.x, range.y);
}

// Each component is drawn on its own, so the points fill a cube and not a ball; the length can
// exceed `value`.
Vec3 RandomVector(float value) {
    return {Vec2(RandomVector2D(value)), Random(Vec2(-value, value))};
}

Vec3 RandomVector2D(float value) {
    return {Random(Vec2(-value, value)), Random(Vec2(-value, value)), 0};
}

float Lerp(Vec2 range, float t) {
    return Engine::Lerp(range.x, range.y, t);
}

// `max` must differ from `min`. Map(5, 0, 10, 100, 200) is halfway along, so 150.
float Map(float value, float min, float max, float newMin, float newMax) {
    return Engine::Lerp(newMin, newMax, (value - min) / (max - min));
}

// Needs at least one number, since the sum is divided by the count.
float Average(std::span<const float> numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0.0f) / static_cast<float>(numbers.size());
}

// Round(1.25, 10) rounds 12.5 to the even 12 and gives 1.2.
float Round(float number, float round) {
    return Engine::RoundHalfEven(number * round) / round;
}

Vec2 Rotate(Vec2 vector, float radians) {
    return Engine::Affine::From(Vec2(0), radians, Vec2(1)).Apply(vector);
}

Vec3 NormalizeEulerAngles(Vec3 degrees) {
    return {degrees.x > 180 ? 360 - degrees.x : degrees.x, degrees.y > 180 ? 180 - degrees.y : degrees.y,
            degrees.z > 180 ? 360 - degrees.z : degrees.z};
}

// Slows each axis by its share of `direction`, whichever way that points. With direction (0, -1,
// 0) and multiplier 0.9, a y velocity of 10 becomes 9 while x and z keep theirs.
void ApplyDirectionDrag(Vec3& velocity, Vec3 direction, float velocityMultiplier) {
    velocity -= glm::abs(direction) * (1 - velocityMultiplier) * velocity;
}

std::vector<glm::u16vec4> ToTexture2D(const Platform::Image& frame) {
    // Multiplying by 0x101 repeats a byte in both halves, so 255 becomes 65535 and full brightness
    // stays full.
    constexpr std::uint16_t kWiden = 0x101;
    std::vector<glm::u16vec4> texels;
    for (int y = 0; y < frame.size.y; ++y) {
        for (int x = 0; x < frame.size.x; ++x) texels.push_back(glm::u16vec4(frame.At(x, y)) * kWiden);
    }
    return texels;
}

void ShowExplorer(const std::string& path) {
    Engine::Stage::Current().host().launcher.OpenUrl("file://" + path);
}

bool Validate(const Engine::SceneObject& object, std::uint32_t layerMask) {
    // The range is checked first because shifting a 32-bit mask by a negative amount or by 32 and
    // more is undefined.
    return object.layer >= 0 && object.layer < 32 && (layerMask >> object.layer & 1U) != 0;
}

bool Validate(const Engine::SceneObject& object, std::span<const std::string> tags) {
    return std::ranges::find(tags, object.tag) != tags.end();
}

bool Validate(const Engine::SceneObject& object, std::uint32_t layerMask, std::span<const std::string> tags) {
    // One match is enough; an empty mask with an empty tag list accepts nothing.
    return Validate(object, layerMask) || Validate(object, tags);
}

bool Validate(const Engine::SceneObject& object, const Filter& filter) {
    return Validate(object, filter.layerMask, filter.tags);
}

std::string FaNum(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        const bool isDigit = letter >= '0' && letter <= '9';
        if (isDigit) result += kPersianLead;
        result += isDigit ? static_cast<char>(kPersianZero + (letter - '0')) : letter;
    }
    return result;
}

std::string EnNum(std::string_view text) {
    std::string result;
    for (const char letter : text) {
        const int digit = letter - kPersianZero;
        // The lead byte is already in the result when its second byte arrives, so the digit
        // replaces it: two bytes become one. A lead byte followed by anything else stays as it
        // was.
        if (result.ends_with(kPersianLead) && digit >= 0 && digit <= 9) {
            result.back() = static_cast<char>('0' + digit);
        } else {
            result += letter;
        }
    }
    return result;
}

DateTime UTCToDateTime(std::string_view text) {
    std::string standard = "0000-00-00T00:00:00";
    for (std::size_t i = 0; i < standard.size(); ++i) {
        // Only the digit places are taken from the text, so its separators are not checked and
        // whatever follows the seconds is ignored. A text that is too short gets '?' there, which
        // makes the parse fail.
        if (standard[i] == '0') standard[i] = i < text.size() ? text[i] : '?';
    }
    const auto time = ParseIso8601(standard);
    if (!time) Platform::Log::Info("'{}' is not a date and time", text);
    return time.value_or(kZeroDateTime);
}

TimeSpan FromMillisecondsToTimeSpan(double milliseconds) {
    constexpr double kTicksPerMillisecond = TimeSpan(std::chrono::milliseconds(1)).count();
    // A tick is 100 nanoseconds, so 1.5 ms gives 15000. The saturating cast holds values too large
    // for 64 bits at the limit.
    return TimeSpan(Engine::SaturatingCast<std::int64_t>(milliseconds * kTicksPerMillisecond));
}

}  // namespace Extensions
