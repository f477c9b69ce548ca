#pragma once
// Requests to the pop-up queue (-251). The queue keeps one request per priority, so a second
// reward of a pending priority would be dropped: PostOwed keeps such a reward and asks again
// each time the queue moves on (-252) until the queue takes it, so no reward is lost.
#include <cstddef>

#include "uikit/popup/PopViewInfo.h"

class PopRequest {
public:
    // Posts the request; whether the queue took it (false too when no queue heard it).
    static bool Post(const PopViewInfoPtr& info, int delayHundredths = 0);
    // Posts the request, keeping it when refused; true when taken at once.
    static bool PostOwed(const PopViewInfoPtr& info);
    // Asks again for every kept request (the -252 handler does so); how many are still kept.
    static size_t RetryOwed();
    static size_t OwedCount();
    // Forgets every kept request and lets go of the bus (a new run; tests).
    static void Reset();
};
