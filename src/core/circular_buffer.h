/*
 * Elements sit in a ring of slots: start_ is the slot of the front element, end_ the slot the next
 * PushBack fills, and count_ the number held. Pushes and pops step start_ and end_ round the ring
 * with Next and Previous, and reads turn a position into a slot in Slot. When start_ equals end_
 * the ring is either empty or full, so only count_ tells the two apart.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace peaks {

// A double-ended queue of fixed capacity on one array made at construction. Adding at one end
// of a full buffer drops the element at the other end; the buffer never grows, and pushes, pops
// and reads by position allocate nothing. Positions count from the front.
template <class T>
class KivCircularBuffer {
public:
    explicit KivCircularBuffer(int max_count) {
        if (max_count <= 0) throw std::invalid_argument("Circular buffer cannot have negative or zero capacity.");
        // Every slot gets a default-made T, so T needs a default constructor; from here on the
        // array's size is the capacity.
        buffer_.resize(static_cast<size_t>(max_count));
    }

    int Count() const { return count_; }
    int MaxCount() const { return static_cast<int>(buffer_.size()); }
    bool Empty() const { return count_ == 0; }
    bool Full() const { return count_ == MaxCount(); }

    T& operator[](int index) { return buffer_[Slot(index)]; }
    const T& operator[](int index) const { return buffer_[Slot(index)]; }

    void PushBack(T item) {
        const bool was_full = Full();
        buffer_[static_cast<size_t>(end_)] = std::move(item);
        end_ = Next(end_);
        // With 3 slots full and start_ and end_ at 0, the item replaces the front in slot 0 and
        // both move to 1, now the front.
        if (was_full) {
            start_ = end_;
        } else {
            ++count_;
        }
    }

    void PushFront(T item) {
        const bool was_full = Full();
        start_ = Previous(start_);
        // In a full ring the slot before the front holds the back element: with start_ at 0 of 3
        // that is slot 2, and end_ moves there to drop it.
        if (was_full) end_ = start_;
        buffer_[static_cast<size_t>(start_)] = std::move(item);
        if (!was_full) ++count_;
    }

    T PopBack() {
        ThrowIfEmpty();
        end_ = Previous(end_);
        T item = std::move(buffer_[static_cast<size_t>(end_)]);
        // A fresh T replaces the moved-from one, so the slot holds on to nothing of the popped
        // element.
        buffer_[static_cast<size_t>(end_)] = T{};
        --count_;
        return item;
    }

    T PopFront() {
        ThrowIfEmpty();
        T item = std::move(buffer_[static_cast<size_t>(start_)]);
        buffer_[static_cast<size_t>(start_)] = T{};
        start_ = Next(start_);
        --count_;
        return item;
    }

    // The slots keep their old contents until overwritten; nothing reads them again.
    void Clear() { count_ = start_ = end_ = 0; }

    // Front to back, reading the count again at every step.
    class Walk {
    public:
        class iterator {
        public:
            iterator(const KivCircularBuffer* owner, int at) : owner_(owner), at_(at) {}
            const T& operator*() const { return (*owner_)[at_]; }
            iterator& operator++() {
                ++at_;
                return *this;
            }
            // Compares only whether each side is finished, which is what the test against end()
            // needs; positions play no part.
            bool operator==(const iterator& other) const { return Done() == other.Done(); }

        private:
            bool Done() const { return !owner_ || at_ >= owner_->Count(); }
            const KivCircularBuffer* owner_;
            int at_;
        };
        explicit Walk(const KivCircularBuffer* owner) : owner_(owner) {}
        iterator begin() const { return iterator(owner_, 0); }
        iterator end() const { return iterator(nullptr, 0); }

    private:
        const KivCircularBuffer* owner_;
    };
    Walk GetAll() const { return Walk(this); }

private:
    size_t Slot(int index) const {
        if (count_ == 0) throw std::out_of_range("Cannot access index " + std::to_string(index) + ". Buffer is empty");
        if (index < 0 || index >= count_) {
            throw std::out_of_range("Cannot access index " + std::to_string(index) + ". Buffer size is " +
                                    std::to_string(count_));
        }
        // Wraps past the array's end: with 5 slots and start_ 3, index 1 gives slot 4 and index 2
        // gives 3 + 2 - 5 = 0.
        int at = index >= MaxCount() - start_ ? start_ + index - MaxCount() : start_ + index;
        return static_cast<size_t>(at);
    }
    void ThrowIfEmpty() const {
        if (count_ == 0) throw std::logic_error("Cannot take elements from an empty buffer.");
    }
    int Next(int index) const { return index + 1 == MaxCount() ? 0 : index + 1; }
    int Previous(int index) const { return index == 0 ? MaxCount() - 1 : index - 1; }

    std::vector<T> buffer_;
    int start_ = 0;
    int end_ = 0;
    int count_ = 0;
};

} // namespace peaks
