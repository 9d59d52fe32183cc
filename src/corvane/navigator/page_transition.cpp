#include "corvane/navigator/page_transition.h"

#include "engine/core/time.h"

namespace Corvane {

Engine::Wait PageTransition::Wait(double seconds) const {
    return Engine::Until([self = Engine::Handle(*this), due = Engine::Time::Now() + seconds] {
        return !self || !self->object().activeInHierarchy() || Engine::Time::Now() >= due;
    });
}

}  // namespace Corvane
