#pragma once
// Stand-in until the effects land: the one play the dig manager asks for, recorded and not
// shown; the end callback is called at once, as a play without a template does. The real
// AnimPlayManager replaces this file.
#include <functional>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "engine/base/Math3D.h"

class AnimPlayManager : public SingletonOfMono<AnimPlayManager> {
public:
    using Vector3 = TesselEngine::Vector3;
    using EndCallback = std::function<void()>;

    struct BookFlight {
        Vector3 startPos{0.0f};
        Vector3 endPos{0.0f};
        int bookNum = 0;
        float playTime = 0.0f;
    };

    void DoBookFlyAnim(const Vector3& startPos, const Vector3& endPos, int bookNum, float playTime,
                       EndCallback palyEndCallBack) {
        bookFlights.push_back({startPos, endPos, bookNum, playTime});
        if (palyEndCallBack) palyEndCallBack();
    }

    std::vector<BookFlight> bookFlights;
};
