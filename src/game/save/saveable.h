#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "corvane/scope/context.h"
#include "game/namespaces.h"

namespace VSK {

/// Something that is kept in the save document as a record of type `T`.
template <class T>
class ISaveable {
public:
    virtual ~ISaveable() = default;
    virtual T SaveData() const = 0;
    /// Whatever it drops or mends, it tells SaveRepairs.
    virtual void LoadData(const T& data) = 0;
};

/// What was wrong with the save that is being loaded. If anything was, the stored text is kept under another key before
/// the game writes over it.
class SaveRepairs final : public Object {
public:
    static SaveRepairs& Of(const Context& context) { return context.Require<SaveRepairs>(); }

    std::vector<std::string> notes;

    void Note(std::string problem) { notes.push_back(std::move(problem)); }
    /// A problem that a save may hold thousands of, such as a kind of building that does not exist: the first of each
    /// `kind` is noted, and those after it only counted in that note, so that the log has a line for each kind.
    void NoteOfKind(std::string_view kind, std::string problem) {
        const auto [seen, isNew] = kinds_.try_emplace(std::string(kind), Kind{notes.size(), std::move(problem)});
        if (isNew) return notes.push_back(seen->second.first);
        notes[seen->second.at] = fmt::format("{}, and {} more like it", seen->second.first, ++seen->second.more);
    }

    /// The nearest possible value.
    template <class T>
    T Clamp(std::string_view what, T value, std::type_identity_t<T> lowest = 0,
            std::type_identity_t<T> highest = std::numeric_limits<T>::max()) {
        if (value < lowest || value > highest) Note(fmt::format("{} cannot be {}", what, value));
        return std::clamp(value, lowest, highest);
    }

    /// Without its record, the target stays as in a new game.
    template <class T>
    void Load(std::string_view what, ISaveable<T>& target, const std::optional<T>& record) {
        record ? target.LoadData(*record) : Note(fmt::format("the record '{}' is missing", what));
    }

private:
    struct Kind {
        std::size_t at;  ///< In `notes`, which only grows.
        std::string first;
        int more = 0;
    };
    std::map<std::string, Kind, std::less<>> kinds_;
};

}  // namespace VSK
