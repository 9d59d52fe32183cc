/*
 * Turns the calls written in content into targets, methods and parsed arguments, and runs them in
 * list order. Names are looked up while reading, so a misspelt operation fails there and not when
 * the event is raised.
 */
#include "engine/scene/designer_event.h"

#include "engine/scene/scene_object.h"

namespace Engine {

namespace {

/// Of two operations with one name, the one that takes an argument exactly when one is given.
const MethodInfo& MethodNamed(const TypeInfo& type, std::string_view name, bool withArgument, const DataNode& where) {
    for (const MethodInfo* method : type.methods() | std::views::reverse) {
        if (method->name == name && (method->readArgument != nullptr) == withArgument) return *method;
    }
    // Without an exact match, any operation of that name is returned, so that Read can complain
    // about the argument instead of the name.
    if (const MethodInfo* method = type.FindMethod(name)) return *method;
    std::vector<std::string> known;
    for (const MethodInfo* method : type.methods()) known.emplace_back(method->name);
    where.FailUnknown("operation of " + type.name, name, known);
}

}  // namespace

void WiredCalls::Read(const DataNode& node, ReadContext& context) {
    calls_.clear();
    for (const DataNode& item : node.AsList()) {
        item.ExpectKeys({"target", "call", "with"});
        const DataNode& call = item.At("call");
        const std::string_view name = call.AsText();
        const std::size_t dot = name.find('.');
        const bool onObject = dot == std::string_view::npos;
        // "TreeWobble.TriggerWobble" has its dot at 10: the type is TreeWobble, the operation
        // TriggerWobble.
        const TypeInfo& type = onObject ? TypeOf<SceneObject>() : TypeNamed(name.substr(0, dot), call);
        const MethodInfo& method =
            MethodNamed(type, onObject ? name : name.substr(dot + 1), item.Find("with") != nullptr, call);

        // Stands in for a missing target and borrows the item's file and line for error messages.
        const DataNode self{.kind = DataNode::Kind::Scalar, .text = ".", .file = item.file, .line = item.line};
        const DataNode* target = item.Find("target");
        if (!method.readArgument && item.Find("with")) call.Fail(call.text + " takes no argument");
        calls_.push_back({context.Resolve(target ? *target : self, type), &method,
                          method.readArgument ? method.readArgument(item.At("with"), context) : nullptr});
    }
}

void WiredCalls::CopyFrom(const WiredCalls& original, const ObjectMap& copies) {
    // Arguments are shared with the original; only targets are mapped to the copies.
    calls_ = original.calls_;
    for (Call& call : calls_) call.target = copies.Map(call.target.get());
}

void WiredCalls::Run() const {
    for (const Call& call : calls_) {
        // A target that no longer exists is skipped.
        if (call.target) call.method->Call(*call.target, call.argument.get());
    }
}

}  // namespace Engine
