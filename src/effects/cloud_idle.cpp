#include "effects/cloud_idle.h"

#include "effects/motion.h"

using namespace Engine;

namespace {
constexpr Vec2 kTimeOffsets{0, 100};
constexpr Vec3 kDriftDirection{1, 0.5f, 0};
}  // namespace

void CloudIdle::Describe(Type<CloudIdle>& type) {
    type.Base<Component>();
    type.Field("moveAmplitudeRange", &CloudIdle::moveAmplitudeRange);
    type.Field("moveSpeedRange", &CloudIdle::moveSpeedRange);
    type.Field("scaleAmplitudeRange", &CloudIdle::scaleAmplitudeRange);
    type.Field("scaleSpeedRange", &CloudIdle::scaleSpeedRange);
    type.Field("rotationAmplitudeRange", &CloudIdle::rotationAmplitudeRange);
    type.Field("rotationSpeedRange", &CloudIdle::rotationSpeedRange);
}

float CloudIdle::Sway::At(double time) const {
    return amplitude * Motion::Wave(speed * time);
}

void CloudIdle::OnHostCreate() {
    const RectTransform* rect = object().rect();
    startPos_ = rect ? Vec3(rect->anchoredPosition(), 0) : transform().localPosition();
    startScale_ = transform().localScale();
    startRot_ = transform().localRotation();
    move_ = {Motion::Draw(moveAmplitudeRange), Motion::Draw(moveSpeedRange)};
    scale_ = {Motion::Draw(scaleAmplitudeRange), Motion::Draw(scaleSpeedRange)};
    rotation_ = {Motion::Draw(rotationAmplitudeRange), Motion::Draw(rotationSpeedRange)};
    timeOffset_ = Motion::Draw(kTimeOffsets);
}

void CloudIdle::OnHostFrame() {
    const double time = Time::Now() + timeOffset_;
    const Vec3 position = startPos_ + kDriftDirection * move_.At(time);
    if (RectTransform* rect = object().rect()) {
        rect->SetAnchoredPosition(position);
    } else {
        transform().SetLocalPosition(position);
    }
    transform().SetLocalScale(startScale_ * (1 + scale_.At(time)));
    transform().SetLocalRotation(startRot_ + rotation_.At(time));
}
