/*
 * Turns parsed content into C++ values with the help of class descriptions, and copies described
 * fields between instances. ReadFields matches each key of a map to a writable field, whose
 * ValueType then reads the node into the storage that FieldInfo::Write supplies; CopyFields pairs
 * Read with Write in a similar way. The other readers handle whole numbers, enumerators, colours,
 * curves and gradients. Bad input is reported through the node concerned, along with the accepted
 * names where a name is unknown.
 */
#include "engine/core/value_traits.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/curve.h"
#include "engine/core/gradient.h"

namespace Engine {

namespace {

std::vector<Vec2> ReadPoints(const DataNode& node, ReadContext& context) {
    std::vector<Vec2> points;
    for (const DataNode& item : node.AsList()) {
        if (!item.isList()) item.Fail("expected [time, value]");
        ReadValue(points.emplace_back(), item, context);
    }
    if (points.empty()) node.Fail("a curve needs at least one point");
    return points;
}

}  // namespace

Object* ObjectMap::Find(const Object* original) const {
    const auto found = copies_.find(original);
    return found == copies_.end() ? nullptr : found->second;
}

const TypeInfo& TypeNamed(std::string_view name, const DataNode& where) {
    if (const TypeInfo* type = FindType(name)) return *type;
    std::vector<std::string> known;
    for (const TypeInfo* type : RegisteredTypes()) known.push_back(type->name);
    where.FailUnknown("class", name, known);
}

const FieldInfo& WritableField(const TypeInfo& type, const DataNode& item) {
    const FieldInfo* field = type.FindField(item.key);
    // A field that exists but cannot be written from content is reported just like a misspelled
    // one, and the list below leaves it out.
    if (field && field->contentCanWrite()) return *field;
    std::vector<std::string> known;
    for (const FieldInfo* each : type.fields()) {
        if (each->contentCanWrite()) known.emplace_back(each->name);
    }
    item.FailUnknown("field of " + type.name, item.key, known);
}

void ReadField(const FieldInfo& field, Instance instance, const DataNode& node, ReadContext& context) {
    // For a property, `value` is a temporary that reaches the setter only after the read, so a
    // read that throws leaves the setter uncalled.
    field.Write(instance, [&](void* value) { field.type->read(value, node, context); });
}

void ReadFields(const TypeInfo& type, Instance instance, const DataNode& map, ReadContext& context) {
    for (const DataNode& item : map.AsMap()) ReadField(WritableField(type, item), instance, item, context);
}

void CopyFields(const TypeInfo& type, Instance to, Instance from, const ObjectMap& copies) {
    for (const FieldInfo* field : type.fields()) {
        // The first test also ensures that the type can be copied, as `read` and `copy` are either
        // both set or both null.
        if (!field->contentCanWrite() || !field->canRead()) continue;
        // The write is nested inside the read because a getter's result may be a temporary that
        // lasts only for the visit.
        field->Read(from, [&](void* original) {
            field->Write(to, [&](void* copy) { field->type->copy(copy, original, copies); });
        });
    }
}

// With a highest of 255, 255 passes and 256 fails. The largest signed 64-bit integer becomes 2^63
// as a double, one more than the type can hold, so from there on a number equal to the bound is
// refused too.
double Detail::ReadWholeNumber(const DataNode& node, double lowest, double highest) {
    const double number = node.AsNumber();
    // NaN is refused here as well, since it does not equal even itself.
    if (number != std::trunc(number)) node.Fail(fmt::format("expected a whole number, not '{}'", node.text));
    // The top of a 64-bit range is rounded up on its way into a double.
    if (number < lowest || number > highest || (number == highest && highest >= 0x1p63)) {
        node.Fail(fmt::format("{} is not between {} and {}", node.text, lowest, highest));
    }
    return number;
}

int Detail::ReadEnumerator(const DataNode& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.AsText());
    // The result is the position in `names`, so {"Once", "Loop"} gives 1 for "Loop". An entry with
    // an empty name keeps its position but cannot be chosen.
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
    std::vector<std::string> known(names.begin(), names.end());
    std::erase(known, "");
    node.FailUnknown("choice", node.text, known);
}

void ValueTraits<Color>::Read(Color& value, const DataNode& node, ReadContext& context) {
    if (node.isNull()) node.Fail("expected a colour; one that begins with # needs quotes");
    if (node.isList() && node.items.size() != 2) node.Fail("expected a colour or [colour, opacity]");
    value = context.ResolveColor(node.isList() ? node.items[0] : node);
    // The opacity comes last because resolving the colour overwrites the whole value, alpha
    // included.
    if (node.isList()) ReadValue(value.a, node.items[1], context);
}

void ValueTraits<Curve>::Read(Curve& value, const DataNode& node, ReadContext& context) {
    if (node.isScalar()) {
        value = Curve::Constant(static_cast<float>(node.AsNumber()));
    } else if (node.isList()) {
        value = Curve::Through(ReadPoints(node, context));
    } else {
        node.ExpectKeys({"smooth", "linear", "wrap"});
        const DataNode* smooth = node.Find("smooth");
        value = smooth ? Curve::Smooth(ReadPoints(*smooth, context))
                       : Curve::Through(ReadPoints(node.At("linear"), context));
        // The wrap is read after the points, as assigning the curve would replace it.
        if (const DataNode* wrap = node.Find("wrap")) ReadValue(value.wrap, *wrap, context);
    }
}

void ValueTraits<Gradient>::Read(Gradient& value, const DataNode& node, ReadContext& context) {
    std::vector<Gradient::Stop> stops;
    for (const DataNode& item : node.AsList()) {
        if (item.AsList().size() != 2) item.Fail("expected [position, colour]");
        Gradient::Stop& stop = stops.emplace_back();
        ReadValue(stop.time, item.items[0], context);
        ReadValue(stop.color, item.items[1], context);
    }
    // The old gradient is replaced only once each stop has been read.
    value = Gradient(std::move(stops));
}

}  // namespace Engine
