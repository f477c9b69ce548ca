#pragma once
// The desktop's stand-in for the phone activity: a small table of the named methods the game
// calls, each answering as the phone side would here. "isEU" gives "1" or "0" from
// ServicesConfig::IsEU; the phone-side ad network is absent ("IsReadyGDTRewardVideo" false,
// "LoadGDTAds" and "ShowGDTAds" do nothing). A method that is not in the table, or is asked
// for a result of another kind, is logged and answers false, "" or nothing.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/bridge/IPlatformActivity.h"

class DesktopActivity : public IPlatformActivity {
public:
    using Arg = std::optional<std::string>;
    struct Method {
        enum class Kind { Void, Bool, String } kind = Kind::Void;
        std::function<void(const Arg&)> onVoid;
        std::function<bool(const Arg&)> onBool;
        std::function<std::string(const Arg&)> onString;
    };

    DesktopActivity();

    bool Call(const std::string& method, const Arg& arg) override;
    bool CallBool(const std::string& method, const Arg& arg, bool& result) override;
    bool CallString(const std::string& method, const Arg& arg, std::string& result) override;

    bool Has(const std::string& method) const { return _methods.count(method) != 0; }
    static constexpr std::size_t kMaxCallsKept = 64;
    // Names of the latest calls answered, in order (for tests and diagnostics).
    const std::vector<std::string>& calls() const { return _calls; }

private:
    const Method* Find(const std::string& method, const char* wanted);

    std::map<std::string, Method> _methods;
    std::vector<std::string> _calls;
};
