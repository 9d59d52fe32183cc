#include "corvane/scope/thing.h"

namespace Corvane {

void Thing::Describe(Engine::Type<Thing>& type) {
    type.Base<Object>();
}

const Config& Thing::config() const {
    if (!config_) throw std::logic_error(ToString() + " has no configuration");
    return *config_;
}

}  // namespace Corvane
