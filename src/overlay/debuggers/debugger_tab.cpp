/*
 * Fills the debugger tab with sections. Setup makes a debugger for each type that carries the
 * mark, RegisterDebugger numbers and sorts it, and Draw lets each one draw inside its own section.
 */
#include "overlay/debuggers/debugger_tab.h"

#include <algorithm>

namespace VSK::DebugOverlay {

void DebuggerTab::Describe(Type<DebuggerTab>& type) {
    type.Base<DebugOverlayTab>();
    type.Field("imUI", &DebuggerTab::imUI, Required{});
}

void DebuggerTab::Setup() {
    imUI->SetViewBuilder([this](ImUI::ImUIBuilder& ui) { Draw(ui); });
    const std::vector types(RegisteredTypes().begin(), RegisteredTypes().end());
    for (const TypeInfo* type : types) {
        const auto* mark = type->GetMark<DebuggerAttribute>();
        // The last test is what makes the static cast below valid.
        if (!mark || !type->create || !type->Is(TypeOf<Debugger>())) continue;
        const auto debugger = std::static_pointer_cast<Debugger>(std::shared_ptr(type->create()));
        // Must be set before registering, which sorts by it.
        debugger->order = mark->order;
        RegisterDebugger(debugger);
    }
}

void DebuggerTab::Draw(ImUI::ImUIBuilder& ui) const {
    // A copy, since a debugger may add or remove one.
    for (const auto& debugger : std::vector(debuggers_)) {
        // The key uses the id, so two debuggers with the same name stay separate.
        ui.Tab(Format("debugger_{0}", debugger->id), debugger->name(), [&] { debugger->OnUI(ui); });
    }
}

void DebuggerTab::RegisterDebugger(const std::shared_ptr<Debugger>& debugger) {
    debuggers_.push_back(debugger);
    // Ids start at 1 and are not used again after a removal.
    debugger->_Setup(*this, ++lastId_);
    imUI->Changed();
    // Orders 0, 100, 0 become 0, 0, 100, with the two zeros in their old sequence.
    std::ranges::stable_sort(debuggers_, {}, &Debugger::order);
}

void DebuggerTab::RemoveDebugger(const Debugger& debugger) {
    std::erase_if(debuggers_, [&](const auto& each) { return each.get() == &debugger; });
    imUI->Changed();
}

}  // namespace VSK::DebugOverlay
