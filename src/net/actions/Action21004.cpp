#include "net/actions/Action21004.h"

Action21004::Action21004() : GameAction(21004) {}

void Action21004::SendParameter(NetWriter& writer, const ActionParam& actionParam) {
    writer.writeInt32("MobileType", actionParam.Get<int>("MobileType"));
    writer.writeString("Pid", actionParam.Get<std::optional<std::string>>("Pid"));
    writer.writeString("Pwd", actionParam.Get<std::optional<std::string>>("Pwd"));
    writer.writeString("DeviceID", actionParam.Get<std::optional<std::string>>("DeviceID"));
    writer.writeInt32("GameType", actionParam.Get<int>("GameType"));
    writer.writeInt32("ScreenX", actionParam.Get<int>("ScreenX"));
    writer.writeInt32("ScreenY", actionParam.Get<int>("ScreenY"));
    writer.writeString("RetailID", actionParam.Get<std::optional<std::string>>("RetailID"));
    writer.writeString("ServerID", actionParam.Get<std::optional<std::string>>("ServerID"));
    writer.writeString("ClientAppVersion", actionParam.Get<std::optional<std::string>>("ClientAppVersion"));
    writer.writeString("UserOrigin", actionParam.Get<std::optional<std::string>>("UserOrigin"));
    writer.writeString("MobilePhoneName", actionParam.Get<std::optional<std::string>>("MobilePhoneName"));
}

void Action21004::DecodePackage(NetReader& reader) {
    auto result = std::make_shared<ActionResult>();
    result->SetText("_serverTime", reader.readString());
    result->SetText("SessionID", reader.readString());
    result->SetText("UserID", reader.readString());
    result->Set("UserType", reader.getInt());
    result->SetText("LoginTime", reader.readString());
    result->Set("GuideID", reader.getInt());
    result->SetText("PassportId", reader.readString());
    result->SetText("RefeshToken", reader.readString());
    result->SetText("QihooUserID", reader.readString());
    result->SetText("Scope", reader.readString());
    _result = std::move(result);
}

std::shared_ptr<ActionResult> Action21004::GetResponseData() { return _result; }
