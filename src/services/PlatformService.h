#pragma once
// The one platform service of kind T that the game's services talk to (the video-ad service,
// the local-notification service, the phone activity). The program puts the desktop forms in;
// tests put their stand-ins in. Main thread; the holder owns nothing.
template <typename T>
class PlatformService {
public:
    static T* Get() { return current(); }
    static void Set(T* service) { current() = service; }
    // Takes `service` out only if it is still the current one (a newer one stays).
    static void Clear(T* service) {
        if (current() == service) current() = nullptr;
    }

private:
    static T*& current() {
        static T* s = nullptr;
        return s;
    }
};
