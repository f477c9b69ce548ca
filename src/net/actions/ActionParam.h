#pragma once
#include <any>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The named-value bag of a server request and of a decoded reply. Names compare
// without regard to letter case; entries keep the order in which they were stored.
// An empty std::any is "none".
class ActionParam {
public:
    // Raised by Get<T> for an absent number or a value of another type.
    class ParamError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    ActionParam();
    explicit ActionParam(std::any value);
    virtual ~ActionParam() = default;

    // The value under the name, none when absent (or when the bag has no map).
    std::any operator[](std::string_view name) const;
    // Stores or replaces the value; ignored by a bag made around one value.
    void Set(std::string_view name, std::any value);
    void Set(std::string_view name, const char* value) { Set(name, std::any(std::string(value))); }
    // A text that may be none (stored as none).
    void SetText(std::string_view name, std::optional<std::string> value) {
        Set(name, value ? std::any(std::move(*value)) : std::any());
    }

    bool Contains(std::string_view name) const;

    // T = std::optional<U>: none when absent or none. Any other T: an absent
    // name or a value of another type raises ParamError.
    template <typename T>
    T Get(std::string_view name) const {
        const std::any* v = Find(name);
        if constexpr (IsOptional<T>::value) {
            using U = typename T::value_type;
            if (v == nullptr || !v->has_value()) {
                return std::nullopt;
            }
            if (const U* p = std::any_cast<U>(v)) {
                return *p;
            }
            throw ParamError("parameter " + std::string(name) + " has another type");
        } else {
            if (v == nullptr || !v->has_value()) {
                throw ParamError("parameter " + std::string(name) + " is missing");
            }
            if (const T* p = std::any_cast<T>(v)) {
                return *p;
            }
            throw ParamError("parameter " + std::string(name) + " has another type");
        }
    }

    template <typename T>
    T GetValue() const {
        return std::any_cast<T>(_value);
    }

    bool HasValue() const { return _hasValue; }

    std::vector<std::pair<std::string, std::any>> ToArray() const;
    void Foreach(const std::function<bool(const std::string&, const std::any&)>& func) const;

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename U>
    struct IsOptional<std::optional<U>> : std::true_type {};

    const std::any* Find(std::string_view name) const;

    bool _hasMap = true;
    std::vector<std::pair<std::string, std::any>> _param;
    std::any _value;
    bool _hasValue = false;
};
