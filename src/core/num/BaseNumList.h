#pragma once
// The unit list of an IdleNum: a vector of BaseNum with the common sizes held inside the
// object (no heap up to InlineCapacity units) and a record of whether the list is known
// to be in normal form, so arithmetic need not re-check its operands.
//
// It offers the std::vector interface that callers use (and converts to and compares with
// std::vector<BaseNum>). Anything that hands out a writable unit (non-const element
// access and iterators, emplace, insert, erase) makes the form unknown again: the list is
// then checked when it is next used, and for good when it is next copied or assigned.
// References and iterators are invalidated as a vector's are; in addition, moving or
// swapping a list of inline units does not carry references along.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/num/BaseNum.h"

namespace NQ::Core::Num {

class BaseNumList {
public:
    using value_type = BaseNum;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = BaseNum&;
    using const_reference = const BaseNum&;
    using pointer = BaseNum*;
    using const_pointer = const BaseNum*;
    using iterator = BaseNum*;
    using const_iterator = const BaseNum*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    // Units held without a heap block.
    static constexpr size_type InlineCapacity = 40;
    // The highest power a unit of a normal list may have.
    static constexpr int MaxType = 10000;

    // What is known of the list: in normal form, not in normal form, or not known.
    enum class Form : std::uint8_t { Normal, NotNormal, Unknown };

    BaseNumList() noexcept : data_(Inline()) {}
    BaseNumList(std::initializer_list<BaseNum> units) : BaseNumList() { Assign(units.begin(), units.size()); }
    explicit BaseNumList(const std::vector<BaseNum>& units) : BaseNumList() { Assign(units.data(), units.size()); }
    template <std::input_iterator It>
    BaseNumList(It first, It last) : BaseNumList() {
        assign(first, last);
    }
    explicit BaseNumList(size_type count, const BaseNum& unit = BaseNum()) : BaseNumList() { assign(count, unit); }
    BaseNumList(const BaseNumList& other) : BaseNumList() { CopyFrom(other); }
    BaseNumList(BaseNumList&& other) noexcept : BaseNumList() { MoveFrom(other); }
    ~BaseNumList() { Release(); }

    BaseNumList& operator=(const BaseNumList& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    BaseNumList& operator=(BaseNumList&& other) noexcept {
        if (this != &other) {
            Release();
            data_ = Inline();
            capacity_ = InlineCapacity;
            size_ = 0;
            MoveFrom(other);
        }
        return *this;
    }
    BaseNumList& operator=(const std::vector<BaseNum>& units) {
        Assign(units.data(), units.size());
        return *this;
    }
    BaseNumList& operator=(std::initializer_list<BaseNum> units) {
        Assign(units.begin(), units.size());
        return *this;
    }

    operator std::vector<BaseNum>() const { return ToVector(); }
    std::vector<BaseNum> ToVector() const { return std::vector<BaseNum>(begin(), end()); }

    // Reading.
    size_type size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    size_type capacity() const noexcept { return capacity_; }
    static constexpr size_type max_size() noexcept { return 0x7fffffff; }
    const BaseNum* data() const noexcept { return data_; }
    const_iterator begin() const noexcept { return data_; }
    const_iterator end() const noexcept { return data_ + size_; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
    const_reverse_iterator crbegin() const noexcept { return rbegin(); }
    const_reverse_iterator crend() const noexcept { return rend(); }
    const BaseNum& operator[](size_type i) const noexcept { return data_[i]; }
    const BaseNum& at(size_type i) const {
        if (i >= size_) throw std::out_of_range("BaseNumList::at");
        return data_[i];
    }
    const BaseNum& front() const noexcept { return data_[0]; }
    const BaseNum& back() const noexcept { return data_[size_ - 1]; }

    // Writable access: the form becomes unknown.
    BaseNum* data() noexcept { return Touched(data_); }
    iterator begin() noexcept { return Touched(data_); }
    iterator end() noexcept { return Touched(data_ + size_); }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    BaseNum& operator[](size_type i) noexcept { return *Touched(data_ + i); }
    BaseNum& at(size_type i) {
        if (i >= size_) throw std::out_of_range("BaseNumList::at");
        return *Touched(data_ + i);
    }
    BaseNum& front() noexcept { return *Touched(data_); }
    BaseNum& back() noexcept { return *Touched(data_ + size_ - 1); }

    // Changing.
    void reserve(size_type n) {
        if (n > capacity_) Grow(n);
    }
    void shrink_to_fit() {}
    void clear() noexcept {
        size_ = 0;
        form_ = Form::Normal;
    }
    void push_back(const BaseNum& unit) {
        const BaseNum u = unit;  // may be a unit of this list, which growing moves
        if (size_ == capacity_) [[unlikely]]
            Grow(size_ + 1);
        if (form_ == Form::Normal && !Extends(u)) form_ = Form::NotNormal;
        data_[size_++] = u;
    }
    template <class... Args>
    BaseNum& emplace_back(Args&&... args) {
        push_back(BaseNum(std::forward<Args>(args)...));
        return back();  // writable: the form becomes unknown
    }
    void pop_back() noexcept {
        --size_;
        if (form_ != Form::Normal) form_ = Form::Unknown;  // a prefix of a normal list is normal
    }
    iterator insert(const_iterator pos, const BaseNum& unit) { return insert(pos, size_type{1}, unit); }
    iterator insert(const_iterator pos, size_type count, const BaseNum& unit);
    template <std::input_iterator It>
    iterator insert(const_iterator pos, It first, It last) {
        // Through a copy of the tail: the new units may come from this very list.
        const auto at = pos - data_;
        const BaseNumList tail(data_ + at, data_ + size_);
        BaseNumList added;
        for (; first != last; ++first) added.push_back(*first);
        size_ = static_cast<std::uint32_t>(at);
        for (const BaseNum& u : added) push_back(u);
        for (const BaseNum& u : tail) push_back(u);
        form_ = Form::Unknown;
        return data_ + at;
    }
    iterator insert(const_iterator pos, std::initializer_list<BaseNum> units) {
        return insert(pos, units.begin(), units.end());
    }
    template <class... Args>
    iterator emplace(const_iterator pos, Args&&... args) {
        return insert(pos, BaseNum(std::forward<Args>(args)...));
    }
    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
    iterator erase(const_iterator first, const_iterator last);
    void resize(size_type n, const BaseNum& unit = BaseNum());
    void assign(size_type count, const BaseNum& unit);
    template <std::input_iterator It>
    void assign(It first, It last) {
        if constexpr (std::contiguous_iterator<It>) {
            Assign(std::to_address(first), static_cast<size_type>(last - first));
        } else {
            BaseNumList units;  // the units may come from this very list
            for (; first != last; ++first) units.push_back(*first);
            *this = std::move(units);
        }
    }
    void assign(std::initializer_list<BaseNum> units) { Assign(units.begin(), units.size()); }
    void swap(BaseNumList& other) noexcept;
    friend void swap(BaseNumList& a, BaseNumList& b) noexcept { a.swap(b); }

    friend bool operator==(const BaseNumList& a, const BaseNumList& b) noexcept { return Equal(a, b.data_, b.size_); }
    friend bool operator==(const BaseNumList& a, const std::vector<BaseNum>& b) noexcept {
        return Equal(a, b.data(), b.size());
    }

    template <class Pred>
    friend size_type erase_if(BaseNumList& list, Pred pred) {
        size_type kept = 0;
        for (size_type i = 0; i < list.size_; ++i)
            if (!pred(static_cast<const BaseNum&>(list.data_[i]))) list.data_[kept++] = list.data_[i];
        const size_type removed = list.size_ - kept;
        list.size_ = static_cast<std::uint32_t>(kept);
        if (removed != 0 && list.form_ != Form::Normal) list.form_ = Form::Unknown;
        return removed;
    }
    friend size_type erase(BaseNumList& list, const BaseNum& unit) {
        return erase_if(list, [&unit](const BaseNum& u) { return u == unit; });
    }

    // What is known of the form; Unknown until the list is checked.
    Form KnownForm() const noexcept { return form_; }
    // True if the list is in normal form, from what is known or by checking it.
    bool IsNormal() const noexcept { return form_ == Form::Unknown ? Check(data_, size_) : form_ == Form::Normal; }
    // Normal form check of any run of units (the empty run included).
    static bool Check(const BaseNum* units, size_type count) noexcept;

private:
    friend class IdleNum;
    friend struct BaseNumListWriter;

    BaseNum* Inline() noexcept { return reinterpret_cast<BaseNum*>(inline_); }
    bool IsInline() const noexcept { return data_ == reinterpret_cast<const BaseNum*>(inline_); }
    template <class T>
    T* Touched(T* p) noexcept {
        form_ = Form::Unknown;
        return p;
    }
    // Whether unit may follow the units of a normal list.
    bool Extends(const BaseNum& unit) const noexcept;
    static bool Equal(const BaseNumList& a, const BaseNum* b, size_type n) noexcept;

    void Assign(const BaseNum* units, size_type count);
    void CopyFrom(const BaseNumList& other);
    void MoveFrom(BaseNumList& other) noexcept;
    void Grow(size_type atLeast);
    void Release() noexcept {
        if (!IsInline()) [[unlikely]]
            ReleaseBlock();
    }
    void ReleaseBlock() noexcept;

    BaseNum* data_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = InlineCapacity;
    Form form_ = Form::Normal;
    // On a 16-byte boundary, so that no unit, and no pair of units from an even index,
    // straddles two cache lines.
    alignas(16) unsigned char inline_[InlineCapacity * sizeof(BaseNum)];
};

} // namespace NQ::Core::Num
