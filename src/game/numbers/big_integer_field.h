#pragma once

#include <cstdint>
#include <string>

#include <gmpxx.h>

#include "engine/core/type.h"
#include "game/namespaces.h"

namespace VSK {

/// A very large whole number, as a designer writes it: `coefficient` times ten to the `exponent`.
struct BigIntegerField {
    static void Describe(Type<BigIntegerField>& type);

    std::uint64_t coefficient = 0;
    int exponent = 0;

    /// Throws for a negative exponent.
    mpz_class GetNumber() const;
    std::string ToString() const { return GetNumber().get_str(); }
};

}  // namespace VSK
