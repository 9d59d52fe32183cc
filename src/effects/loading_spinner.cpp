/*
 * Turns the anchor by the speed times the scaled frame time, so the rate does not depend on the
 * frame rate.
 */
#include "effects/loading_spinner.h"

#include "engine/core/time.h"

using namespace Engine;

void LoadingSpinner::Describe(Type<LoadingSpinner>& type) {
    type.Base<Component>();
    type.Field("speed", &LoadingSpinner::speed);
    type.Field("anchor", &LoadingSpinner::anchor, Required{});
}

void LoadingSpinner::OnHostFrame() {
    anchor->Rotate(speed * Time::Delta());
}
