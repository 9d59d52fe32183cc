#pragma once

#include <set>
#include <string>

#include "corvane/imui/view.h"
#include "engine/core/function_ref.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Corvane::ImUI {

/// What a panel draws itself with. A control answers the value it was given or, once, the one the user changed it to.
class ImUIBuilder {
public:
    using Content = Engine::FunctionRef<void()>;

    static constexpr float kSpace = 10;
    static constexpr float kRowHeight = 50;
    static constexpr float kTabIndent = 40;

    explicit ImUIBuilder(ImUIManager& manager) : manager_(&manager) {}

    float indent = 0;
    bool disabled = false;

    void Title(std::string label, ViewParams params = {});
    void Label(std::string label, ViewParams params = {});
    void Image(const Engine::Sprite* sprite, ViewParams params = {});
    /// The caller keeps the texture alive.
    void Image(const Engine::Texture* texture, ViewParams params = {});
    void Space(float height = kSpace, ViewParams params = {});

    bool Button(std::string label, ViewParams params = {});
    bool Toggle(std::string label, bool isOn, ViewParams params = {});
    int Number(std::string label, int value, ViewParams params = {});
    float Number(std::string label, float value, ViewParams params = {});
    std::string Text(std::string label, std::string text, ViewParams params = {});
    /// These pull the value into the range.
    int Slider(std::string label, int value, int min, int max, ViewParams params = {});
    float Slider(std::string label, float value, float min, float max, ViewParams params = {});

    /// The calls up to EndLayout stand side by side.
    void BeginHorizontal(float height = kRowHeight, ViewParams params = {});
    void EndLayout();
    void Row(Content content);

    /// A section that its header opens and closes. It is known by `tabName`, or else by its title.
    void Tab(const std::string& title, Content content) { Tab(title, title, kTabIndent, content); }
    void Tab(const std::string& title, float inset, Content content) { Tab(title, title, inset, content); }
    void Tab(const std::string& tabName, const std::string& title, Content content) {
        Tab(tabName, title, kTabIndent, content);
    }
    void Tab(const std::string& tabName, const std::string& title, float inset, Content content);

    // Each pair remembers one earlier value.
    void StashIndent(float newIndent) { lastIndent_ = std::exchange(indent, newIndent); }
    void LoadIndent() { indent = lastIndent_; }
    void SetDisable(bool value) { lastDisabled_ = std::exchange(disabled, value); }
    void RestoreDisabled() { disabled = lastDisabled_; }
    void Reset();

private:
    float BuildSlider(std::string label, float value, float min, float max, bool wholeNumbers, ViewParams params);

    ImUIManager* manager_;
    float lastIndent_ = 0;
    bool lastDisabled_ = false;
    std::set<std::string> tabs_;  ///< The open sections.
};

}  // namespace Corvane::ImUI
