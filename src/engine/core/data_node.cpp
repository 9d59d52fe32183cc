/*
 * Reads parsed content values as the type a caller expects and turns a mismatch into a
 * ContentError. AsNumber and AsBool build on AsText, and Find and ExpectKeys on AsMap, so the
 * shape is checked before the contents. Failures end in Fail, which reports the place of the node
 * it is called on.
 */
#include "engine/core/data_node.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/core/suggest.h"

namespace Engine {

const std::string& DataNode::AsText() const {
    if (!isScalar()) Fail("expected a single value");
    return text;
}

double DataNode::AsNumber() const {
    // Text that parses to infinity or NaN is refused too, so callers get a finite number.
    const auto number = ParseDouble(AsText());
    if (!number || !std::isfinite(*number)) Fail(fmt::format("expected a number, not '{}'", text));
    return *number;
}

bool DataNode::AsBool() const {
    if (AsText() != "true" && text != "false") Fail(fmt::format("expected true or false, not '{}'", text));
    return text == "true";
}

std::span<const DataNode> DataNode::AsList() const {
    // Null counts as an empty list, so a key with nothing after it is accepted.
    if (!isList() && !isNull()) Fail("expected a list");
    return items;
}

std::span<const DataNode> DataNode::AsMap() const {
    if (!isMap() && !isNull()) Fail("expected a map of names and values");
    return items;
}

const DataNode* DataNode::Find(std::string_view name) const {
    const auto map = AsMap();
    // The result points into items, so it lasts only while they stay unchanged.
    const auto item = std::ranges::find(map, name, &DataNode::key);
    return item == map.end() ? nullptr : &*item;
}

const DataNode& DataNode::At(std::string_view name) const {
    const DataNode* item = Find(name);
    if (!item) Fail(fmt::format("'{}' is missing", name));
    return *item;
}

void DataNode::ExpectKeys(std::initializer_list<std::string_view> allowed) const {
    for (const DataNode& item : AsMap()) {
        if (std::ranges::find(allowed, item.key) != allowed.end()) continue;
        // Failing on the item rather than the map reports the line of the wrong key.
        item.FailUnknown("key", item.key, std::vector<std::string>(allowed.begin(), allowed.end()));
    }
}

void DataNode::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", file, line, message));
}

void DataNode::FailUnknown(std::string_view what, std::string_view name, std::span<const std::string> known) const {
    const std::string nearest = NearestName(name, known);
    if (nearest.empty()) Fail(fmt::format("unknown {} '{}'", what, name));
    Fail(fmt::format("unknown {} '{}'; did you mean '{}'?", what, name, nearest));
}

}  // namespace Engine
