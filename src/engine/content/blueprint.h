#pragma once

#include <string>
#include <vector>

#include "engine/core/data_node.h"
#include "engine/core/function_ref.h"
#include "engine/core/type_info.h"

namespace Engine {

/// An object of a template with everything it uses and overrides folded in, but no value read yet.
struct Blueprint {
    /// Finds the blueprint that a `use:` names.
    using Library = FunctionRef<const Blueprint&(const DataNode& use)>;

    /// The values given to one class's fields; a later value replaces an earlier one for the same field.
    struct Part {
        const TypeInfo* type = nullptr;
        const DataNode* origin = nullptr;
        std::vector<const DataNode*> values;

        void Set(const DataNode& item);
    };

    static Blueprint From(const DataNode& node, Library library);

    std::string name;
    Part object;
    Part transform;
    std::vector<Part> components;
    std::vector<Blueprint> children;
    bool hasRect = false;
    /// In this object's tree, itself included, so that templates that use each other over and over are refused before
    /// they fill the memory.
    std::size_t objects = 1;

private:
    void Apply(const DataNode& node, Library library);
    void AddComponent(const DataNode& entry);
    void AddChildren(const DataNode& list, Library library);
    void SetField(const DataNode& item);
    void RemoveDescendant(const DataNode& path);
    Blueprint& Descendant(std::string_view path, const DataNode& where);
    std::size_t Recount();
};

}  // namespace Engine
