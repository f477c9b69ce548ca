#include "net/actions/Action19804.h"

Action19804::Action19804() : GameAction(19804) {}

void Action19804::SendParameter(NetWriter& writer, const ActionParam& actionParam) {
    writer.writeString("EventId", actionParam.Get<std::optional<std::string>>("EventId"));
    writer.writeString("EventSubJson", actionParam.Get<std::optional<std::string>>("EventSubJson"));
}

void Action19804::DecodePackage(NetReader&) {
    // The reply body carries nothing the client reads.
    _result = std::make_shared<ActionResult>();
}

std::shared_ptr<ActionResult> Action19804::GetResponseData() { return _result; }
