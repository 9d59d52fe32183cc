/*
 * Folds a template node, and the templates it uses, into one tree of `Blueprint` that holds
 * pointers to the given values without reading them. `From` starts from a copy of the used
 * blueprint or from a bare object, and `Apply` lays the node's own keys over it. `Apply` calls
 * itself for each patch under `set`, and `AddChildren` goes back to `From` for each child. The
 * nodes are not owned, so they must outlive the blueprint.
 */
#include "engine/content/blueprint.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

/// Far more objects than any real template makes, once all it uses is folded in: the largest has a few thousand.
constexpr std::size_t kMostObjects = 100'000;

// Keys that `Apply` does not hand to `SetField`. A new structural key must be listed here too, or
// it is taken for the name of a field.
constexpr std::array<std::string_view, 9> kStructureKeys = {"use",      "name", "abstract", "rect", "components",
                                                            "children", "set",  "remove",   "index"};

// Walks by index because the list grows underway. The pointers lead into the `children` vectors,
// so they hold only until one of those changes.
std::vector<Blueprint*> ShallowestFirst(Blueprint& top) {
    std::vector<Blueprint*> all{&top};
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (Blueprint& child : all[i]->children) all.push_back(&child);
    }
    return all;
}

bool HasWritable(const TypeInfo& type, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    return field && field->contentCanWrite();
}

}  // namespace

void Blueprint::Part::Set(const DataNode& item) {
    WritableField(*type, item);
    // Dropping the earlier value first keeps one entry for each key, with the newest last.
    std::erase_if(values, [&](const DataNode* value) { return value->key == item.key; });
    values.push_back(&item);
}

Blueprint Blueprint::From(const DataNode& node, Library library) {
    Blueprint blueprint;
    if (const DataNode* use = node.Find("use")) {
        // A copy, so what this node overrides does not reach the other users of the template.
        blueprint = library(*use);
    } else {
        blueprint.object.type = &TypeOf<SceneObject>();
        blueprint.transform.type = &TypeOf<RectTransform>();
    }
    blueprint.object.origin = blueprint.transform.origin = &node;
    blueprint.Apply(node, library);
    // What `set` and `children` added below others is counted only now.
    if (blueprint.Recount() > kMostObjects) {
        node.Fail(fmt::format("with all that it uses, this makes more than {} objects", kMostObjects));
    }
    return blueprint;
}

std::size_t Blueprint::Recount() {
    objects = 1;
    for (Blueprint& child : children) objects += child.Recount();
    return objects;
}

// The order of the steps matters. Components come before the fields, so that a field can land on a
// component the same node adds. `remove` comes before `children`, so that a new child can take a
// removed one's name. `set` comes last and can therefore patch the children just added.
void Blueprint::Apply(const DataNode& node, Library library) {
    if (const DataNode* given = node.Find("name")) name = given->AsText();
    if (const DataNode* rect = node.Find("rect")) {
        hasRect = true;
        for (const DataNode& item : rect->AsMap()) transform.Set(item);
    }
    if (const DataNode* list = node.Find("components")) {
        for (const DataNode& entry : list->AsList()) AddComponent(entry);
    }
    for (const DataNode& item : node.AsMap()) {
        if (std::ranges::find(kStructureKeys, item.key) == kStructureKeys.end()) SetField(item);
    }
    if (const DataNode* list = node.Find("remove")) {
        for (const DataNode& path : list->AsList()) RemoveDescendant(path);
    }
    if (const DataNode* added = node.Find("children"); added && added->isMap()) {
        // As a map, `children` names the object that gets each list: the key `Panel/Row` adds to
        // the `Row` below `Panel`.
        for (const DataNode& list : added->items) Descendant(list.key, list).AddChildren(list, library);
    } else if (added) {
        AddChildren(*added, library);
    }
    if (const DataNode* overrides = node.Find("set")) {
        for (const DataNode& patch : overrides->AsMap()) {
            if (patch.Find("use")) patch.Fail("'use' cannot change an existing object; remove it and add another");
            Descendant(patch.key, patch).Apply(patch, library);
        }
    }
}

void Blueprint::AddComponent(const DataNode& entry) {
    if (!entry.isScalar() && entry.AsMap().size() != 1) entry.Fail("expected 'Class' or 'Class: {fields}'");
    const DataNode* fields = entry.isScalar() ? nullptr : &entry.items.front();
    const TypeInfo& type = TypeNamed(fields ? fields->key : entry.text, entry);
    if (!type.Is(TypeOf<Component>()) || type.Is(TypeOf<Transform>())) entry.Fail(type.name + " cannot be added");

    // Naming a class again adds to its values, and naming a subclass takes its place.
    auto part = std::ranges::find_if(components, [&](const Part& each) { return type.Is(*each.type); });
    // With a base class present, naming its subclass turns that part into the subclass and keeps
    // its values and its place in the order. With the subclass present, naming the base adds a
    // second part.
    if (part == components.end()) part = components.emplace(part);
    part->type = &type;
    part->origin = &entry;
    if (!fields) return;
    for (const DataNode& item : fields->AsMap()) part->Set(item);
}

void Blueprint::AddChildren(const DataNode& list, Library library) {
    for (const DataNode& child : list.AsList()) {
        const DataNode* index = child.Find("index");
        const auto count = static_cast<double>(children.size());
        // Without an `index` the child goes last. With three children there, an `index` of 1 makes
        // the new one the second. The children added earlier from the same list count as well.
        const auto place = static_cast<std::ptrdiff_t>(index ? Detail::ReadWholeNumber(*index, 0, count) : count);
        Blueprint made = From(child, library);
        // Each child is within the bound, so stopping here keeps at most twice that much in memory.
        objects += made.objects;
        if (objects > kMostObjects) {
            child.Fail(fmt::format("with all that it uses, this makes more than {} objects", kMostObjects));
        }
        children.insert(children.begin() + place, std::move(made));
    }
}

void Blueprint::SetField(const DataNode& item) {
    if (HasWritable(*object.type, item.key)) return object.Set(item);
    // The object comes first, then the transform, then the components in their order, and the
    // first with a writable field of that name takes the value. `enabled` skips the transform, so
    // it can reach a component.
    if (item.key != "enabled" && HasWritable(TypeOf<Transform>(), item.key)) return transform.Set(item);
    for (Part& part : components) {
        if (HasWritable(*part.type, item.key)) return part.Set(item);
    }

    std::vector<std::string> known(kStructureKeys.begin(), kStructureKeys.end());
    const auto addFields = [&](const TypeInfo& type) {
        for (const FieldInfo* field : type.fields()) {
            if (field->contentCanWrite()) known.emplace_back(field->name);
        }
    };
    addFields(*object.type);
    addFields(TypeOf<Transform>());
    for (const Part& part : components) addFields(*part.type);
    item.FailUnknown("field", item.key, known);
}

void Blueprint::RemoveDescendant(const DataNode& path) {
    const Blueprint* doomed = &Descendant(path.AsText(), path);
    // A blueprint does not know its parent, so the owner is found by comparing addresses. Erasing
    // shifts the siblings and makes the list of pointers stale, hence the return right after it.
    for (Blueprint* owner : ShallowestFirst(*this)) {
        auto& siblings = owner->children;
        const auto place = std::ranges::find_if(siblings, [&](const Blueprint& each) { return &each == doomed; });
        if (place == siblings.end()) continue;
        siblings.erase(place);
        return;
    }
}

Blueprint& Blueprint::Descendant(std::string_view path, const DataNode& where) {
    if (path == ".") return *this;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<std::string> known;
    // The shallowest match wins, and the rest of the path is sought only below it. For `A/B`, the
    // `B` may lie at any depth under the first `A`, but a second `A` is not tried.
    for (Blueprint* each : ShallowestFirst(*this)) {
        if (each == this) continue;
        if (each->name == first) return slash == path.npos ? *each : each->Descendant(path.substr(slash + 1), where);
        known.push_back(each->name);
    }
    where.FailUnknown("object", first, known);
}

}  // namespace Engine
