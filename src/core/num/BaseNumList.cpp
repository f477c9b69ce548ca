#include "core/num/BaseNumList.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

namespace NQ::Core::Num {

// Units are copied as bytes and live in raw storage.
static_assert(std::is_trivially_copyable_v<BaseNum> && sizeof(BaseNum) == 8);

bool BaseNumList::Check(const BaseNum* units, size_type count) noexcept {
    // One pass without early exits: the lists are short.
    bool bad = false;
    std::int64_t above = std::int64_t{MaxType} + 1;
    for (size_type i = 0; i < count; ++i) {
        const BaseNum& u = units[i];
        bad |= static_cast<unsigned>(u.value) > 999u;
        bad |= static_cast<unsigned>(u.type) > static_cast<unsigned>(MaxType);
        bad |= (u.value == 0) & (u.type != 0);
        bad |= u.type >= above;
        above = u.type;
    }
    return !bad;
}

bool BaseNumList::Extends(const BaseNum& unit) const noexcept {
    if (static_cast<unsigned>(unit.value) > 999u || static_cast<unsigned>(unit.type) > static_cast<unsigned>(MaxType))
        return false;
    if (unit.value == 0 && unit.type != 0) return false;
    return size_ == 0 || unit.type < data_[size_ - 1].type;
}

bool BaseNumList::Equal(const BaseNumList& a, const BaseNum* b, size_type n) noexcept {
    return a.size_ == n && std::equal(a.data_, a.data_ + n, b);
}

void BaseNumList::Assign(const BaseNum* units, size_type count) {
    if (count > capacity_) {
        // The source cannot lie in this list's storage, which is too small for it.
        size_ = 0;
        Grow(count);
    }
    if (count != 0) std::memmove(static_cast<void*>(data_), units, count * sizeof(BaseNum));
    size_ = static_cast<std::uint32_t>(count);
    form_ = Check(data_, count) ? Form::Normal : Form::NotNormal;
}

void BaseNumList::CopyFrom(const BaseNumList& other) {
    if (other.size_ > capacity_) {
        size_ = 0;
        Grow(other.size_);
    }
    if (other.size_ != 0) std::memcpy(static_cast<void*>(data_), other.data_, other.size_ * sizeof(BaseNum));
    size_ = other.size_;
    // Fresh storage: no writable reference reaches it, so an unknown form is settled here.
    form_ = other.form_ != Form::Unknown ? other.form_ : (Check(data_, size_) ? Form::Normal : Form::NotNormal);
}

void BaseNumList::MoveFrom(BaseNumList& other) noexcept {
    // This list is empty and inline.
    if (!other.IsInline()) {
        // The block changes hands, and any reference into it with it: the form goes along.
        data_ = other.data_;
        size_ = other.size_;
        capacity_ = other.capacity_;
        form_ = other.form_;
        other.data_ = other.Inline();
        other.capacity_ = InlineCapacity;
        other.size_ = 0;
        other.form_ = Form::Normal;
        return;
    }
    if (other.size_ != 0) std::memcpy(static_cast<void*>(data_), other.data_, other.size_ * sizeof(BaseNum));
    size_ = other.size_;
    form_ = other.form_ != Form::Unknown ? other.form_ : (Check(data_, size_) ? Form::Normal : Form::NotNormal);
    // References into the moved-from units stay with the moved-from list.
    other.form_ = other.form_ == Form::Unknown ? Form::Unknown : Form::Normal;
    other.size_ = 0;
}

void BaseNumList::Grow(size_type atLeast) {
    if (atLeast > max_size()) throw std::length_error("BaseNumList: too many units");
    const size_type grown = std::min<size_type>(std::max<size_type>(atLeast, size_type{capacity_} * 2), max_size());
    auto* block = static_cast<BaseNum*>(::operator new(grown * sizeof(BaseNum)));
    if (size_ != 0) std::memcpy(static_cast<void*>(block), data_, size_ * sizeof(BaseNum));
    Release();
    data_ = block;
    capacity_ = static_cast<std::uint32_t>(grown);
}

void BaseNumList::ReleaseBlock() noexcept { ::operator delete(data_); }

BaseNumList::iterator BaseNumList::insert(const_iterator pos, size_type count, const BaseNum& unit) {
    const BaseNum u = unit;  // may be a unit of this list
    const auto at = static_cast<size_type>(pos - data_);
    if (size_ + count > capacity_) Grow(size_ + count);
    std::memmove(static_cast<void*>(data_ + at + count), data_ + at, (size_ - at) * sizeof(BaseNum));
    std::fill(data_ + at, data_ + at + count, u);
    size_ += static_cast<std::uint32_t>(count);
    form_ = Form::Unknown;
    return data_ + at;
}

BaseNumList::iterator BaseNumList::erase(const_iterator first, const_iterator last) {
    const auto at = static_cast<size_type>(first - data_);
    const auto count = static_cast<size_type>(last - first);
    std::memmove(static_cast<void*>(data_ + at), data_ + at + count, (size_ - at - count) * sizeof(BaseNum));
    size_ -= static_cast<std::uint32_t>(count);
    form_ = Form::Unknown;
    return data_ + at;
}

void BaseNumList::resize(size_type n, const BaseNum& unit) {
    if (n <= size_) {
        size_ = static_cast<std::uint32_t>(n);
        if (form_ != Form::Normal) form_ = Form::Unknown;
        return;
    }
    const BaseNum u = unit;
    reserve(n);
    while (size_ < n) push_back(u);
}

void BaseNumList::assign(size_type count, const BaseNum& unit) {
    const BaseNum u = unit;
    clear();
    reserve(count);
    while (size_ < count) push_back(u);
}

void BaseNumList::swap(BaseNumList& other) noexcept {
    if (this == &other) return;
    // References into inline units stay where they are, now over the other list's units.
    const bool unknown = form_ == Form::Unknown || other.form_ == Form::Unknown;
    BaseNumList held(std::move(*this));
    *this = std::move(other);
    other = std::move(held);
    if (unknown) form_ = other.form_ = Form::Unknown;
}

} // namespace NQ::Core::Num
