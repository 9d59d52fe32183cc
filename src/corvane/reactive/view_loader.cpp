/*
 * Finds a view for a view model by its exact class, opens it, and takes it back at the close. Open
 * is the entry that refuses null, so the DoOpen methods dereference the view model unchecked.
 * Template loaders copy a view, the static one switches fixed views on and off, and the wrapping
 * and group loaders pass the work to others. The loader given to OpenView is the one that
 * View::CloseView returns to, so wrappers leave the inner loader attached.
 */
#include "corvane/reactive/view_loader.h"

#include <algorithm>

#include "corvane/scope/nesting.h"
#include "engine/scene/scene.h"
#include "platform/log.h"

namespace Corvane::inline Reactive {

namespace {

void AddOnce(std::vector<View*>& views, View* view) {
    if (view && std::ranges::find(views, view) == views.end()) views.push_back(view);
}

}  // namespace

void ViewLoader::Describe(Engine::Type<ViewLoader>& type) {
    type.Base<Component>();
}

View* ViewLoader::Open(const std::shared_ptr<Viewable>& viewable) {
    View* view = viewable ? DoOpen(viewable) : nullptr;
    if (!view) Platform::Log::Error("No view found for {0}", viewable ? viewable->ToString() : "");
    return view;
}

void TemplateContainer::Describe(Engine::Type<TemplateContainer>& type) {
    type.Base<Component>();
    type.Field("_fetch", &TemplateContainer::_fetch);
    type.Field("templates", &TemplateContainer::templates);
    type.Field("containers", &TemplateContainer::containers);
}

void TemplateContainer::LoadEntries() {
    entries_.clear();
    for (View* each : templates) entries_[&each->viewableType()] = each;
    for (TemplateContainer* nested : containers) {
        // Each nested container is filled first and then copied over this one's entries, so the
        // last writer wins: templates A and B and a nested C for one class leave C. The recursion
        // ends only if the containers form no loop.
        nested->LoadEntries();
        for (const auto& [type, each] : nested->entries_) entries_[type] = each;
    }
}

View* TemplateContainer::GetTemplate(const Viewable& viewable) const {
    // The keys are descriptions, but the view model gives only its `typeid`, hence a search
    // instead of a lookup. A subclass of a listed class finds nothing.
    const auto found = std::ranges::find_if(entries_, [&](auto& entry) { return entry.first->id == typeid(viewable); });
    return found == entries_.end() ? nullptr : found->second;
}

void TemplateContainer::HideTemplates() const {
    for (const auto& [type, each] : entries_) {
        if (each->object().inScene()) each->object().SetActive(false);
    }
}

void TemplateContainer::OnEditorValidate() {
    RefuseCycle(*this, &TemplateContainer::containers);
    // Works as a button: the flag is cleared as it is read, so one tick fetches once.
    if (!std::exchange(_fetch, false)) return;
    for (const Engine::SceneObject& child : object().children()) AddOnce(templates, child.GetComponent<View>());
}

void TemplateViewLoader::Describe(Engine::Type<TemplateViewLoader>& type) {
    type.Base<ViewLoader>();
    type.Field("container", &TemplateViewLoader::container, Engine::Required{});
}

void TemplateViewLoader::OnEditorReset() {
    container = object().GetComponent<TemplateContainer>();
}

void TemplateViewLoader::SetupTemplates() {
    // An open may come before OnHostCreate, so both paths lead here and the first one does the
    // work. This loader does not pick up templates added later.
    if (std::exchange(started_, true)) return;
    container->LoadEntries();
    container->HideTemplates();
}

View* TemplateViewLoader::GetTemplate(const Viewable& viewable) {
    SetupTemplates();
    return container->GetTemplate(viewable);
}

View& TemplateViewLoader::Copy(const View& viewTemplate) {
    return Engine::Instantiate(viewTemplate, &object());
}

View* TemplateViewLoader::Show(View& view, const std::shared_ptr<Viewable>& viewable) {
    view.object().SetActive(true);
    // Called here without waiting for the host; the view's own flags make the host's later calls
    // do nothing. Spawning a closed view draws nothing, and OpenView then marks it dirty for the
    // next render point.
    view.HandleCreate();
    view.HandleSpawned();
    view.OpenView(viewable, this);
    return &view;
}

View* InstantiateViewLoader::DoOpen(const std::shared_ptr<Viewable>& viewable) {
    const View* viewTemplate = GetTemplate(*viewable);
    return viewTemplate ? Show(Copy(*viewTemplate), viewable) : nullptr;
}

void InstantiateViewLoader::DoClose(View& view) {
    // Closes at once, whenever the host destroys the object; the HandleClose in OnHostDestroy then
    // finds no view model and skips the rest.
    view.HandleClose();
    view.object().Destroy();
}

View* PoolViewLoader::DoOpen(const std::shared_ptr<Viewable>& viewable) {
    const View* viewTemplate = GetTemplate(*viewable);
    if (!viewTemplate) return nullptr;

    View* view = nullptr;
    // Takes from the front until a handle still leads to a view. With a dead handle, A and B
    // waiting, the first is dropped, A is taken, and B stays.
    for (auto& free = pools_[viewTemplate]; !view && !free.empty(); free.pop_front()) view = free.front().get();
    if (!view) {
        view = &Copy(*viewTemplate);
        // Remembers which template the copy came from, since DoClose needs it to find the right
        // pool.
        instances_[view] = viewTemplate;
    }
    return Show(*view, viewable);
}

void PoolViewLoader::DoClose(View& view) {
    const auto instance = instances_.find(&view);
    if (instance == instances_.end()) throw std::invalid_argument(view.ToString() + " is not from this pool");
    view.HandleClose();
    auto& free = pools_[instance->second];
    // A view closed twice must not wait twice, or two opens would be given the same view.
    if (std::ranges::find(free, &view, &Engine::Handle<View>::get) == free.end()) free.emplace_back(view);
    view.object().SetActive(false);
}

void StaticViewLoader::Describe(Engine::Type<StaticViewLoader>& type) {
    type.Base<ViewLoader>();
    type.Field("_fetch", &StaticViewLoader::_fetch);
    type.Field("views", &StaticViewLoader::views);
}

void StaticViewLoader::OnEditorValidate() {
    if (!std::exchange(_fetch, false)) return;
    for (View* view : object().GetComponentsInChildren<View>(Engine::Inactive::Include)) {
        // A view on the loader's own object is left out, because hiding it would switch off the
        // loader too.
        if (&view->object() != &object()) AddOnce(views, view);
    }
}

void StaticViewLoader::Setup() {
    // Must not run again after an open, as it would hide the view just shown.
    if (std::exchange(hasSetup_, true)) return;
    for (View* view : views) view->object().SetActive(false);
}

View* StaticViewLoader::ViewFor(const Viewable& viewable) const {
    const auto found = std::ranges::find_if(views, [&](const View* view) { return view->CanOpen(viewable); });
    return found == views.end() ? nullptr : *found;
}

View* StaticViewLoader::DoOpen(const std::shared_ptr<Viewable>& viewable) {
    Setup();
    View* view = ViewFor(*viewable);
    if (!view) {
        Platform::Log::Warning("No view found for {}", viewable->ToString());
        return nullptr;
    }
    // Opened before it is spawned, so that HandleSpawned finds the view dirty and renders it
    // within this call. HandleClose reset `spawned_`, so a later open renders at once as well.
    view->OpenView(viewable, this);
    view->object().SetActive(true);
    view->HandleCreate();
    view->HandleSpawned();
    return view;
}

void StaticViewLoader::DoClose(View& view) {
    view.HandleClose();
    view.object().SetActive(false);
}

void WrappingViewLoader::Describe(Engine::Type<WrappingViewLoader>& type) {
    type.Base<ViewLoader>();
    type.Field("viewLoader", &WrappingViewLoader::viewLoader, Engine::Required{});
}

void WrappingViewLoader::OnEditorReset() {
    for (Component& component : object().components()) {
        // Stops at itself while later finds replace earlier ones, which leaves the nearest loader
        // before it: among A, B, this and C, that is B.
        if (&component == this) return;
        if (auto* loader = dynamic_cast<ViewLoader*>(&component)) viewLoader = loader;
    }
}

void WrappingViewLoader::OnEditorValidate() {
    if (viewLoader == this) throw std::invalid_argument("'viewLoader' is the loader itself");
}

View* SingleViewLoader::DoOpen(const std::shared_ptr<Viewable>& viewable) {
    if (view_ && view_->isOpen() && view_->CanOpen(*viewable)) {
        // OpenView would ignore the view model already shown, so that case only asks for a new
        // render. Another one is opened with the wrapped loader attached, which is the one that
        // can close the view.
        view_->openViewable() == viewable ? view_->MarkDirty() : view_->OpenView(viewable, viewLoader);
    } else {
        CloseView();
        view_ = viewLoader->Open(viewable);
    }
    return view_.get();
}

void SingleViewLoader::CloseView() {
    // Emptied before the close, so that anything called during it no longer finds the view here.
    const auto view = std::exchange(view_, {});
    if (view && view->isOpen()) DoClose(*view);
}

void ParentViewLoader::Describe(Engine::Type<ParentViewLoader>& type) {
    type.Base<WrappingViewLoader>();
    type.Field("parent", &ParentViewLoader::parent);
    type.Field("fitRect", &ParentViewLoader::fitRect);
}

void ParentViewLoader::OnEditorReset() {
    WrappingViewLoader::OnEditorReset();
    parent = &transform();
}

View* ParentViewLoader::DoOpen(const std::shared_ptr<Viewable>& viewable) {
    View* view = viewLoader->Open(viewable);
    if (!view) return nullptr;
    view->object().SetParent(&parent->object());
    if (Engine::RectTransform* rect = view->object().rect(); rect && fitRect) {
        // Comes after SetParent, so that the view is fitted to its new parent.
        rect->SetLocalPosition(Engine::Vec3(0));
        rect->FillParent();
    }
    return view;
}

void GroupViewLoader::Describe(Engine::Type<GroupViewLoader>& type) {
    type.Base<ViewLoader>();
    type.Field("viewLoaders", &GroupViewLoader::viewLoaders);
}

ViewLoader* GroupViewLoader::LoaderFor(const Viewable& viewable) const {
    // The order of the list decides when several loaders could open the same class.
    const auto found = std::ranges::find_if(viewLoaders, [&](ViewLoader* each) { return each->DoCanOpen(viewable); });
    return found == viewLoaders.end() ? nullptr : *found;
}

View* GroupViewLoader::DoOpen(const std::shared_ptr<Viewable>& viewable) {
    ViewLoader* loader = LoaderFor(*viewable);
    return loader ? loader->Open(viewable) : nullptr;
}

}  // namespace Corvane::inline Reactive
