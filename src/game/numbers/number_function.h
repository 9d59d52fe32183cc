#pragma once

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace VSK {

/// A designer's curve from a level, or another whole number, to an amount.
class NumberFunction : public Component {
public:
    virtual double GetAt(int index) const = 0;
    /// The index from `first` to `last` with the least value. Each is tried, unless the curve's shape tells.
    virtual int LeastAt(int first, int last) const;
};

/// A curve that only rises or only falls, so that its least value lies at one end.
class MonotoneNumberFunction : public NumberFunction {
public:
    int LeastAt(int first, int last) const final { return GetAt(first) <= GetAt(last) ? first : last; }
};

/// a * index + b.
class LinearNumberFunction final : public MonotoneNumberFunction {
public:
    static void Describe(Type<LinearNumberFunction>& type);

    double a = 0;
    double b = 0;

    double GetAt(int index) const override { return a * index + b; }
};

/// Grows by a tenth with each level, and by a quarter with every seventh.
class PriceUpgradeNumberFunction final : public MonotoneNumberFunction {
public:
    static void Describe(Type<PriceUpgradeNumberFunction>& type);

    double start = 0;
    double multiplier = 1;

    double GetAt(int index) const override;
};

/// Grows tenfold with each level.
class TeaUpgradeNumberFunction final : public MonotoneNumberFunction {
public:
    static void Describe(Type<TeaUpgradeNumberFunction>& type);

    double start = 0;
    double multiplier = 1;

    double GetAt(int index) const override;
};

/// `start` at level 1, and a tenth more with each level.
class TeaPercentNumberFunction final : public MonotoneNumberFunction {
public:
    static void Describe(Type<TeaPercentNumberFunction>& type);

    double start = 0;

    double GetAt(int index) const override { return start + (index - 1.0) / 10; }
};

class AnimationCurveNumberFunction final : public NumberFunction {
public:
    enum class Mode { Raw, Round, Floor };

    static void Describe(Type<AnimationCurveNumberFunction>& type);

    Curve curve = Curve::Linear(0, 0, 1, 1);
    Mode mode = Mode::Raw;

    double GetAt(int index) const override;
};

}  // namespace VSK
