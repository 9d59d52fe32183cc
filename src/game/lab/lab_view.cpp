/*
 * Refreshes the lab's countdown on each frame while the view is open, turning ticks left into
 * time, and shows the timer only during a fusion or a cooldown.
 */
#include "game/lab/lab_view.h"

#include "game/main/game.h"
#include "game/world/world.h"

namespace VSK {

void LabView::Describe(Type<LabView>& type) {
    type.Base<BuildeeViewOf<LabViewable>>();
    type.Field("hasTimer", &LabView::hasTimer);
    type.Field("timer", &LabView::timer);
}

void LabView::OnHostFrame() {
    BuildeeView::OnHostFrame();
    if (!isOpen()) return;
    const Lab& lab = viewable().lab();
    leftTime_.Show(timer, lab.world().game().TickToTime(lab.leftTime));
    hasTimer.SetActive(lab.state == LabState::Infusing || lab.state == LabState::Cooldown);
}

}  // namespace VSK
