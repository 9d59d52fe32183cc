/*
 * Keeps the descriptions of classes and answers lookups by C++ type, by name and by member. Build
 * creates a description, lets the class fill it in and then flattens the inherited and own members
 * into one list; RegisterType separately makes it findable by name. Everything lives in one
 * registry, created on first use, and the rest of the code passes around plain pointers into it.
 */
#include "engine/core/type_info.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>
#include <fmt/format.h>

namespace Engine {

namespace {

struct Registry {
    // A deque leaves its elements in place as it grows at the end, which the pointers below and
    // the references returned by Build rely on.
    std::deque<TypeInfo> described;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    // The keys view the names stored inside the descriptions, so a name must not change once its
    // class is registered.
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::vector<const TypeInfo*> registered;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// Searched from the back, so that a class's own member hides an inherited one of the same name.
template <class Member>
const Member* FindByName(const std::vector<const Member*>& members, std::string_view name) {
    const auto found = std::find_if(members.rbegin(), members.rend(), [&](auto* each) { return each->name == name; });
    return found == members.rend() ? nullptr : *found;
}

/// Asks the compiler's own records, since a class without a description of its own is no link in the chain of `base`s.
bool Derives(const std::type_info& type, const std::type_info& base) {
    if (type == base) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return Derives(*single->__base_type, base);
    }
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // A class without bases matches neither record type and ends the search here.
    if (!several) return false;
    return std::ranges::any_of(std::span(&several->__base_info[0], several->__base_count),
                               [&](const auto& each) { return Derives(*each.__base_type, base); });
}

}  // namespace

void FieldInfo::Read(Instance instance, Visitor use) const {
    if (!canRead()) throw std::logic_error(fmt::format("The property '{}' has no getter", name));
    address_ ? use(Address(instance)) : get_(*this, instance, use);
}

void FieldInfo::Write(Instance instance, Visitor change) const {
    if (!canWrite()) throw std::logic_error(fmt::format("The property '{}' has no setter", name));
    // For a property, `change` gets a fresh default value rather than the current one, and the
    // setter is called with it afterwards.
    address_ ? change(Address(instance)) : set_(*this, instance, change);
}

TypeInfo::TypeInfo(const std::type_info& classId) : id(classId), name(ClassName(classId)) {}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindByName(fields_, fieldName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    return FindByName(methods_, methodName);
}

bool TypeInfo::Is(const TypeInfo& other) const {
    return Derives(id, other.id);
}

const TypeInfo& TypeInfo::Build(const std::type_info& classId, void (*describe)(TypeInfo&)) {
    TypeInfo& type = TheRegistry().described.emplace_back(classId);
    // Naming a base in here builds that base's description first if it is new, so Build can be
    // entered again before this call returns.
    describe(type);
    if (type.base) {
        // The base's lists are already complete and include what it inherited, so one copy brings
        // in the whole chain.
        type.fields_ = type.base->fields_;
        type.methods_ = type.base->methods_;
    }
    // These pointers lead into `ownFields` and `ownMethods`, so neither vector may grow after this
    // point.
    for (const FieldInfo& field : type.ownFields) type.fields_.push_back(&field);
    for (const MethodInfo& method : type.ownMethods) type.methods_.push_back(&method);
    TheRegistry().byId[classId] = &type;
    return type;
}

std::string ClassName(const std::type_info& id) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view full = demangled ? demangled.get() : id.name();
    // The search stops at the first '<' so that a namespace in a template argument is not taken
    // for the scope: "Engine::Box<Engine::Item>" becomes "Box<Engine::Item>".
    const std::size_t scope = full.substr(0, full.find('<')).rfind("::");
    return std::string(scope == std::string_view::npos ? full : full.substr(scope + 2));
}

const TypeInfo& TypeOf(const Object& object) {
    const auto found = TheRegistry().byId.find(typeid(object));
    if (found == TheRegistry().byId.end()) {
        throw std::logic_error(fmt::format("{} is missing from its RegisterTypes", ClassName(typeid(object))));
    }
    return *found->second;
}

void RegisterType(const TypeInfo& type) {
    const auto [entry, added] = TheRegistry().byName.emplace(type.name, &type);
    // A repeated registration finds its own entry and passes; only a different class under the
    // same name throws.
    if (entry->second != &type) throw std::logic_error(fmt::format("Two classes are named {}", type.name));
    if (added) TheRegistry().registered.push_back(&type);
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

std::span<const TypeInfo* const> RegisteredTypes() {
    return TheRegistry().registered;
}

}  // namespace Engine
