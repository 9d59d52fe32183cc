/*
 * Ties an entity to its world and id, and saves it as kind, id and payload.
 */
#include "game/world/entity.h"

namespace VSK {

void EntityData::Describe(Type<EntityData>& type) {
    type.Field("key", &EntityData::key, JsonDataAttribute{});
    type.Field("id", &EntityData::id, JsonDataAttribute{});
    type.Field("data", &EntityData::data, JsonDataAttribute{});
}

void Entity::Setup(World& owner, int entityId) {
    world_ = &owner;
    id_ = entityId;
    // Runs last, so the hook can already use world() and id().
    Setup();
}

EntityData Entity::SaveData() const {
    return {config().key(), id_, SavePayload(*this)};
}

// Key and id are left alone: the entity was created from them, perhaps with a fresh id.
void Entity::LoadData(const EntityData& data) {
    LoadPayload(*this, data.data);
}

}  // namespace VSK
