#pragma once
// One queued pop-up window, the payload of -251: which template to show, and the
// parameters to put on the parameter board before it is shown.
#include <memory>
#include <string>

#include "uikit/board/PlayerprefsMg.h"
#include "uikit/popup/PopViewPriority.h"

class PopViewInfo {
public:
    ::PopViewPriority PopViewPriority = ::PopViewPriority::PVP_OfflineRewardView;
    std::string ViewPath;
    std::string ViewName;
    bool IsHaveParam = false;
    std::string ParamKey;
    PlayerprefsDic ParamValue;
    // Set by the pop-up queue when it takes the request (false: a request of that priority was
    // already pending and this one was dropped). Senders read it after posting -251.
    bool IsAccepted = false;

    PopViewInfo() = default;
    PopViewInfo(::PopViewPriority pvp, std::string viewPath, std::string viewName)
        : PopViewPriority(pvp), ViewPath(std::move(viewPath)), ViewName(std::move(viewName)) {}
    PopViewInfo(::PopViewPriority pvp, std::string viewPath, std::string viewName, std::string paramKey,
                PlayerprefsDic paramValue)
        : PopViewPriority(pvp),
          ViewPath(std::move(viewPath)),
          ViewName(std::move(viewName)),
          IsHaveParam(true),
          ParamKey(std::move(paramKey)),
          ParamValue(std::move(paramValue)) {}

    int Priority() const { return static_cast<int>(PopViewPriority); }
};

// -251 carries the request as a shared pointer in the message's `obj`.
using PopViewInfoPtr = std::shared_ptr<PopViewInfo>;
