#pragma once

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "corvane/pooling/object_pool.h"

class RecyclerListLoader;

/// Gives the data of the row at an index.
using RecyclerItemBuilder = std::function<std::any(int index)>;

/// A row of a RecyclerListLoader, which shows whichever index it is given next.
class RecyclerListItem : public Corvane::PoolObject {
public:
    static void Describe(Engine::Type<RecyclerListItem>& type);

    Engine::RectTransform& rect() const { return *object().rect(); }
    RecyclerListLoader* loader() const;
    const std::any& data() const { return data_; }
    /// Empty while it shows no row.
    std::optional<int> index() const { return index_; }

    virtual void _SetupData(int index, std::any data);

    void OnHostLateFrame() override { FitSize(); }

protected:
    /// Shows `data`.
    virtual void Setup() {}
    void OnCreated() override;

private:
    friend class RecyclerListLoader;

    void FitSize() const;

    Engine::Handle<Engine::Component> loader_;
    std::any data_;
    std::optional<int> index_;
};

template <class T>
class RecyclerListItemOf : public RecyclerListItem {
public:
    /// Null for a row without data; data of another type throws `std::bad_any_cast`.
    const T* data() const {
        const std::any& held = RecyclerListItem::data();
        return held.has_value() ? &std::any_cast<const T&>(held) : nullptr;
    }
};

/// A scrolling list of rows of one height, which keeps only as many row objects as its viewport shows, and one more.
class RecyclerListLoader final : public Engine::Component {
public:
    static void Describe(Engine::Type<RecyclerListLoader>& type);

    Engine::RectTransform* viewport = nullptr;
    /// The scrolled content, whose height the list sets.
    Engine::RectTransform* container = nullptr;
    RecyclerListItem* template_ = nullptr;
    /// The template is a file of its own, and so need not be hidden.
    bool notSceneTemplate = false;
    int bottomMargin = 0;
    int topMargin = 0;
    int itemHeight = 100;
    /// Call MarkDirty after changing either of these.
    int itemsCount = 1;
    RecyclerItemBuilder itemBuilder = [](int) { return std::any(); };

    /// The row objects in use, from the top down.
    std::span<RecyclerListItem* const> currentItems() const { return currentItems_; }
    /// The pool on the same object, which is added if there is none.
    Corvane::ObjectPool& pool();

    /// The next refresh gives every visible row its data again, and sets the container's height.
    void MarkDirty() { dirty_ = true; }
    void ForceUpdate();
    void ForceUpdateContainer() const;

    void OnHostCreate() override;
    /// Late, so that the rows follow a scroll in the frame in which it happens.
    void OnHostLateFrame() override { ForceUpdate(); }
    void OnEditorValidate() override;

private:
    int FirstVisibleIndex() const;
    void KeepRows(int count);
    void Show(RecyclerListItem& row, int index) const;

    std::vector<RecyclerListItem*> currentItems_;
    Corvane::ObjectPool* pool_ = nullptr;
    bool dirty_ = true;
};
