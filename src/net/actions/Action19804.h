#pragma once
#include "net/actions/GameAction.h"

// An analytics event with the player's status record as JSON.
class Action19804 : public GameAction {
public:
    Action19804();
    void SendParameter(NetWriter& writer, const ActionParam& actionParam) override;
    void DecodePackage(NetReader& reader) override;
    std::shared_ptr<ActionResult> GetResponseData() override;

private:
    std::shared_ptr<ActionResult> _result;
};
