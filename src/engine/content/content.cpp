/*
 * Turns the YAML files of a folder into trees of scene objects, building each file once and
 * sharing its root among those that refer to it. A file goes from text to `DataNode`, to
 * `Blueprint`, to objects, and its `File` keeps each stage. `Build` only queues the values and the
 * components; `Finish` then reads the values, whose references may build more files and lengthen
 * the queue, and validates last. Blueprints, origins and queued parts point into the parsed data,
 * which must therefore stay in place as long as the loader uses them.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <thread>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/content/blueprint.h"
#include "engine/content/yaml.h"
#include "engine/scene/stage.h"

namespace Engine {

namespace {

constexpr std::string_view kYaml = ".yaml";
constexpr std::string_view kPalette = "config/palette";
/// Threads that parse at once, the caller's among them.
constexpr size_t kParsers = 8;

// A component class with the `NeedsRect` mark makes its object a rectangle even where no file
// gives a `rect`.
bool NeedsRectangle(const Blueprint& blueprint) {
    return blueprint.hasRect || std::ranges::any_of(blueprint.components, [](const Blueprint::Part& part) {
               return part.type->GetInheritedMark<NeedsRect>() != nullptr;
           });
}

// `SceneObject` is not a component, so asking for it gives the object itself. Other types are
// sought among the components, and the answer may be null.
Object* Select(SceneObject& object, const TypeInfo& wanted) {
    return &wanted == &TypeOf<SceneObject>() ? static_cast<Object*>(&object) : object.GetComponent(wanted);
}

/// Looks below `from`, then below each of its ancestors in turn, so the nearest object of that name wins.
SceneObject& FindNear(SceneObject& from, std::string_view path, const DataNode& where) {
    if (path == ".") return from;
    if (path == ".." && from.parent()) return *from.parent();
    // At each step, what lies below the scope comes before the scope itself. From a button in
    // `Panel`, the name `Panel` is sought below the button, then below `Panel`, and only then
    // matches `Panel` itself.
    for (SceneObject* scope = &from; scope; scope = scope->parent()) {
        if (SceneObject* found = scope->Find(path)) return *found;
        if (scope->name == path) return *scope;
    }
    std::vector<std::string> known;
    // The names of the whole tree, inactive objects included, go into the failure so that it can
    // list what exists.
    from.root().Visit(Inactive::Include, [&](SceneObject& each) { known.push_back(each.name); });
    where.FailUnknown("object", path, known);
}

}  // namespace

/// Builds in three steps, so that files may refer to one another freely: first the objects and components, then their
/// values (which may call for more files), then the validation hooks.
class Content::Loader final : private ReadContext {
public:
    explicit Loader(const std::filesystem::path& folder) : folder_(folder) {
        for (const char* part : {"config", "templates", "text"}) {
            std::error_code missing;
            // With an error code, a folder that does not exist gives an empty walk instead of an
            // exception.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / part, missing)) {
                // Only the path is noted here; the text is read on first use. Paths are relative
                // and use forward slashes, such as `config/palette.yaml`, so that the lookups
                // match on each platform.
                if (entry.is_regular_file()) Add(entry.path().lexically_relative(folder).generic_string(), {});
            }
        }
    }

    void Add(std::string path, std::optional<std::string> text) {
        File& file = files_[path];
        file.path = std::move(path);
        file.text = std::move(text);
    }

    SceneObject& Load(std::string_view name) {
        const std::string where = folder_.string();
        try {
            // There is no node that asks for this file, so one is made up that reports an unknown
            // name against the folder.
            SceneObject& root = Build(FileNamed(name, kYaml, DataNode{.file = where}));
            Finish();
            return root;
        } catch (const ContentError&) {
            unread_.clear();
            unvalidated_.clear();
            throw;
        }
    }

    std::vector<std::string> List(std::string_view folder) {
        std::vector<File*> listed;
        for (auto& [path, file] : files_) {
            // `folder` is a prefix of the path, so files in its subfolders are listed too. The
            // names come out sorted, because the map is.
            if (path.starts_with(folder) && path.ends_with(kYaml)) listed.push_back(&file);
        }
        ParseTogether(listed);

        std::vector<std::string> names;
        for (File* file : listed) {
            std::string name = file->path.substr(0, file->path.size() - kYaml.size());
            // The palette holds colours and describes no object, and abstract templates serve only
            // for use by others, so neither is listed.
            if (name != kPalette && !IsAbstract(*file)) names.push_back(std::move(name));
        }
        return names;
    }

    const TextAsset& Text(const DataNode& node) {
        // A node that says `intro` leads to `text/intro.txt`.
        File& file = FileNamed("text/" + node.AsText(), ".txt", node);
        // Made once and kept in the `File`, so that repeated requests share one asset and
        // references to it hold.
        if (!file.asset) file.asset = TextAsset{file.path, TextOf(file)};
        return *file.asset;
    }

    std::vector<const Component*> BuiltComponents() const {
        std::vector<const Component*> components;
        for (const auto& [component, origin] : origins_) components.push_back(component);
        return components;
    }

    std::string OriginOf(const Component& component) const {
        const auto origin = origins_.find(&component);
        // A component that this loader did not build has no place in a file, so it is described by
        // its own text.
        if (origin == origins_.end()) return component.ToString();
        return fmt::format("{}:{}", origin->second->file, origin->second->line);
    }

private:
    struct File {
        std::string path;
        std::optional<std::string> text;
        std::optional<DataNode> data;
        std::optional<Blueprint> blueprint;
        std::optional<TextAsset> asset;
        std::unique_ptr<SceneObject> root;
        bool expanding = false;
    };

    struct Unread {
        SceneObject* owner = nullptr;  ///< Where names are sought from.
        Object* target = nullptr;
        Blueprint::Part part;
    };

    File& FileNamed(std::string_view name, std::string_view extension, const DataNode& where) {
        const auto found = files_.find(fmt::format("{}{}", name, extension));
        if (found != files_.end()) return found->second;
        std::vector<std::string> known;
        for (const auto& [path, file] : files_) {
            // The extension is cut off, so that the suggestions look like the names that content
            // writes.
            if (path.ends_with(extension)) known.push_back(path.substr(0, path.size() - extension.size()));
        }
        where.FailUnknown("file", name, known);
    }

    const std::string& TextOf(File& file) const {
        if (file.text) return *file.text;
        const std::ifstream stream(folder_ / file.path, std::ios::binary);
        if (!stream) throw ContentError(fmt::format("{}: cannot be read", (folder_ / file.path).string()));
        std::ostringstream text;
        text << stream.rdbuf();
        return file.text.emplace(std::move(text).str());
    }

    const DataNode& DataOf(File& file) const {
        if (!file.data) file.data = ParseYaml(TextOf(file), file.path);
        return *file.data;
    }

    /// Parses those of the files that are not parsed yet on several threads, since each stands alone: this is most of
    /// the work of loading. A file that fails is parsed again when it is first used, so that its mistake is reported
    /// then, as it would be without this.
    void ParseTogether(std::span<File* const> files) const {
        std::vector<File*> unparsed;
        std::ranges::copy_if(files, std::back_inserter(unparsed), [](const File* file) { return !file->data; });
        // Each thread takes the next number, so no file goes to two of them. They fill in separate
        // `File` entries and leave the map itself alone.
        std::atomic<size_t> next = 0;
        const auto work = [&] {
            for (size_t i = next++; i < unparsed.size(); i = next++) {
                // An exception that left a helper thread would end the program, so failures stop
                // here.
                try {
                    DataOf(*unparsed[i]);
                } catch (const std::exception&) {
                    unparsed[i]->data.reset();
                }
            }
        };
        const size_t helpers = std::min<size_t>(std::thread::hardware_concurrency(), kParsers) - 1;
        // Declared after the list and the counter, so that the threads are joined before what they
        // use goes away.
        std::vector<std::jthread> threads;
        for (size_t i = 0; i < helpers && i + 1 < unparsed.size(); ++i) threads.emplace_back(work);
        work();
    }

    bool IsAbstract(File& file) const {
        const DataNode* flag = DataOf(file).Find("abstract");
        return flag && flag->AsBool();
    }

    const Blueprint& BlueprintOf(File& file) {
        if (file.blueprint) return *file.blueprint;
        // Marks the file while its templates unfold. If `a` uses `b` and `b` uses `a`, the second
        // arrival at `a` finds the mark and fails instead of recursing without end.
        file.expanding = true;
        Blueprint blueprint = Blueprint::From(DataOf(file), [this](const DataNode& use) -> const Blueprint& {
            const std::string& name = use.AsText();
            // `button` means `templates/button.yaml`, while `/config/button` counts from the
            // content folder and means `config/button.yaml`.
            File& used = FileNamed(name.starts_with('/') ? name.substr(1) : "templates/" + name, kYaml, use);
            if (used.expanding) use.Fail(fmt::format("'{}' uses itself", name));
            return BlueprintOf(used);
        });
        file.expanding = false;
        // Applies when neither the file nor a template it uses gives a name:
        // `templates/button.yaml` makes an object called `button`.
        if (blueprint.name.empty()) blueprint.name = std::filesystem::path(file.path).stem().string();
        return file.blueprint.emplace(std::move(blueprint));
    }

    SceneObject& Build(File& file) {
        // The root is stored before any value is read, so when two files refer to each other, the
        // way back ends here instead of building the first again.
        if (file.root) return *file.root;
        const Blueprint& blueprint = BlueprintOf(file);
        file.root = std::make_unique<SceneObject>(blueprint.name, SpaceOf(blueprint, nullptr));
        const std::size_t first = unvalidated_.size();
        Populate(*file.root, blueprint);
        // Starts at the first component of this file, leaving out those that were already waiting.
        // The values are still unread, so what a hook sets gives way to what the file says.
        for (std::size_t i = first; i < unvalidated_.size(); ++i) Run(*unvalidated_[i], &Component::OnEditorReset);
        return *file.root;
    }

    static SceneObject::Space SpaceOf(const Blueprint& blueprint, const SceneObject* parent) {
        // Being a rectangle passes down from parent to child, never up: a plain parent stays plain
        // when its child needs a rectangle.
        const bool rect = NeedsRectangle(blueprint) || (parent && parent->rect());
        return rect ? SceneObject::Space::Rect : SceneObject::Space::Plain;
    }

    void Populate(SceneObject& object, const Blueprint& blueprint) {
        // Comes before the queued transform values, so a value given for the transform is written
        // over this default.
        if (object.rect() && !blueprint.hasRect) object.rect()->FillParent();
        // Values are only queued here, because the names in them may belong to objects further on
        // in the tree that do not exist yet.
        unread_.push_back({&object, &object, blueprint.object});
        unread_.push_back({&object, &object.transform(), blueprint.transform});
        for (const Blueprint::Part& part : blueprint.components) AddComponent(object, object, part);
        for (const Blueprint& child : blueprint.children) {
            Populate(object.CreateChild(child.name, SpaceOf(child, &object)), child);
        }
    }

    // `object` carries the component, and `owner` is where the names in its values are sought
    // from. They differ for an asset spelt out inline, which sits on an object of its own.
    Component& AddComponent(SceneObject& object, SceneObject& owner, const Blueprint::Part& part) {
        // A class without a `create` function cannot be made, which is reported at the place that
        // named it.
        if (!part.type->create) part.origin->Fail(part.type->name + " is abstract; name one of its subclasses");
        Component& component = object.AddComponent(*part.type);
        origins_[&component] = part.origin;
        unread_.push_back({&owner, &component, part});
        unvalidated_.push_back(&component);
        return component;
    }

    void Finish() {
        // Reading may append to the queue, so the loop runs until nothing is left. An entry is
        // dropped only after its reading, since `Read` works on it by reference.
        for (; !unread_.empty(); unread_.pop_front()) Read(unread_.front());
        // Last built first: what a component refers to, and what lies below it, is then sound before it is checked.
        const auto built = std::exchange(unvalidated_, {});
        for (auto each = built.rbegin(); each != built.rend(); ++each) Run(**each, &Validate);
    }

    static void Validate(Component& component) {
        for (const FieldInfo* field : TypeOf(component).fields()) {
            const auto* required = field->GetMark<Required>();
            bool set = true;
            // `set` starts out true, so a field without the `Required` mark passes. A required one
            // is judged by the mark's own `isSet`, before the component's hook runs.
            if (required) field->Read(component, [&](void* value) { set = required->isSet(value); });
            if (!set) throw std::invalid_argument(fmt::format("'{}' is not set", field->name));
        }
        component.OnEditorValidate();
    }

    /// In the order of the description, so that the order in the file never matters.
    void Read(const Unread& unread) {
        // `Resolve` and its helpers take no owner, so they rely on this being set before the first
        // field is read.
        owner_ = unread.owner;
        const TypeInfo& type = *unread.part.type;
        for (const FieldInfo* field : type.fields()) {
            const auto value = std::ranges::find(unread.part.values, field->name, &DataNode::key);
            // Where several fields share a name, only the one that `FindField` answers takes the
            // value, so it is not read twice.
            if (value == unread.part.values.end() || type.FindField(field->name) != field) continue;
            ReadField(*field, *unread.target, **value, *this);
        }
        // Called once after the last field, even when the file gives no value at all.
        if (auto* component = dynamic_cast<Component*>(unread.target)) component->OnFieldsChanged();
    }

    template <class Hook>
    void Run(Component& component, Hook hook) {
        try {
            std::invoke(hook, component);
        } catch (const ContentError&) {
            // Such an error goes on unchanged. Other exceptions know nothing of files, so they are
            // reported again at the component's origin.
            throw;
        } catch (const std::exception& error) {
            origins_.at(&component)->Fail(fmt::format("{}: {}", component.ToString(), error.what()));
        }
    }

    /// "/file" or "/file#Object" in another file; anything else in this one.
    SceneObject& ObjectNamed(std::string_view name, const DataNode& where) {
        if (!name.starts_with('/')) return FindNear(*owner_, name, where);
        const std::size_t hash = name.find('#');
        // `/menus/main#Title` builds `menus/main.yaml` and seeks `Title` from its root. The values
        // of a file first built here only join the queue, so callers may keep the object but must
        // not count on its fields yet.
        SceneObject& root = Build(FileNamed(name.substr(0, hash).substr(1), kYaml, where));
        return hash == std::string_view::npos ? root : FindNear(root, name.substr(hash + 1), where);
    }

    /// A designer asset spelt out where it is used: `{Class: {fields}}`, or just the fields.
    Object& BuildInline(const DataNode& node, const TypeInfo& wanted) {
        // A single key that starts with a capital is taken for a class: `{Sound: {volume: 1}}`
        // names one, while `{volume: 1}` gives a field of `wanted`.
        const bool namesClass =
            node.items.size() == 1 && std::isupper(static_cast<unsigned char>(node.items[0].key[0]));
        const DataNode* named = namesClass ? node.items.data() : nullptr;
        Blueprint::Part part{named ? &TypeNamed(named->key, node) : &wanted, &node};
        if (!part.type->Is(wanted)) node.Fail(fmt::format("{} is not a {}", part.type->name, wanted.name));
        if (!part.type->Is(TypeOf<Component>())) node.Fail("expected the name of an object");
        for (const DataNode& item : (named ? *named : node).AsMap()) part.Set(item);

        const std::string& name = node.key.empty() ? part.type->name : node.key;
        // The new object belongs to `inlined_` and to no tree, so the names in its fields are
        // sought from the object whose value is being read.
        Component& component = AddComponent(*inlined_.emplace_back(std::make_unique<SceneObject>(name)), *owner_, part);
        // `Build` runs this hook only for the components it adds itself, so an inline one gets it
        // here, also before its values are read.
        Run(component, &Component::OnEditorReset);
        return component;
    }

    Object& Resolve(const DataNode& node, const TypeInfo& wanted) override {
        if (node.isMap()) return BuildInline(node, wanted);
        Object* found = Select(ObjectNamed(node.AsText(), node), wanted);
        if (!found) node.Fail(fmt::format("'{}' has no {}", node.text, wanted.name));
        return *found;
    }

    std::vector<Object*> ResolveAll(const DataNode& node, const TypeInfo& wanted) override {
        // Without a `*` at the end, the list is the one object that the node names or spells out.
        if (!node.isScalar() || !node.text.ends_with('*')) return {&Resolve(node, wanted)};

        std::vector<Object*> found;
        const auto take = [&](SceneObject& object) {
            if (Object* selected = Select(object, wanted)) found.push_back(selected);
        };
        const std::string_view stem = std::string_view(node.text).substr(0, node.text.size() - 1);
        if (stem.starts_with('/') && stem.find('#') == std::string_view::npos) {
            for (const std::string& name : List(stem.substr(1))) take(Build(FileNamed(name, kYaml, node)));
        } else {
            SceneObject& parent = stem.empty() ? *owner_ : ObjectNamed(stem.substr(0, stem.size() - 1), node);
            for (SceneObject& child : parent.children()) take(child);
        }
        // Objects without the wanted type are passed over, but a pattern that yields nothing at
        // all is an error.
        if (found.empty()) node.Fail(fmt::format("'{}' matches no {}", node.text, wanted.name));
        return found;
    }

    Color ResolveColor(const DataNode& node) override {
        const DataNode* code = &node;
        // A text that starts with `#` is the colour itself; anything else is a key in the palette,
        // whose value is then parsed.
        if (!node.AsText().starts_with('#')) {
            const DataNode& palette = DataOf(FileNamed(kPalette, kYaml, node));
            code = palette.Find(node.text);
            if (!code) {
                std::vector<std::string> known;
                for (const DataNode& item : palette.items) known.push_back(item.key);
                node.FailUnknown("colour", node.text, known);
            }
        }
        const auto color = Color::Parse(code->AsText());
        // Fails at `code`, so a bad colour in the palette is reported there and not where its name
        // is used.
        if (!color) code->Fail(fmt::format("expected a colour such as \"#4a2f22\", not '{}'", code->text));
        return *color;
    }

    std::filesystem::path folder_;
    // Entries of a map do not move when others are added, which the references to `File` and the
    // pointers into its data rely on.
    std::map<std::string, File, std::less<>> files_;
    std::vector<std::unique_ptr<SceneObject>> inlined_;
    // Filled by `AddComponent`, so that a failing hook can be reported at the node that asked for
    // the component.
    std::unordered_map<const Component*, const DataNode*> origins_;
    // A deque, because appending leaves the references to its entries valid: `Read` still uses the
    // front one while its references queue more.
    std::deque<Unread> unread_;
    std::vector<Component*> unvalidated_;
    SceneObject* owner_ = nullptr;
};

// Needs a current stage, since it reads through that stage's content. The asset stays with the
// loader.
const TextAsset* TextAsset::Resolve(const DataNode& node) {
    return &Stage::Current().content().loader_->Text(node);
}

Content::Content(const std::filesystem::path& folder) : loader_(std::make_unique<Loader>(folder)) {}

// Defined where `Loader` is a complete type, as deleting it through the `unique_ptr` requires.
Content::~Content() = default;

const SceneObject& Content::Load(std::string_view name) {
    return loader_->Load(name);
}

Component& Content::LoadComponent(std::string_view name, const TypeInfo& type) {
    Component* component = Load(name).GetComponent(type);
    if (!component) throw ContentError(fmt::format("{}{}: has no {}", name, kYaml, type.name));
    return *component;
}

std::vector<std::string> Content::List(std::string_view folder) {
    return loader_->List(folder);
}

void Content::AddFile(std::string path, std::string text) {
    loader_->Add(std::move(path), std::move(text));
}

std::vector<const Component*> Content::BuiltComponents() const {
    return loader_->BuiltComponents();
}

std::string Content::OriginOf(const Component& component) const {
    return loader_->OriginOf(component);
}

}  // namespace Engine
