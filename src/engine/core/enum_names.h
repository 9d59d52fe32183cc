#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {

/// Enumerators are found by trying the values below this.
inline constexpr int kEnumValuesTried = 20;

/// The compiler spells the argument as "Value = Scope::Name]", or as a cast when the value has no name.
template <auto Value>
consteval std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(": )") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view{} : name;
}

template <class E>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, kEnumValuesTried>{});

}  // namespace Detail

/// The names of a small `enum class`, indexed by value; empty where a value has none.
template <class E>
    requires std::is_enum_v<E>
constexpr std::span<const std::string_view> EnumNames() {
    return Detail::kEnumNames<E>;
}

/// Empty for a value that is no enumerator.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view{};
}

}  // namespace Engine
