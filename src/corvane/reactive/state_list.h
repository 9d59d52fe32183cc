#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "corvane/reactive/state.h"

namespace Corvane::inline Reactive {

/// An observable list; every change notifies, even one that leaves the list as it was. A bad index throws before
/// anything changes, and so does going on with an enumeration after a change.
template <class T>
class StateList final : public State<std::vector<T>> {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const StateList& list, int index) : list_(&list), index_(index), version_(list.version_) {}

        const T& operator*() const { return (*list_)[index_]; }
        const T* operator->() const { return &**this; }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }
        Iterator operator++(int) { return std::exchange(*this, std::next(*this)); }
        Iterator& operator++() {
            if (version_ != list_->version_) throw std::logic_error("A list was changed while it was enumerated");
            ++index_;
            return *this;
        }

    private:
        const StateList* list_ = nullptr;
        int index_ = 0;
        unsigned version_ = 0;
    };

    using State<std::vector<T>>::State;

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, Count()}; }
    int Count() const { return static_cast<int>(this->value_.size()); }
    bool empty() const { return this->value_.empty(); }
    const T& operator[](int index) const { return this->value_.at(index); }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// -1 when no item is equal.
    int IndexOf(const T& item) const {
        const auto found = std::ranges::find(this->value_, item);
        return found == this->value_.end() ? -1 : static_cast<int>(found - this->value_.begin());
    }

    void Set(int index, T item) {
        std::swap(this->value_.at(index), item);
        Changed();
    }

    void Add(T item) { Insert(Count(), std::move(item)); }

    void AddRange(const std::ranges::range auto& items) {
        for (const auto& item : items) this->value_.push_back(item);
        Changed();
    }

    void Insert(int index, T item) {
        if (index < 0 || index > Count()) throw std::out_of_range("An item was inserted outside a list");
        this->value_.insert(this->value_.begin() + index, std::move(item));
        Changed();
    }

    void Remove(const T& item) {
        const int index = IndexOf(item);
        index < 0 ? Changed() : RemoveAt(index);
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }

    /// The `count` items from `index` on, with one notification.
    void RemoveRange(int index, int count) {
        if (index < 0 || count < 0 || count > Count() - index) {
            throw std::out_of_range("Items were removed outside a list");
        }
        const auto first = this->value_.begin() + index;
        // They last until the listeners have run, since they may still be showing them.
        [[maybe_unused]] const std::vector<T> removed(std::make_move_iterator(first),
                                                      std::make_move_iterator(first + count));
        this->value_.erase(first, first + count);
        Changed();
    }

    void Clear() { this->SetValue({}); }

    void Changed() override {
        ++version_;
        StateBase::Changed();
    }

private:
    unsigned version_ = 0;
};

}  // namespace Corvane::inline Reactive
