/*
 * Gathers the registration of the overlay's service, components, tabs and debuggers in a single
 * call.
 */
#include "overlay/types.h"

#include "overlay/agent/agent_debugger.h"
#include "overlay/console/console_tab.h"
#include "overlay/debuggers/debugger_tab.h"
#include "overlay/debuggers/game_debuggers.h"
#include "overlay/overlay_button.h"
#include "overlay/overlay_service.h"
#include "overlay/settings/settings_tab.h"
#include "overlay/snapshot/tree_screen_taker.h"

namespace VSK::DebugOverlay {

// A debugger put in the middle of the last list shifts the ids of those after it, while one added
// at its end leaves the earlier ids alone.
void RegisterTypes() {
    Register<DebugOverlayService, DebugOverlayManager, DebugOverlayTabItem, DebugOverlayButton>();
    Register<ConsoleTab, ConsoleLogListItem, DebuggerTab, SettingsTab, TreeScreenTaker>();
    // The debuggers get their ids in this order.
    Register<HoneyDebugger, AgentDebugger, DailyMissionsDebugger, GameDebugger, RatingUsPageDebugger, WorldDebugger,
             MainDebugger>();
}

}  // namespace VSK::DebugOverlay
