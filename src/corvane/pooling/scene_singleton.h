#pragma once

#include "engine/scene/component.h"

namespace Corvane::inline Pooling {

/// A component of which each class has one instance at most: a second one destroys its own object.
class SceneSingleton : public Engine::Component {
public:
    virtual bool dontDestroyOnLoad() const { return false; }

    /// The instance of this object's own class; null if that is no `T`. Throws when the class never had one.
    template <class T>
    T* GetSingletonInstance() const {
        return dynamic_cast<T*>(RegisteredInstance());
    }

    void OnHostCreate() override;

protected:
    virtual void SetupSingleton() = 0;

private:
    SceneSingleton* RegisteredInstance() const;
};

}  // namespace Corvane::inline Pooling
