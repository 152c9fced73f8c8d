#pragma once
// SlotList: the four slots of a board row, in slot order. The row owns them through shared
// pointers, so a view that holds a slot keeps exactly that slot object: when planting, a swap or a
// drop puts a new slot in a row's place (BoardItem::ReplaceSlot), the old object is left as it was
// and nobody holding it silently starts showing another tree.
//
// It reads like a list of slots: `for (BoardItemSlot& slot : row.Slots())`, `row.Slots()[2]`,
// `row.Slots().size()`. Shared(i) hands out the shared pointer a view keeps.

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "board/BoardItemSlot.h"

class SlotList {
public:
    using Storage = std::vector<std::shared_ptr<BoardItemSlot>>;

    template <class Slot, class Inner>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = BoardItemSlot;
        using difference_type = std::ptrdiff_t;
        using pointer = Slot*;
        using reference = Slot&;

        Iterator() = default;
        explicit Iterator(Inner at) : at_(at) {}
        Slot& operator*() const { return **at_; }
        Slot* operator->() const { return at_->get(); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        Inner at_{};
    };
    using iterator = Iterator<BoardItemSlot, Storage::const_iterator>;
    using const_iterator = Iterator<const BoardItemSlot, Storage::const_iterator>;

    size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    BoardItemSlot& operator[](size_t position) { return *slots_[position]; }
    const BoardItemSlot& operator[](size_t position) const { return *slots_[position]; }
    iterator begin() { return iterator(slots_.cbegin()); }
    iterator end() { return iterator(slots_.cend()); }
    const_iterator begin() const { return const_iterator(slots_.cbegin()); }
    const_iterator end() const { return const_iterator(slots_.cend()); }

    // The slot object at a position, as the pointer a view keeps; empty past the end.
    std::shared_ptr<BoardItemSlot> Shared(size_t position) const {
        return position < slots_.size() ? slots_[position] : nullptr;
    }
    // The position of that very slot object, or -1 when it is not in this list.
    int PositionOf(const BoardItemSlot& slot) const {
        for (size_t position = 0; position < slots_.size(); ++position) {
            if (slots_[position].get() == &slot) return static_cast<int>(position);
        }
        return -1;
    }

    void Add(std::shared_ptr<BoardItemSlot> slot) { slots_.push_back(std::move(slot)); }
    void Reserve(size_t count) { slots_.reserve(count); }
    // Puts `slot` at the position and hands back the object that stood there.
    std::shared_ptr<BoardItemSlot> Replace(size_t position, std::shared_ptr<BoardItemSlot> slot) {
        slots_[position].swap(slot);
        return slot;
    }

private:
    Storage slots_;
};
