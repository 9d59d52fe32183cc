#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "corvane/reactive/view.h"

namespace Corvane::inline Reactive {

/// Finds or makes a view for a view model, and closes it again.
class ViewLoader : public Engine::Component {
public:
    static void Describe(Engine::Type<ViewLoader>& type);

    /// Logs an error and answers null when there is no view for it.
    View* Open(const std::shared_ptr<Viewable>& viewable);
    void Close(View& view) { DoClose(view); }
    bool CanOpen(const Viewable& viewable) { return DoCanOpen(viewable); }

    virtual bool DoCanOpen(const Viewable& viewable) = 0;
    virtual View* DoOpen(const std::shared_ptr<Viewable>& viewable) = 0;
    virtual void DoClose(View& view) = 0;
};

/// A table from view-model class to view template. Later templates win over earlier ones, and nested containers over
/// both.
class TemplateContainer final : public Engine::Component {
public:
    static void Describe(Engine::Type<TemplateContainer>& type);

    bool _fetch = false;  ///< Adds the views among this object's children to `templates`.
    std::vector<View*> templates;
    std::vector<TemplateContainer*> containers;

    void LoadEntries();
    View* GetTemplate(const Viewable& viewable) const;
    /// Switches off the templates that stand in the scene.
    void HideTemplates() const;

    void OnEditorValidate() override;

private:
    std::unordered_map<const Engine::TypeInfo*, View*> entries_;
};

/// The base of the loaders that copy templates. `container` defaults to the one on the same object.
class TemplateViewLoader : public ViewLoader {
public:
    static void Describe(Engine::Type<TemplateViewLoader>& type);

    TemplateContainer* container = nullptr;

    bool DoCanOpen(const Viewable& viewable) override { return GetTemplate(viewable) != nullptr; }

    void OnHostCreate() override { SetupTemplates(); }
    void OnEditorReset() override;

protected:
    View* GetTemplate(const Viewable& viewable);
    View& Copy(const View& viewTemplate);
    View* Show(View& view, const std::shared_ptr<Viewable>& viewable);

private:
    void SetupTemplates();

    bool started_ = false;
};

/// Makes a new copy at each open, and destroys it at the close.
class InstantiateViewLoader final : public TemplateViewLoader {
public:
    View* DoOpen(const std::shared_ptr<Viewable>& viewable) override;
    void DoClose(View& view) override;
};

/// Keeps closed views, and hands out the one closed longest ago.
class PoolViewLoader final : public TemplateViewLoader {
public:
    View* DoOpen(const std::shared_ptr<Viewable>& viewable) override;
    /// Throws for a view that this loader did not make.
    void DoClose(View& view) override;

private:
    std::unordered_map<const View*, std::deque<Engine::Handle<View>>> pools_;
    std::unordered_map<const View*, const View*> instances_;
};

/// Shows and hides fixed views placed below it.
class StaticViewLoader final : public ViewLoader {
public:
    static void Describe(Engine::Type<StaticViewLoader>& type);

    bool _fetch = false;  ///< Adds every view below this object to `views`.
    std::vector<View*> views;

    bool DoCanOpen(const Viewable& viewable) override { return ViewFor(viewable) != nullptr; }
    View* DoOpen(const std::shared_ptr<Viewable>& viewable) override;
    void DoClose(View& view) override;

    void OnHostCreate() override { Setup(); }
    void OnEditorValidate() override;

private:
    void Setup();
    View* ViewFor(const Viewable& viewable) const;

    bool hasSetup_ = false;
};

/// The base of the loaders that wrap another. `viewLoader` defaults to the loader before it on the same object.
class WrappingViewLoader : public ViewLoader {
public:
    static void Describe(Engine::Type<WrappingViewLoader>& type);

    ViewLoader* viewLoader = nullptr;

    bool DoCanOpen(const Viewable& viewable) override { return viewLoader->DoCanOpen(viewable); }
    void DoClose(View& view) override { viewLoader->DoClose(view); }

    void OnEditorReset() override;
    void OnEditorValidate() override;
};

/// Keeps one view, and reuses it for view models of the same class.
class SingleViewLoader final : public WrappingViewLoader {
public:
    View* view() const { return view_.get(); }
    View* DoOpen(const std::shared_ptr<Viewable>& viewable) override;
    void CloseView();

private:
    Engine::Handle<View> view_;
};

/// Moves the views it opens under `parent`.
class ParentViewLoader final : public WrappingViewLoader {
public:
    static void Describe(Engine::Type<ParentViewLoader>& type);

    Engine::Transform* parent = nullptr;
    bool fitRect = false;

    View* DoOpen(const std::shared_ptr<Viewable>& viewable) override;
    void OnEditorReset() override;
};

/// Opens with the first of several loaders that can.
class GroupViewLoader final : public ViewLoader {
public:
    static void Describe(Engine::Type<GroupViewLoader>& type);

    std::vector<ViewLoader*> viewLoaders;

    bool DoCanOpen(const Viewable& viewable) override { return LoaderFor(viewable) != nullptr; }
    View* DoOpen(const std::shared_ptr<Viewable>& viewable) override;
    void DoClose(View& view) override { view.CloseView(); }

private:
    ViewLoader* LoaderFor(const Viewable& viewable) const;
};

}  // namespace Corvane::inline Reactive
