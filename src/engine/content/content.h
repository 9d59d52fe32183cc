#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A file under content/text/, which content names by its path there without ".txt".
struct TextAsset {
    static const TextAsset* Resolve(const DataNode& node);

    std::string file;  ///< For error messages.
    std::string text;
};

/// The templates and designer assets under one folder, each built once, when it is first asked for or referred to.
/// Files are named by their path without ".yaml", such as "templates/pages/honey". Mistakes throw a ContentError.
class Content {
public:
    explicit Content(const std::filesystem::path& folder);
    ~Content();

    const SceneObject& Load(std::string_view name);

    /// The component on the file's top object.
    template <class T>
    T& Load(std::string_view name) {
        return static_cast<T&>(LoadComponent(name, TypeOf<T>()));
    }

    /// The files in a folder and below it, in order, but for those marked `abstract`.
    std::vector<std::string> List(std::string_view folder);

    /// Adds a file that is not on the disk, such as "templates/door.yaml" or "text/en.txt".
    void AddFile(std::string path, std::string text);

    /// Of every file built so far, those spelt out in place included; in no particular order.
    std::vector<const Component*> BuiltComponents() const;

    /// The file and line that made a component of a template, for error messages.
    std::string OriginOf(const Component& component) const;

private:
    friend struct TextAsset;
    class Loader;

    Component& LoadComponent(std::string_view name, const TypeInfo& type);

    std::unique_ptr<Loader> loader_;
};

}  // namespace Engine
