#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mistake in the content. Its message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a content file, which remembers where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;              ///< Set on the items of a map.
    std::string text;             ///< Of a scalar.
    std::vector<DataNode> items;  ///< Of a list or a map, in written order.
    std::string_view file;
    int line = 0;

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// These throw a ContentError when the value is of another shape.
    const std::string& AsText() const;
    double AsNumber() const;
    bool AsBool() const;
    std::span<const DataNode> AsList() const;
    std::span<const DataNode> AsMap() const;
    const DataNode& At(std::string_view name) const;
    void ExpectKeys(std::initializer_list<std::string_view> allowed) const;

    const DataNode* Find(std::string_view name) const;

    [[noreturn]] void Fail(std::string_view message) const;
    /// Fails with "unknown <what> '<name>'" and the nearest of the known names.
    [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                  std::span<const std::string> known) const;
};

}  // namespace Engine
