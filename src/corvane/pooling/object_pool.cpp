#include "corvane/pooling/object_pool.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace Corvane::inline Pooling {

void PoolObject::Pool() {
    if (std::exchange(pooled_, true)) return;
    if (pool_) pool_->Pool(poolKey_, *this);
    SetActive(false);
}

void PoolObject::Destroy() {
    OnDestroyed();
    object().Destroy();
}

void PoolObject::SetActive(bool active) {
    active_ = active;
    object().SetActive(active);
}

void PoolObject::OnHostFirstFrame() {
    if (std::exchange(created_, true)) return;
    OnCreated();
    OnSpawned();
}

ObjectPool& ObjectPool::global() {
    static Engine::Handle<ObjectPool> pool;
    if (!pool) {
        Engine::Scene& scene = Engine::Scene::Current();
        pool = scene.Create("GlobalObjectPool").AddComponent<ObjectPool>();
        scene.DontDestroyOnLoad(pool->object());
    }
    return *pool;
}

PoolObject& ObjectPool::SpawnObject(PoolKey key, const PoolObject& original, Engine::Vec3 position, float rotation,
                                    Engine::SceneObject* parent) {
    PoolObject* reused = TakeOldest(key);
    if (reused) UpdateInstance(*reused, position, rotation, parent);
    PoolObject& instance = reused ? *reused : GetInstance(original, position, rotation, parent);
    instance.SetActive(true);
    if (!reused) {
        instance.poolKey_ = key;
        instance.pool_ = this;
        instance.poolTemplate_ = original;
        instance.created_ = true;
        instance.OnCreated();
    }
    instance.pooled_ = false;
    instance.OnSpawned();
    return instance;
}

PoolObject& ObjectPool::GetInstance(const PoolObject& original, Engine::Vec3 position, float rotation,
                                    Engine::SceneObject* parent) {
    return Engine::Instantiate(original, parent, position, rotation);
}

void ObjectPool::UpdateInstance(PoolObject& instance, Engine::Vec3 position, float rotation,
                                Engine::SceneObject* parent) {
    if (instance.object().parent() != parent) instance.object().SetParent(parent);
    instance.transform().SetPosition(position);
    instance.transform().SetRotation(rotation);
    instance.object().SetAsLastSibling();
}

ObjectPool::Waiting& ObjectPool::WaitingUnder(PoolKey key) {
    const auto found = std::ranges::find(pools_, key, &std::pair<PoolKey, Waiting>::first);
    return found != pools_.end() ? found->second : pools_.emplace_back(key, Waiting()).second;
}

PoolObject* ObjectPool::TakeOldest(PoolKey key) {
    // An instance may have been destroyed with its parent while it waited.
    PoolObject* oldest = nullptr;
    for (Waiting& waiting = WaitingUnder(key); !oldest && !waiting.empty(); waiting.erase(waiting.begin())) {
        oldest = waiting.front().get();
    }
    return oldest;
}

void ObjectPool::Pool(PoolKey key, PoolObject& instance) {
    WaitingUnder(key).emplace_back(instance);
    if (Engine::Scene::SurvivesLoad(instance.object()) != Engine::Scene::SurvivesLoad(object())) {
        instance.object().SetParent(&object());
    }
    instance.OnPooled();
}

void ObjectPool::OnHostDestroy() {
    for (const auto& [key, waiting] : std::exchange(pools_, {})) {
        for (const auto& instance : waiting) {
            if (instance) instance->Destroy();
        }
    }
}

}  // namespace Corvane::inline Pooling
