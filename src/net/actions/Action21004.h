#pragma once
#include "net/actions/GameAction.h"

// Logs the player in on the branch server.
class Action21004 : public GameAction {
public:
    Action21004();
    void SendParameter(NetWriter& writer, const ActionParam& actionParam) override;
    void DecodePackage(NetReader& reader) override;
    std::shared_ptr<ActionResult> GetResponseData() override;

private:
    std::shared_ptr<ActionResult> _result;
};
