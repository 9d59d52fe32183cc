#pragma once

#include <memory>
#include <vector>

#include "game/buildee/buildee.h"

namespace VSK {

class FlaggerSource;

struct RoadmapData {
    static void Describe(Type<RoadmapData>& type);

    int progress = 0;
};

class RoadmapItemConfig final : public Config {
public:
    static void Describe(Type<RoadmapItemConfig>& type);

    double cost = 0;
    const Sprite* buildeeIcon = nullptr;
    const BuildeeEntry* buildee = nullptr;

    /// Its own icon, or else the building's.
    const Sprite* icon() const { return buildeeIcon ? buildeeIcon : buildee->config().buildeeIcon; }

    void OnEditorValidate() override;
};

class RoadmapConfig final : public Config {
public:
    static void Describe(Type<RoadmapConfig>& type);

    std::vector<const RoadmapItemConfig*> items;
};

class RoadmapItem final : public ThingOf<RoadmapItemConfig> {
public:
    int index = 0;
    /// On while this is the next item and the coins are there.
    FlaggerSource* flaggerSource = nullptr;

    void Setup(int place);
};

/// The buildings that the player buys one after another; how many are bought measures how far the garden has come.
class Roadmap final : public ThingOf<RoadmapConfig>, public ISaveable<RoadmapData> {
public:
    State<int> progress;
    std::vector<std::shared_ptr<RoadmapItem>> items;

    /// Null once everything is bought.
    RoadmapItem* GetCurrentItem() const;
    /// Null when nothing is left or the coins fall short. A second building of a kind starts at the first one's level.
    Buildee* PurchaseCurrent();

    RoadmapData SaveData() const override { return {progress}; }
    void LoadData(const RoadmapData& data) override;
    void OnContext() override;
};

}  // namespace VSK
