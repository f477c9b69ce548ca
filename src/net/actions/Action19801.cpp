#include "net/actions/Action19801.h"

Action19801::Action19801() : GameAction(19801) {}

void Action19801::SendParameter(NetWriter& writer, const ActionParam& actionParam) {
    writer.writeString("EventId", actionParam.Get<std::optional<std::string>>("EventId"));
}

void Action19801::DecodePackage(NetReader&) {
    // The reply body carries nothing the client reads.
    _result = std::make_shared<ActionResult>();
}

std::shared_ptr<ActionResult> Action19801::GetResponseData() { return _result; }
