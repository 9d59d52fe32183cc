#include "engine/content/yaml.h"

#include <map>
#include <optional>
#include <sstream>
#include <unordered_set>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace Engine {

namespace {

/// Far more values than any content file holds, which aliases may not expand into: each alias copies what it names,
/// so that a few lines of aliases of aliases could otherwise ask for more memory than the machine has.
constexpr std::size_t kMostAliasedValues = 100'000;

/// Builds the nodes straight from the parser's events, which is several times quicker than going through YAML::Node.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string_view file) : file_(file), root_{.file = file, .line = 1} {}

    DataNode TakeRoot() { return std::move(root_); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add({At(mark, DataNode::Kind::Null)}, anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto named = anchored_.find(anchor);
        if (named == anchored_.end()) At(mark, DataNode::Kind::Null).Fail("a value cannot contain itself");
        aliased_ += named->second.values;
        if (aliased_ > kMostAliasedValues) {
            At(mark, DataNode::Kind::Null)
                .Fail(fmt::format("the aliases expand into more than {} values", kMostAliasedValues));
        }
        Add(named->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        DataNode node = At(mark, DataNode::Kind::Scalar);
        node.text = text;
        Add({std::move(node)}, anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({{At(mark, DataNode::Kind::List)}, anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({{At(mark, DataNode::Kind::Map)}, anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    /// A node, and how many values it holds with itself.
    struct Counted {
        DataNode node;
        std::size_t values = 1;
    };

    struct Open {
        Counted tree;
        YAML::anchor_t anchor = YAML::NullAnchor;
        std::optional<DataNode> key;
        std::unordered_set<std::string> keys;  ///< Of a map, so that finding one given twice takes no search.
    };

    DataNode At(const YAML::Mark& mark, DataNode::Kind kind) const {
        return {.kind = kind, .file = file_, .line = mark.line + 1};
    }

    void Close() {
        Open closed = std::move(open_.back());
        open_.pop_back();
        Add(std::move(closed.tree), closed.anchor);
    }

    void Add(Counted counted, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchored_[anchor] = counted;
        DataNode& node = counted.node;
        if (open_.empty()) {
            root_ = std::move(node);
            return;
        }
        Open& parent = open_.back();
        if (parent.tree.node.isMap() && !parent.key) {
            if (!parent.keys.insert(node.AsText()).second) node.Fail("'" + node.text + "' is given twice");
            parent.key = std::move(node);
            return;
        }
        if (parent.key) {
            node.key = std::move(parent.key->text);
            node.line = parent.key->line;
            parent.key.reset();
        }
        parent.tree.values += counted.values;
        parent.tree.node.items.push_back(std::move(node));
    }

    std::string_view file_;
    DataNode root_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Counted> anchored_;
    std::size_t aliased_ = 0;
};

}  // namespace

DataNode ParseYaml(const std::string& text, std::string_view file) {
    std::istringstream stream(text);
    TreeBuilder builder(file);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        DataNode{.file = file, .line = error.mark.line + 1}.Fail(error.msg);
    }
    return builder.TakeRoot();
}

}  // namespace Engine
