#pragma once
// A component that the phone side may call by method name with one text.
#include <string>

class IPlatformMessageReceiver {
public:
    virtual ~IPlatformMessageReceiver() = default;
    // True when `method` is one of this receiver's; the call has then been handled.
    virtual bool ReceivePlatformMessage(const std::string& method, const std::string& text) = 0;
};
