#pragma once
#include "net/actions/GameAction.h"

// An analytics event without status record.
class Action19801 : public GameAction {
public:
    Action19801();
    void SendParameter(NetWriter& writer, const ActionParam& actionParam) override;
    void DecodePackage(NetReader& reader) override;
    std::shared_ptr<ActionResult> GetResponseData() override;

private:
    std::shared_ptr<ActionResult> _result;
};
