/*
 * Expands a coefficient and a power of ten into a GMP integer.
 */
#include "game/numbers/big_integer_field.h"

namespace VSK {

void BigIntegerField::Describe(Type<BigIntegerField>& type) {
    type.Field("coefficient", &BigIntegerField::coefficient);
    type.Field("exponent", &BigIntegerField::exponent);
}

mpz_class BigIntegerField::GetNumber() const {
    // GMP takes the exponent unsigned, so -1 would become a huge power.
    if (exponent < 0) throw std::out_of_range("The exponent of a whole number cannot be negative");
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    // 25 with exponent 3 gives 25000.
    return power * coefficient;
}

}  // namespace VSK
