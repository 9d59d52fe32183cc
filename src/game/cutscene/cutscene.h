#pragma once

#include <vector>

#include "corvane/reactive/view.h"
#include "corvane/scope/config.h"
#include "game/namespaces.h"

class UhCamera;

namespace Engine {
class Timeline;
}

namespace VSK {

class Cutscene;
class CutscenePlayerView;

class CutsceneConfig final : public Config {
public:
    static void Describe(Type<CutsceneConfig>& type);

    const Cutscene* cutsceneTemplate = nullptr;
};

/// One shot: a camera, and the timeline that says how long it lasts.
class CutsceneStep final : public Component {
public:
    static void Describe(Type<CutsceneStep>& type);

    UhCamera* cam = nullptr;
    Timeline* timeline = nullptr;
};

/// A short film, which plays its steps one after another.
class Cutscene final : public Component {
public:
    static void Describe(Type<Cutscene>& type);

    std::vector<CutsceneStep*> steps;
    int stepIndex = 0;
    CutscenePlayerView* cutscenePlayer = nullptr;
    const CutsceneConfig* config = nullptr;

    void Setup(CutscenePlayerView& player, const CutsceneConfig& madeFrom);
    /// Past the last step, it ends.
    void PlayStep(int index);
    void End() const;

    void OnHostFrame() override;
};

class CutscenePlayerViewable final : public Viewable {
public:
    static void Describe(Type<CutscenePlayerViewable>& type);

    CutscenePlayerViewable();

    State<const CutsceneConfig*> cutscene;  ///< Null while none plays.
    StateSelector<bool> hasCutscene;

    void PlayCutscene(const CutsceneConfig& played) { cutscene.SetValue(&played); }
    void EndCutscene() { cutscene.SetValue(nullptr); }
    void Skip() { EndCutscene(); }
};

/// Keeps a copy of the template of the cutscene that plays, and afterwards hands the view back to the map's camera.
class CutscenePlayerView final : public ViewOf<CutscenePlayerViewable> {
public:
    Handle<Cutscene> cutscene;

private:
    void OnRender() override;
};

/// Two lids that part as `open` grows.
class Eyelid final : public Component {
public:
    static void Describe(Type<Eyelid>& type);

    float open = 0;
    Transform* up = nullptr;
    Transform* down = nullptr;

    void OnHostLateFrame() override;
};

}  // namespace VSK
