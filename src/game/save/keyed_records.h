#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/save/saveable.h"
#include "utility/json/json_value.h"

namespace VSK {

/// The records of a list of things, each under its configuration's key.
template <class T>
auto SaveByKey(const std::vector<std::shared_ptr<T>>& things) {
    JsonMap<decltype(things.front()->SaveData())> records;
    for (const auto& thing : things) records.Add(thing->config().key(), thing->SaveData());
    return records;
}

/// A thing without a record stays as it is, and a record without a thing is noted as dropped.
template <class T, class Record>
void LoadByKey(const std::vector<std::shared_ptr<T>>& things, const JsonMap<Record>& records, const Context& context) {
    for (const auto& thing : things) {
        if (const Record* record = records.Find(thing->config().key())) thing->LoadData(*record);
    }
    for (const auto& [key, record] : records) {
        const auto known = [&](const auto& thing) { return thing->config().key() == key; };
        if (std::ranges::any_of(things, known)) continue;
        SaveRepairs::Of(context).Note(fmt::format("there is no {} '{}'", ClassName(typeid(T)), key));
    }
}

/// For the validation of a list of configurations that are saved by key.
template <class TConfig>
void RefuseRepeatedKeys(const std::vector<TConfig*>& configs) {
    for (auto each = configs.begin(); each != configs.end(); ++each) {
        if (std::any_of(configs.begin(), each, [&](TConfig* earlier) { return earlier->key() == (*each)->key(); })) {
            throw std::invalid_argument("the key '" + (*each)->key() + "' is used twice");
        }
    }
}

}  // namespace VSK
