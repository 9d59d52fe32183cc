#pragma once

#include "corvane/pooling/object_pool.h"
#include "corvane/ui/ui_adapter.h"
#include "game/namespaces.h"

namespace Engine {
class Image;
}

namespace VSK {

class TeaItemView;

/// What a cup fetched, floating up from where it stood.
class SellTeaEffect final : public PoolObject {
public:
    static void Describe(Type<SellTeaEffect>& type);

    TextAdapter* price = nullptr;
    TextAdapter* percentage = nullptr;  ///< What was lost, when the cup went for less than its price.
    Image* icon = nullptr;
    Transform* anchor = nullptr;
    float lifeTime = 2;
    Vec2 anchorRange{-30, 30};  ///< Degrees by which `anchor` may be tilted.

    void Setup(const TeaItemView& view, double paid) const;

    void OnHostFrame() override;

private:
    void OnSpawned() override;

    double startTime_ = 0;
};

}  // namespace VSK
