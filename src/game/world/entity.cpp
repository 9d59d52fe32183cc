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
    Setup();
}

EntityData Entity::SaveData() const {
    EntityData record{config().key(), id_};
    Save(record.data.Save(*this));
    return record;
}

void Entity::LoadData(const EntityData& data) {
    const JsonData payload = data.data.Skipping(repairs().notes);
    payload.Load(*this);
    Load(payload);
}

}  // namespace VSK
