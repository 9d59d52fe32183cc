#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/type.h"
#include "utility/date_time.h"

namespace Engine {
class SceneObject;
}
namespace Platform {
struct Image;
}

/// Accepts objects by layer or by tag.
struct Filter {
    static void Describe(Engine::Type<Filter>& type);

    std::uint32_t layerMask = 0;
    std::vector<std::string> tags{"Player"};
};

/// Small numeric, random and collection helpers; those for JSON are in utility/json/json_data.h.
namespace Extensions {

/// Eases towards `target` by the fraction `smooth`, but by no more than `speed`. Both are multiplied by the time scale.
float MoveValue(float value, float target, float speed, float smooth);
Engine::Vec2 MoveValue(Engine::Vec2 value, Engine::Vec2 target, float speed, float smooth);
Engine::Vec3 MoveValue(Engine::Vec3 value, Engine::Vec3 target, float speed, float smooth);
/// Here `speed` is in degrees.
Engine::Quat MoveValue(Engine::Quat value, Engine::Quat target, float speed, float smooth);

/// Both ends included.
float Random(Engine::Vec2 range);
/// The upper end excluded.
int Random(Engine::Vec2i range);
Engine::Vec3 RandomVector(float value);
Engine::Vec3 RandomVector2D(float value);

/// Throws for an empty list.
template <class T>
const T& Random(const std::vector<T>& list) {
    return list.at(Random(Engine::Vec2i(0, list.size())));
}

template <std::ranges::random_access_range R>
R& ShuffleInPlace(R& list) {
    const auto count = static_cast<int>(std::ranges::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random(Engine::Vec2i(i, count))]);
    return list;
}

template <std::ranges::random_access_range R>
R Shuffle(R list) {
    ShuffleInPlace(list);
    return list;
}

/// The element at the nearest valid index; throws for an empty list.
template <class T>
const T& Clamp(const std::vector<T>& list, int index) {
    return list.at(std::max(0, std::min(index, static_cast<int>(list.size()) - 1)));
}

template <class T>
void AddContains(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

std::vector<std::string> ToStrings(const std::ranges::range auto& values) {
    std::vector<std::string> texts;
    for (const auto& value : values) texts.push_back(Engine::FormatValue(value));
    return texts;
}

/// The default for a type that cannot be copied.
template <class T>
T DeepCopy(const T& other) {
    if constexpr (std::copy_constructible<T>) {
        return other;
    } else {
        return T{};
    }
}

float Lerp(Engine::Vec2 range, float t);
float Map(float value, float min, float max, float newMin, float newMax);
float Average(std::span<const float> numbers);
/// To the nearest 1 / `round`; a half goes to the even neighbour.
float Round(float number, float round);
Engine::Vec2 Rotate(Engine::Vec2 vector, float radians);
Engine::Vec3 NormalizeEulerAngles(Engine::Vec3 degrees);
void ApplyDirectionDrag(Engine::Vec3& velocity, Engine::Vec3 direction, float velocityMultiplier);

/// The pixels of a frame that was read back, at 16 bits a channel.
std::vector<glm::u16vec4> ToTexture2D(const Platform::Image& frame);
void ShowExplorer(const std::string& path);

bool Validate(const Engine::SceneObject& object, std::uint32_t layerMask);
bool Validate(const Engine::SceneObject& object, std::span<const std::string> tags);
bool Validate(const Engine::SceneObject& object, std::uint32_t layerMask, std::span<const std::string> tags);
bool Validate(const Engine::SceneObject& object, const Filter& filter);

std::string f(std::string_view pattern, const auto&... arguments) {
    return Engine::Format(pattern, arguments...);
}

/// To and from Persian digits.
std::string FaNum(std::string_view text);
std::string EnNum(std::string_view text);

/// From the fixed places of "yyyy-MM-dd HH:mm:ss"; logs and answers the zero date-time for anything else.
DateTime UTCToDateTime(std::string_view text);
TimeSpan FromMillisecondsToTimeSpan(double milliseconds);

}  // namespace Extensions
