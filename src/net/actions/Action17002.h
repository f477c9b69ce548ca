#pragma once
#include "net/actions/GameAction.h"

// Asks the master server for the branch server of a passport.
class Action17002 : public GameAction {
public:
    Action17002();
    void SendParameter(NetWriter& writer, const ActionParam& actionParam) override;
    void DecodePackage(NetReader& reader) override;
    std::shared_ptr<ActionResult> GetResponseData() override;

private:
    std::shared_ptr<ActionResult> _result;
};
