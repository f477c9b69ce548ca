#pragma once
// A saved text: immutable, may be null, and with an identity. Copies share the
// same text object, so two fields that were assigned from each other are one object
// in the save file (written once, then referenced), exactly as they were in memory.
#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

class SharedString {
public:
    SharedString() = default;
    SharedString(std::nullptr_t) {}
    SharedString(const char* s) : p_(s ? std::make_shared<const std::string>(s) : nullptr) {}
    SharedString(std::string s) : p_(std::make_shared<const std::string>(std::move(s))) {}
    SharedString(std::string_view s) : p_(std::make_shared<const std::string>(s)) {}

    bool IsNull() const { return p_ == nullptr; }
    bool IsNullOrEmpty() const { return !p_ || p_->empty(); }
    // The text; the empty text for null.
    const std::string& str() const {
        static const std::string empty;
        return p_ ? *p_ : empty;
    }
    // True only when both name the same text object (or both are null).
    bool SameObject(const SharedString& other) const { return p_ == other.p_; }
    const void* Identity() const { return p_.get(); }

    // Text equality; null equals only null.
    friend bool operator==(const SharedString& a, const SharedString& b) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
        return *a.p_ == *b.p_;
    }
    friend bool operator==(const SharedString& a, std::string_view b) { return !a.IsNull() && *a.p_ == b; }
    friend bool operator==(const SharedString& a, const char* b) {
        return b ? a == std::string_view(b) : a.IsNull();
    }
    friend std::ostream& operator<<(std::ostream& os, const SharedString& s) {
        return s.IsNull() ? (os << "(null)") : (os << *s.p_);
    }

private:
    std::shared_ptr<const std::string> p_;
};
