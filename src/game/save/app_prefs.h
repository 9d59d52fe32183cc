/*
 * Gives the game its preferences under one common key prefix. Instance methods build the full key
 * with GetKey and hand the call to the platform's store; booleans take the way through integers.
 * The static versions find the instance through a scope and call the method of the same name.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "corvane/scope/context.h"
#include "game/namespaces.h"
#include "platform/preference_store.h"

namespace VSK {

/// The preference store, with a prefix before every key. Setters answer whether the value was stored.
class AppPrefs final : public Object {
public:
    using Key = std::string_view;

    explicit AppPrefs(std::string prefix);

    // Returns a reference, so the scope is expected to provide an AppPrefs.
    static AppPrefs& Of(const Context& context) { return context.Require<AppPrefs>(); }

    // Joined to the key without a separator: "app" and "coins" give "appcoins". Another prefix
    // would no longer find the values stored under this one.
    const std::string baseKey;

    std::string GetKey(Key key) const { return baseKey + std::string(key); }
    bool HasKey(Key key) const { return store_.HasKey(GetKey(key)); }
    bool DeleteKey(Key key) { return store_.DeleteKey(GetKey(key)); }
    // Both keys get the prefix. An empty result means that no copy was made, while 0 means that
    // the source was empty; DataLoaderBase::CopyDamaged relies on the difference.
    std::optional<std::size_t> CopyKey(Key from, Key to) { return store_.CopyKey(GetKey(from), GetKey(to)); }
    bool HoldSame(Key key, Key other) const { return store_.HoldSame(GetKey(key), GetKey(other)); }
    // Takes no key, as it concerns the store and not an entry. DataLoaderBase asks after a failed
    // write, to tell a store in use elsewhere from other failures.
    bool WasBusy() const { return store_.WasBusy(); }

    // With the default left empty, a missing key looks like a stored empty text; HasKey tells them
    // apart.
    std::string GetString(Key key, Key defaultValue = {}) const { return store_.GetString(GetKey(key), defaultValue); }
    int GetInt(Key key, int defaultValue = 0) const { return store_.GetInt(GetKey(key), defaultValue); }
    float GetFloat(Key key, float defaultValue = 0) const { return store_.GetFloat(GetKey(key), defaultValue); }
    // Stored as an integer, where any value but 0 reads as true. The default takes the same way:
    // true becomes 1 and then true again.
    bool GetBool(Key key, bool defaultValue = false) const { return GetInt(key, defaultValue ? 1 : 0) != 0; }

    bool SetString(Key key, std::string_view value) { return store_.SetString(GetKey(key), value); }
    bool SetInt(Key key, int value) { return store_.SetInt(GetKey(key), value); }
    bool SetFloat(Key key, float value) { return store_.SetFloat(GetKey(key), value); }
    bool SetBool(Key key, bool value) { return SetInt(key, value ? 1 : 0); }

    /// The same, on the preferences found from a scope.
    static bool HasKey(const Context& scope, Key key) { return Of(scope).HasKey(key); }
    static bool DeleteKey(const Context& scope, Key key) { return Of(scope).DeleteKey(key); }
    // Passes on whatever arguments it gets, so a call with the key alone uses the instance
    // method's default.
    static std::string GetString(const Context& scope, auto... args) { return Of(scope).GetString(args...); }
    static int GetInt(const Context& scope, auto... args) { return Of(scope).GetInt(args...); }
    static float GetFloat(const Context& scope, auto... args) { return Of(scope).GetFloat(args...); }
    static bool GetBool(const Context& scope, auto... args) { return Of(scope).GetBool(args...); }
    // Key is only a string view here: the value is stored as it stands and gets no prefix.
    static bool SetString(const Context& scope, Key key, Key value) { return Of(scope).SetString(key, value); }
    static bool SetInt(const Context& scope, Key key, int value) { return Of(scope).SetInt(key, value); }
    static bool SetFloat(const Context& scope, Key key, float value) { return Of(scope).SetFloat(key, value); }
    static bool SetBool(const Context& scope, Key key, bool value) { return Of(scope).SetBool(key, value); }

private:
    // Not owned; the host's store must outlive this object.
    Platform::PreferenceStore& store_;
};

}  // namespace VSK
