#pragma once

#include <functional>
#include <string>
#include <vector>

#include "corvane/pooling/object_pool.h"
#include "corvane/reactive/view.h"
#include "corvane/scope/context.h"
#include "engine/core/curve.h"
#include "game/world/reward.h"
#include "utility/async/debouncer.h"

namespace Engine {
struct AudioClip;
}

namespace VSK {

/// Marks a place that reward icons fly from or to. The icon of each counter carries one, with the key "end_coin",
/// "end_energy", "end_fusion" or "end_gem".
class ClaimFloaterTarget final : public Component {
public:
    static void Describe(Type<ClaimFloaterTarget>& type);

    std::string key;
    SceneObject* data = nullptr;  ///< Tells targets of one key apart.

    Vec3 position() const { return transform().position(); }
    bool IsKey(std::string_view other) const { return key == other; }

    template <class T>
    bool IsData(std::predicate<const T&> auto accepts) const {
        const T* component = data ? data->GetComponent<T>() : nullptr;
        return component && accepts(*component);
    }
};

using ClaimTargetFilterAction = std::function<bool(const ClaimFloaterTarget&)>;

struct ClaimFloaterItemData {
    RewardType type = RewardType::None;
    double count = 0;  ///< The amount paid.
};

/// Sends icons of a paid reward flying to its counter. The targets are looked up at once, so a dialog claims first and
/// pops afterwards.
class ClaimFloaterViewable final : public Viewable {
public:
    using Filter = ClaimTargetFilterAction;

    Event<const ClaimFloaterItemData&, const Filter&, const Filter&> onClaim;

    static Filter WithKey(std::string key);

    void Claim(const ClaimFloaterItemData& item, const Filter& start, const Filter& end) const;
    static void Claim(const Context& context, const ClaimFloaterItemData& item, const Filter& start, const Filter& end);
    /// Without an end filter, these two fly to the counter of the type.
    static void Claim(const Context& context, const Reward& reward, const Filter& start, const Filter& end = {});
    static void Claim(const Context& context, RewardType type, double count, const Filter& start,
                      const Filter& end = {});
};

/// One flying icon. It returns to its pool when it arrives.
class ClaimFloaterItem final : public PoolObject {
public:
    static void Describe(Type<ClaimFloaterItem>& type);

    std::vector<RewardType> types;
    double itemsPerCount = 0.1;
    float offsetMultiplier = 0.1f;  ///< How much later each further icon starts, in the curves' time.
    float explodeMultiplier = 50;
    Vec2 speedRange{0.9f, 1.1f};
    Vec2 scaleRange{0.8f, 1.2f};
    Curve moveCurve;     ///< Must end at 1.
    Curve explodeCurve;  ///< Must end at 0.
    Curve scaleCurve;

    void Setup(const ClaimFloaterTarget& start, const ClaimFloaterTarget& end, int index);

    void OnHostFrame() override;
    void OnEditorValidate() override;

private:
    // In the parent's space, so that the flight stays on course when the camera moves.
    Vec2 startPosition_{0};
    Vec2 endPosition_{0};
    Vec2 direction_{0};
    double startTime_ = 0;
    float speed_ = 1;
    float randomScale_ = 1;
    int index_ = 0;
};

class ClaimFloaterView final : public ViewOf<ClaimFloaterViewable> {
public:
    static void Describe(Type<ClaimFloaterView>& type);

    const AudioClip* audioClaim = nullptr;
    Transform* container = nullptr;
    ClaimFloaterTarget* defaultEndTarget = nullptr;
    ClaimFloaterTarget* defaultStartTarget = nullptr;
    int maxCount = 50;
    std::vector<ClaimFloaterItem*> items;

private:
    void OnViewCreated() override;
    void OnViewOpen() override;
    void OnClaim(const ClaimFloaterItemData& item, const ClaimTargetFilterAction& startFilter,
                 const ClaimTargetFilterAction& endFilter);

    ObjectPool* pool_ = nullptr;
    Debouncer debouncer_;
};

}  // namespace VSK
