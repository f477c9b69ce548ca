#pragma once
// The app's current phone activity, called by method name with at most one text argument.
// A call answers false when the activity has no such method or the method gives another kind
// of result; the activity logs why.
#include <optional>
#include <string>

class IPlatformActivity {
public:
    virtual ~IPlatformActivity() = default;
    // The method's own result, if any, is dropped.
    virtual bool Call(const std::string& method, const std::optional<std::string>& arg) = 0;
    virtual bool CallBool(const std::string& method, const std::optional<std::string>& arg, bool& result) = 0;
    virtual bool CallString(const std::string& method, const std::optional<std::string>& arg,
                            std::string& result) = 0;
};
