/*
 * Brews cups of a given kind and price, and restores the price of a saved one.
 */
#include "game/tea/tea.h"

#include "corvane/langer/langer.h"
#include "engine/render/sprite.h"
#include "utility/json/json_data.h"

namespace VSK {

void TeaData::Describe(Type<TeaData>& type) {
    type.Field("key", &TeaData::key, JsonDataAttribute{});
    type.Field("price", &TeaData::price, JsonDataAttribute{});
}

void TeaConfig::Describe(Type<TeaConfig>& type) {
    type.Base<Config>();
    type.Field("title", &TeaConfig::title, TextKeyAttribute{});
    type.Field("icon", &TeaConfig::icon);
    type.Field("cup", &TeaConfig::cup);
}

std::shared_ptr<Tea> Tea::Brew(const Thing& maker, const TeaConfig& kind, double price) {
    auto tea = maker.CreateThing<Tea>(kind);
    // CreateThing is given only the kind, so the price has to follow once the cup exists.
    tea->price.SetValue(price);
    return tea;
}

// The key in the data is not read, as the cup already has its kind.
void Tea::LoadData(const TeaData& data) {
    price.SetValue(SaveRepairs::Of(context()).Clamp("the price of a cup", data.price));
}

}  // namespace VSK
