#include "net/actions/Action17005.h"

Action17005::Action17005() : GameAction(17005) {}

void Action17005::SendParameter(NetWriter& writer, const ActionParam& actionParam) {
    writer.writeString("DeviceID", actionParam.Get<std::optional<std::string>>("DeviceID"));
}

void Action17005::DecodePackage(NetReader& reader) {
    auto result = std::make_shared<ActionResult>();
    result->SetText("PassportId", reader.readString());
    result->SetText("Password", reader.readString());
    result->Set("_result", reader.getInt());
    _result = std::move(result);
}

std::shared_ptr<ActionResult> Action17005::GetResponseData() { return _result; }
