#pragma once

#include <concepts>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Corvane::inline Pooling {

class ObjectPool;

/// Any address can name a list of an ObjectPool.
using PoolKey = const void*;

/// A component whose object is reused. One that was placed in the scene by hand counts as created and spawned at its
/// first frame.
class PoolObject : public Engine::Component {
public:
    bool pooled() const { return pooled_; }
    /// The last value given to SetActive.
    bool active() const { return active_; }
    bool created() const { return created_; }
    PoolKey poolKey() const { return poolKey_; }
    /// Both null unless a pool made it.
    ObjectPool* pool() const { return pool_.get(); }
    const PoolObject* poolTemplate() const { return poolTemplate_.get(); }

    /// Hides it and returns it to its pool; a second call does nothing.
    void Pool();
    void Destroy();
    void SetActive(bool active);

    void OnHostFirstFrame() override;

protected:
    virtual void OnCreated() {}
    virtual void OnSpawned() {}
    /// While it is still shown.
    virtual void OnPooled() {}
    virtual void OnDestroyed() {}

private:
    friend class ObjectPool;

    bool pooled_ = false;
    bool active_ = false;
    bool created_ = false;
    PoolKey poolKey_ = nullptr;
    Engine::Handle<ObjectPool> pool_;
    Engine::Handle<const PoolObject> poolTemplate_;
};

/// Keeps returned instances by key, and hands out the one that has waited longest before it copies the template.
class ObjectPool : public Engine::Component {
public:
    /// Made on first use, and kept across scene loads.
    static ObjectPool& global();

    /// The place is in the world. The instance becomes the last child of `parent`.
    template <std::derived_from<PoolObject> T>
    T& Spawn(PoolKey key, const T& original, Engine::Vec3 position, float rotation, Engine::SceneObject* parent) {
        return dynamic_cast<T&>(SpawnObject(key, original, position, rotation, parent));
    }

    /// The template is the key.
    template <std::derived_from<PoolObject> T>
    T& Spawn(const T& original, Engine::Vec3 position, float rotation = 0, Engine::SceneObject* parent = nullptr) {
        return Spawn(static_cast<const PoolObject*>(&original), original, position, rotation, parent);
    }

    /// Where the template itself stands.
    template <std::derived_from<PoolObject> T>
    T& Spawn(const T& original, Engine::SceneObject* parent = nullptr) {
        return Spawn(original, original.transform().position(), original.transform().rotation(), parent);
    }

    /// For PoolObject::Pool, which also hides the instance.
    void Pool(PoolKey key, PoolObject& instance);
    /// A pool holds no record of the instances in use, so it has nothing to forget.
    void Destroy(PoolKey /*key*/, PoolObject& /*instance*/) {}

    /// Destroys the instances that are waiting, and leaves those in use.
    void OnHostDestroy() override;

protected:
    virtual PoolObject& GetInstance(const PoolObject& original, Engine::Vec3 position, float rotation,
                                    Engine::SceneObject* parent);
    virtual void UpdateInstance(PoolObject& instance, Engine::Vec3 position, float rotation,
                                Engine::SceneObject* parent);

private:
    using Waiting = std::vector<Engine::Handle<PoolObject>>;

    PoolObject& SpawnObject(PoolKey key, const PoolObject& original, Engine::Vec3 position, float rotation,
                            Engine::SceneObject* parent);
    Waiting& WaitingUnder(PoolKey key);
    PoolObject* TakeOldest(PoolKey key);

    std::vector<std::pair<PoolKey, Waiting>> pools_;
};

}  // namespace Corvane::inline Pooling
