#pragma once
#include "net/actions/GameAction.h"

// Registers the device on the master server.
class Action21002 : public GameAction {
public:
    Action21002();
    void SendParameter(NetWriter& writer, const ActionParam& actionParam) override;
    void DecodePackage(NetReader& reader) override;
    std::shared_ptr<ActionResult> GetResponseData() override;

private:
    std::shared_ptr<ActionResult> _result;
};
