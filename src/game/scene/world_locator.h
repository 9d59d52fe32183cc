#pragma once

#include "engine/scene/component.h"
#include "game/namespaces.h"

namespace VSK {

/// Says how height on the screen turns into depth for the objects below it.
class WorldAnchor final : public Component {
public:
    static void Describe(Type<WorldAnchor>& type);

    float offset = 0;
    float slope = 1;
};

/// Draws its object further back the higher it stands.
class WorldLocator final : public Component {
public:
    static void Describe(Type<WorldLocator>& type);

    WorldAnchor* customAnchor = nullptr;

    /// `customAnchor`, or else the nearest one above; null when there is none.
    const WorldAnchor* anchor();

    void OnHostFirstFrame() override { OnHostFrame(); }
    void OnHostFrame() override;

private:
    Handle<WorldAnchor> foundAnchor_;
};

/// Keeps its object the same size on screen while the camera zooms.
class CameraSizeFitter final : public Component {
public:
    static void Describe(Type<CameraSizeFitter>& type);

    float scale = 0;  ///< Per unit of orthographic size.
    /// Never smaller than this: closer in than where the two meet, it keeps this scale and grows with the world.
    float least = 0;

    void OnHostLateFrame() override;
};

}  // namespace VSK
