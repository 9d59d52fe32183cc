/*
 * Tells handles of an object's end through a shared flag that outlives it.
 */
#include "engine/core/object.h"

#include "engine/core/type_info.h"

namespace Engine {

Object::~Object() {
    ExpireHandles();
}

std::string Object::ToString() const {
    return ClassName(typeid(*this));
}

void Object::ExpireHandles() {
    expired_ = true;
    if (alive_) *alive_ = false;
}

const std::shared_ptr<bool>& Object::LifeToken() const {
    // Made on first request; after expiry it starts out false.
    if (!alive_) alive_ = std::make_shared<bool>(!expired_);
    return alive_;
}

}  // namespace Engine
