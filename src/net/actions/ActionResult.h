#pragma once
#include "net/actions/ActionParam.h"

// The decoded fields of one reply, under the keys its action's decoder chooses.
class ActionResult : public ActionParam {
public:
    ActionResult() = default;
    explicit ActionResult(std::any value) : ActionParam(std::move(value)) {}
};
