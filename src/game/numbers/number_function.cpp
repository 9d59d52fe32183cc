/*
 * Computes amounts from a whole-number index through interchangeable curves, whose parameters are
 * filled in from described fields. Callers hold the base type and ask for one value, or for the
 * index of the least value in a range. Curves of one direction compare just the two ends, and the
 * rest use the scan here.
 */
#include "game/numbers/number_function.h"

#include <cmath>

namespace VSK {

int NumberFunction::LeastAt(int first, int last) const {
    int least = first;
    for (int index = first + 1; index <= last; ++index) {
        // The strict comparison keeps the earliest index on a tie. If last is below first, the
        // loop does not run and first is returned.
        if (GetAt(index) < GetAt(least)) least = index;
    }
    return least;
}

void LinearNumberFunction::Describe(Type<LinearNumberFunction>& type) {
    type.Base<NumberFunction>();
    type.Field("a", &LinearNumberFunction::a);
    type.Field("b", &LinearNumberFunction::b);
}

void PriceUpgradeNumberFunction::Describe(Type<PriceUpgradeNumberFunction>& type) {
    type.Base<NumberFunction>();
    type.Field("start", &PriceUpgradeNumberFunction::start);
    type.Field("multiplier", &PriceUpgradeNumberFunction::multiplier);
}

double PriceUpgradeNumberFunction::GetAt(int index) const {
    // Each seventh step uses 1.25 in place of 1.1, not on top of it: index 7 gives 1.1 to the 6th
    // times 1.25, and index 0 gives start times multiplier.
    const int bigSteps = index / 7;
    return start * std::pow(1.1, index - bigSteps) * std::pow(1.25, bigSteps) * multiplier;
}

void TeaUpgradeNumberFunction::Describe(Type<TeaUpgradeNumberFunction>& type) {
    type.Base<NumberFunction>();
    type.Field("start", &TeaUpgradeNumberFunction::start);
    type.Field("multiplier", &TeaUpgradeNumberFunction::multiplier);
}

double TeaUpgradeNumberFunction::GetAt(int index) const {
    return start * std::pow(10.0, index) * multiplier;
}

void TeaPercentNumberFunction::Describe(Type<TeaPercentNumberFunction>& type) {
    type.Base<NumberFunction>();
    type.Field("start", &TeaPercentNumberFunction::start);
}

void AnimationCurveNumberFunction::Describe(Type<AnimationCurveNumberFunction>& type) {
    type.Base<NumberFunction>();
    type.Field("curve", &AnimationCurveNumberFunction::curve);
    type.Field("mode", &AnimationCurveNumberFunction::mode);
}

double AnimationCurveNumberFunction::GetAt(int index) const {
    const float value = curve.Evaluate(static_cast<float>(index));
    // For 2.5, Round gives 2, the even neighbour, while Raw keeps 2.5. Floor turns 2.7 into 2.
    return mode == Mode::Round ? RoundHalfEven(value) : mode == Mode::Floor ? std::floor(value) : value;
}

}  // namespace VSK
