/*
 * Turns each recorded event id into one server message carrying the id and a JSON snapshot of the
 * player's status. Install hooks Record into CommonTool, and Record gets the snapshot from
 * BuildStatus, which reads whatever source SetStatusSource last stored in the shared holder.
 */
#include "services/GameRecordSender.h"

#include "core/tools/CommonTool.h"

#include "core/bus/MessageFactory.h"
#include "core/app/NetServerType.h"
#include "core/bus/ProtocolMessageDefine.h"
#include "engine/loop/Application.h"
#include "engine/base/Debug.h"
#include "net/actions/ActionParam.h"
#include "net/login/NetworkManager.h"

namespace {
std::shared_ptr<IEventStatusSource>& source() {
    static std::shared_ptr<IEventStatusSource> s;
    return s;
}
}  // namespace

void GameRecordSender::SetStatusSource(std::shared_ptr<IEventStatusSource> s) {
    source() = std::move(s);
}

EventSub GameRecordSender::BuildStatus(const std::string& eventId) {
    EventSub status;
    // Fill runs first, so the language and event id set below stand whatever the source wrote. The
    // language is the system's, not the one kept in the player's save.
    if (source()) source()->Fill(status);
    status.Lang = TesselEngine::SystemLanguageName(TesselEngine::Application::systemLanguage());
    status.GameRecord = eventId;
    return status;
}

void GameRecordSender::Install() { CommonTool::SetGameRecordSink(&GameRecordSender::Record); }

void GameRecordSender::Record(const std::string& eventId) {
    NetworkManager* manager = NetworkManager::Current();
    if (!NetworkManager::IsLoginSuccess() || !manager) return;
    TesselEngine::Debug::Log("埋点：" + eventId);
    const EventSub status = BuildStatus(eventId);
    TesselEngine::Debug::Log(std::to_string(ProtocolMessageDefine::BS_StatusGameRecord));
    ActionParam params;
    params.Set("EventId", eventId);
    params.Set("EventSubJson", status.ToJson());
    manager->sendMessageToServer(
        MessageFactory::CreateServerMessage(ProtocolMessageDefine::BS_StatusGameRecord, params, false),
        NetServerType::BranchServer);
}
