/*
 * Decides which gnomes are out and limits how many may appear. Setup and each step of the roadmap
 * rebuild the unlocked gnomes and pick a new visible set; a collected gift removes one gnome and
 * tries the next in a shuffled order. Each appearance adds to `createdGnomes`, which is saved and
 * stops new ones at the cap until OnTick resets it. The viewable turns the visible set into one
 * viewable per gnome.
 */
#include "game/gnome/gnome_manager.h"

#include "game/main/game.h"
#include "game/numbers/level.h"
#include "game/roadmap/roadmap.h"
#include "game/world/world.h"
#include "utility/extensions.h"

namespace VSK {

namespace {
constexpr TimeSpan kCapPeriod = std::chrono::hours(3);
}

void GnomeManagerConfig::Describe(Type<GnomeManagerConfig>& type) {
    type.Base<EntityConfig>();
    type.Field("maxVisibleGnomes", &GnomeManagerConfig::maxVisibleGnomes);
    type.Field("gnomeMoveTime", &GnomeManagerConfig::gnomeMoveTime);
    type.Field("maxGnomes", &GnomeManagerConfig::maxGnomes, Required{});
    type.Field("gnomes", &GnomeManagerConfig::gnomes);
}

void GnomeManagerConfig::OnEditorValidate() {
    RequireAtLeast(maxVisibleGnomes, 0, "maxVisibleGnomes");
    RequireAtLeast(gnomeMoveTime, 1, "gnomeMoveTime");
    RequireNotNegativeAtAnyLevel(*maxGnomes, "maxGnomes", "a count");
}

void GnomeManager::Describe(Type<GnomeManager>& type) {
    type.Base<Entity>();
    type.Field("createdGnomes", &GnomeManager::createdGnomes, JsonDataAttribute{});
    type.Field("resetAt", &GnomeManager::resetAt, JsonDataAttribute{});
}

void GnomeManager::Setup() {
    const auto renew = [this] {
        BuildGnomes();
        PickGnomes();
    };
    context().Keep(world().roadmap->progress.onChanged.Subscribe(renew));
    renew();
}

void GnomeManager::Load(const JsonData& /*data*/) {
    createdGnomes = repairs().Clamp("createdGnomes", createdGnomes);
}

// Disposes of the former gnomes together with their context. `visibleGnomes` still lists them
// afterwards, so PickGnomes has to follow.
void GnomeManager::BuildGnomes() {
    if (gnomesContext_) gnomesContext_->Dispose();
    gnomesContext_ = context().AppendToContext();
    gnomes.Clear();
    for (const GnomeConfig* kind : config().gnomes) {
        if (kind->unlockAt > world().roadmap->progress) continue;
        const auto gnome = CreateThing<Gnome>(*kind, gnomesContext_.get());
        gnome->gnomeManager = this;
        gnomes.Add(gnome);
    }
    counter_ = 0;
    shuffled_ = Extensions::Shuffle(gnomes.value());
}

void GnomeManager::PickGnomes() {
    Extensions::ShuffleInPlace(shuffled_);
    counter_ = 0;
    visibleGnomes.Clear();
    // Never asks for more than there are, so each call takes a different gnome from the fresh
    // shuffle.
    for (int i = 0; i < std::min(gnomes.Count(), config().maxVisibleGnomes); ++i) AddVisibleGnome();
}

// With a cap of 5 the fifth gnome still appears and the sixth does not. The cap is read at the
// current progress, so a step of the roadmap may lift it.
bool GnomeManager::IsCapReached() const {
    return config().maxGnomes->GetAt(world().roadmap->progress) <= createdGnomes;
}

void GnomeManager::AddVisibleGnome() {
    if (IsCapReached() || shuffled_.empty()) return;
    // The turn passes on even if nobody is added. Of five gnomes, the first three take 0 to 2, the
    // next two 3 and 4, and then 5 % 5 starts again at 0.
    const std::shared_ptr<Gnome>& next = shuffled_[counter_++ % shuffled_.size()];
    if (visibleGnomes.Contains(next)) return;
    visibleGnomes.Add(next);
    ++createdGnomes;
}

void GnomeManager::RemoveGnome(Gnome& gnome) {
    // Removed before the next is tried, so a gnome who is the only one unlocked can come straight
    // back.
    visibleGnomes.Remove(Share(gnome));
    AddVisibleGnome();
}

void GnomeManager::OnTick() {
    if (!IsCapReached()) return;
    const std::int64_t now = world().game().GetNowTicks();
    // The period runs from the last reset, not from when the cap was reached: after a reset at
    // 10:00, a cap reached at 11:00 holds until 13:00, while one reached at 15:00 is lifted at the
    // next tick.
    if (resetAt >= now) return;
    createdGnomes = 0;
    resetAt = now + kCapPeriod.count();
}

std::shared_ptr<Viewable> GnomeManager::GetViewable() {
    return std::make_shared<GnomeManagerViewable>(*this);
}

void GnomeManagerViewable::Describe(Type<GnomeManagerViewable>& type) {
    type.Base<Viewable>();
    type.Field("gnomes", &GnomeManagerViewable::gnomes);
}

GnomeManagerViewable::GnomeManagerViewable(GnomeManager& shown) : gnomeManager(shown) {
    gnomes.Create(
        [this] {
            std::vector<std::shared_ptr<GnomeViewable>> viewables;
            for (const auto& gnome : gnomeManager.visibleGnomes) viewables.push_back(gnome->CreateViewable());
            return viewables;
        },
        shown.visibleGnomes);
}

}  // namespace VSK
