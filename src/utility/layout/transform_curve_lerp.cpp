/*
 * Each frame reads the curve at the current engine time and places the target that far between two
 * transforms. Until all three handles are set, the target is left where it is.
 */
#include "utility/layout/transform_curve_lerp.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"

void TransformCurveLerp::Describe(Engine::Type<TransformCurveLerp>& type) {
    type.Base<Component>();
    type.Field("target", &TransformCurveLerp::target);
    type.Field("a", &TransformCurveLerp::a);
    type.Field("b", &TransformCurveLerp::b);
    type.Field("curve", &TransformCurveLerp::curve);
}

void TransformCurveLerp::OnHostFrame() {
    if (!target || !a || !b) return;
    // Clamped, so that a curve value of 1.3 counts as 1 and the target stops at `b`.
    const float t = Engine::Clamp01(curve.Evaluate(static_cast<float>(Engine::Time::Now())));
    target->SetPosition(Engine::Lerp(a->position(), b->position(), t));
}
