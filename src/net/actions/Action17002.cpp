#include "net/actions/Action17002.h"

Action17002::Action17002() : GameAction(17002) {}

void Action17002::SendParameter(NetWriter& writer, const ActionParam& actionParam) {
    writer.writeString("Pid", actionParam.Get<std::optional<std::string>>("Pid"));
}

void Action17002::DecodePackage(NetReader& reader) {
    auto result = std::make_shared<ActionResult>();
    result->SetText("ServerIP", reader.readString());
    _result = std::move(result);
}

std::shared_ptr<ActionResult> Action17002::GetResponseData() { return _result; }
