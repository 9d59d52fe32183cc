#pragma once

#include <memory>
#include <vector>

#include "corvane/imui/imui_manager.h"
#include "overlay/debuggers/debugger.h"
#include "overlay/overlay_manager.h"

namespace VSK::DebugOverlay {

/// Makes one of each debugger class, and lists them as sections.
class DebuggerTab final : public DebugOverlayTab {
public:
    static void Describe(Type<DebuggerTab>& type);

    ImUI::ImUIManager* imUI = nullptr;

    /// By `order`, and within one order as they were registered.
    const std::vector<std::shared_ptr<Debugger>>& debuggers() const { return debuggers_; }
    void RegisterDebugger(const std::shared_ptr<Debugger>& debugger);
    void RemoveDebugger(const Debugger& debugger);

    void OnHostEnable() override { imUI->Changed(); }

private:
    void Setup() override;
    void Draw(ImUI::ImUIBuilder& ui) const;

    std::vector<std::shared_ptr<Debugger>> debuggers_;
    int lastId_ = 0;
};

}  // namespace VSK::DebugOverlay
