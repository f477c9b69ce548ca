#pragma once
// The main screen's publicity mask, which the tutorial and the time manager wait on. The main
// view is a screen, above the world: the waiters find this interface on it by its object.
class IPublicityMask {
public:
    virtual ~IPublicityMask() = default;
    // The publicity mask is shown.
    virtual bool GetMaskActive() const = 0;
};
