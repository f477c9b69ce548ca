#include "net/actions/Action21002.h"

Action21002::Action21002() : GameAction(21002) {}

void Action21002::SendParameter(NetWriter& writer, const ActionParam& actionParam) {
    writer.writeInt32("MobileType", actionParam.Get<int>("MobileType"));
    writer.writeInt32("GameType", actionParam.Get<int>("GameType"));
    writer.writeString("RetailID", actionParam.Get<std::optional<std::string>>("RetailID"));
    writer.writeString("ClientAppVersion", actionParam.Get<std::optional<std::string>>("ClientAppVersion"));
    writer.writeString("DeviceID", actionParam.Get<std::optional<std::string>>("DeviceID"));
    writer.writeInt32("ScreenX", actionParam.Get<int>("ScreenX"));
    writer.writeInt32("ScreenY", actionParam.Get<int>("ScreenY"));
}

void Action21002::DecodePackage(NetReader& reader) {
    auto result = std::make_shared<ActionResult>();
    result->SetText("_passportId", reader.readString());
    result->SetText("_password", reader.readString());
    result->SetText("_serverIP", reader.readString());
    result->Set("_sortId", reader.getInt());
    _result = std::move(result);
}

std::shared_ptr<ActionResult> Action21002::GetResponseData() { return _result; }
