#pragma once

#include <string>
#include <utility>

#include "corvane/ui/ui_adapter.h"
#include "game/namespaces.h"
#include "utility/date_time.h"

namespace VSK {

/// Shows an amount in the short form: 999, 1.5a, 2b, ... 1aa, ... 12000az.
class Number final : public Component {
public:
    static void Describe(Type<Number>& type);

    TextAdapter* text = nullptr;

    static std::string FormatNumber(double amount);
    /// Both in the short form, with as many more decimal digits as it takes for different amounts to read apart.
    static std::pair<std::string, std::string> FormatApart(double first, double second);
    void SetNumber(double amount) const { text->SetText(FormatNumber(amount)); }
};

namespace NumberExtensions {

inline std::string FormatNumber(double amount) {
    return Number::FormatNumber(amount);
}

inline std::pair<std::string, std::string> FormatApart(double first, double second) {
    return Number::FormatApart(first, second);
}

/// "3 days", or "01:05:09" without a sign below one day.
std::string Format(TimeSpan span);

}  // namespace NumberExtensions

using NumberExtensions::FormatApart;
using NumberExtensions::FormatNumber;

/// How large amounts are reported to analytics: their base-10 logarithm, or 0 where that is not a number.
float LogAmount(double amount);

/// The nearest amount that is finite and not negative.
double SaneAmount(double amount);

/// What is left of a countdown after `ticks`; never below 0, whatever the two are.
int CountDown(int left, int ticks);

}  // namespace VSK
