#pragma once
#include "net/actions/GameAction.h"

// Asks the master server whether a device is registered.
class Action17005 : public GameAction {
public:
    Action17005();
    void SendParameter(NetWriter& writer, const ActionParam& actionParam) override;
    void DecodePackage(NetReader& reader) override;
    std::shared_ptr<ActionResult> GetResponseData() override;

private:
    std::shared_ptr<ActionResult> _result;
};
