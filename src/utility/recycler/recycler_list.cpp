/*
 * Shows a long list through a few pooled rows. On each late frame ForceUpdate fits the number of
 * rows to the viewport, works out from the scroll position which index is at the top, and gives
 * the rows consecutive indices from there. A row asks the item builder for data only when its
 * index changed or the list is dirty. The rows keep their order, so a scroll by one row moves each
 * of them on to a new index.
 */
#include "utility/recycler/recycler_list.h"

#include <cmath>

using Engine::Vec2;

namespace {
constexpr Vec2 kTopLeft{0, 1};
}  // namespace

void RecyclerListItem::Describe(Engine::Type<RecyclerListItem>& type) {
    type.Base<PoolObject>();
    type.Mark(Engine::NeedsRect{});
}

RecyclerListLoader* RecyclerListItem::loader() const {
    // The cast holds because only KeepRows sets the handle, and it stores a RecyclerListLoader.
    return static_cast<RecyclerListLoader*>(loader_.get());
}

void RecyclerListItem::OnCreated() {
    rect().SetPivot(kTopLeft);
    rect().SetAnchors(kTopLeft, kTopLeft);
    rect().SetOffsets(Vec2(0), Vec2(0));
}

void RecyclerListItem::_SetupData(int index, std::any data) {
    // Index and data are stored first, as Setup reads them.
    index_ = index;
    data_ = std::move(data);
    if (const RecyclerListLoader* list = loader()) {
        // With a top margin of 10 and rows of 100, index 3 has its top at 310, and so an anchored
        // y of -310.
        const double top = list->topMargin + static_cast<double>(index) * list->itemHeight;
        rect().SetLocalPosition(Engine::Vec3(0));
        rect().SetAnchoredPosition(Vec2(0, -top));
    }
    FitSize();
    Setup();
}

// Runs at setup and again on each late frame, so that the row follows the container when its width
// changes.
void RecyclerListItem::FitSize() const {
    if (const RecyclerListLoader* list = loader())
        rect().SetSizeDelta(Vec2(list->container->size().x, list->itemHeight));
}

void RecyclerListLoader::Describe(Engine::Type<RecyclerListLoader>& type) {
    type.Base<Component>();
    type.Field("viewport", &RecyclerListLoader::viewport, Engine::Required{});
    type.Field("container", &RecyclerListLoader::container, Engine::Required{});
    type.Field("template", &RecyclerListLoader::template_, Engine::Required{});
    type.Field("notSceneTemplate", &RecyclerListLoader::notSceneTemplate);
    type.Field("bottomMargin", &RecyclerListLoader::bottomMargin);
    type.Field("topMargin", &RecyclerListLoader::topMargin);
    type.Field("itemHeight", &RecyclerListLoader::itemHeight);
    type.Field("itemsCount", &RecyclerListLoader::itemsCount);
}

void RecyclerListLoader::OnEditorValidate() {
    // Both the number of rows and the first index come from a division by the height.
    RequireAtLeast(itemHeight, 1, "itemHeight");
}

void RecyclerListLoader::OnHostCreate() {
    if (!notSceneTemplate && template_->object().inScene()) template_->object().SetActive(false);
}

Corvane::ObjectPool& RecyclerListLoader::pool() {
    if (!pool_) pool_ = &object().GetOrAddComponent<Corvane::ObjectPool>();
    return *pool_;
}

void RecyclerListLoader::ForceUpdate() {
    // A viewport 480 high with rows of 100 keeps 5 + 1 = 6 rows.
    KeepRows(Engine::SaturatingCast<int>(Engine::RoundHalfEven(viewport->size().y / static_cast<float>(itemHeight))) +
             1);
    int index = FirstVisibleIndex();
    for (RecyclerListItem* row : currentItems_) Show(*row, index++);
    // Cleared only after the loop, because Show reads the flag for each row.
    if (std::exchange(dirty_, false)) ForceUpdateContainer();
}

void RecyclerListLoader::ForceUpdateContainer() const {
    // Twenty rows of 100 with margins of 10 make 2020. The product is taken as a double, since two
    // large ints could overflow.
    const double height = topMargin + static_cast<double>(itemHeight) * itemsCount + bottomMargin;
    container->SetSize(Vec2(container->size().x, height));
}

/// Measured between the top edges, so that the pivots do not matter.
int RecyclerListLoader::FirstVisibleIndex() const {
    const float top = viewport->ToLocal(container->ToWorld(container->rect().max)).y;
    const double scrolled = top - viewport->rect().max.y;
    // Rounding in the transforms must not put a list that rests at its top one row before it.
    constexpr double kSlack = 0.01;
    // Scrolled by 250 with rows of 100, the first index is 2. Pulled 30 below its top, the list
    // starts at -1, and Show hides that row. The cap at itemsCount hides all rows once the content
    // has been scrolled past.
    return std::min(itemsCount, Engine::SaturatingCast<int>(std::floor((scrolled + kSlack) / itemHeight)));
}

void RecyclerListLoader::KeepRows(int count) {
    while (std::ssize(currentItems_) < count) {
        RecyclerListItem& row =
            pool().Spawn(*template_, container->position(), container->rotation(), &container->object());
        row.loader_ = this;
        // A row from the pool may still hold the index of its last use, and Show would then take
        // it for set up.
        row.index_.reset();
        currentItems_.push_back(&row);
    }
    // A negative count is taken as 0, so that front() is not called on an empty vector. As the
    // first row goes, those behind it move up an index and are set up again.
    while (std::ssize(currentItems_) > std::max(count, 0)) {
        currentItems_.front()->Pool();
        currentItems_.erase(currentItems_.begin());
    }
}

void RecyclerListLoader::Show(RecyclerListItem& row, int index) const {
    const bool exists = index >= 0 && index < itemsCount;
    row.SetActive(exists);
    if (!exists) {
        // The content may change while the row is hidden.
        row.index_.reset();
    } else if (dirty_ || row.index_ != index) {
        row._SetupData(index, itemBuilder(index));
    }
}
