/*
 * Carries a request from parameters to bytes and its reply from decoding to delivery, turning
 * exceptions into log lines at each of these stages. Send fills the server's writer,
 * TryDecodePackage runs the subclass decoder, and OnCallback hands the result to the registered
 * callbacks and then to the sink as a bus message. The sink is shared by all actions and guarded
 * by a mutex, while the callback list belongs to the single object and has no lock.
 */
#include "net/actions/GameAction.h"

#include <exception>
#include <mutex>

#include <fmt/format.h>

#include "core/bus/MessageFactory.h"
#include "engine/base/Debug.h"

using TesselEngine::Debug;

namespace {
std::mutex g_sinkLock;
GameAction::ReplySink g_sink;
} // namespace

GameAction::GameAction(int actionId) { Head.ActionId = actionId; }

int GameAction::AddCallback(CallbackFn fn) {
    if (!fn) {
        // Handles count up from 1, so 0 can stand for "nothing was added".
        return 0;
    }
    int handle = _nextHandle++;
    Callback.emplace_back(handle, std::move(fn));
    return handle;
}

void GameAction::RemoveCallback(int handle) {
    std::erase_if(Callback, [handle](const auto& entry) { return entry.first == handle; });
}

void GameAction::SetActionHead(NetWriter& writer) { writer.writeInt32("actionId", ActionId()); }

std::optional<NetBytes> GameAction::Send(int serverId, const ActionParam& actionParam) {
    NetWriter& writer = NetWriter::GetNetWriter(serverId);
    // Held until PostData has returned, so that another thread taking the same lock cannot mix its
    // fields into this request.
    auto guard = writer.Lock();
    const std::string before = writer.UserData();
    try {
        SetActionHead(writer);
        SendParameter(writer, actionParam);
        return writer.PostData();
    } catch (const std::exception& e) {
        // Removes the fields written before the failure, which may include the action id.
        writer.RestoreUserData(before);
        Debug::LogError(fmt::format("Action {0} build request error:{1}", ActionId(), e.what()));
    } catch (...) {
        writer.RestoreUserData(before);
        Debug::LogError(fmt::format("Action {0} build request error:{1}", ActionId(), "unknown"));
    }
    return std::nullopt;
}

bool GameAction::TryDecodePackage(NetReader& reader) {
    try {
        DecodePackage(reader);
        return true;
    } catch (const std::exception& e) {
        Debug::Log(fmt::format("Action {0} decode package error:{1}", ActionId(), e.what()));
    } catch (...) {
        Debug::Log(fmt::format("Action {0} decode package error:{1}", ActionId(), "unknown"));
    }
    return false;
}

void GameAction::OnCallback(const std::shared_ptr<ActionResult>& result) {
    try {
        // Runs over a copy, so a callback may add or remove callbacks without upsetting the loop;
        // such changes do not affect this delivery. If one throws, the remaining callbacks and the
        // sink are skipped.
        for (const auto& entry : std::vector(Callback)) {
            entry.second(ActionId(), result);
        }
        Debug::Log(fmt::format("接受服务器消息  消息号:{0}", ActionId()));
        ReplySink sink;
        {
            std::lock_guard guard(g_sinkLock);
            // Copied so that the sink runs unlocked and may itself call SetReplySink.
            sink = g_sink;
        }
        Message msg = result ? MessageFactory::CreateMessage(ActionId(), std::any(result))
                             : MessageFactory::CreateMessage(ActionId(), std::any());
        if (sink) {
            sink(std::move(msg));
        }
    } catch (const std::exception& e) {
        Debug::Log(fmt::format("Action {0} callback process error:{1}", ActionId(), e.what()));
    } catch (...) {
        Debug::Log(fmt::format("Action {0} callback process error:{1}", ActionId(), "unknown"));
    }
}

void GameAction::SetReplySink(ReplySink sink) {
    std::lock_guard guard(g_sinkLock);
    g_sink = std::move(sink);
}

bool GameAction::HasReplySink() {
    std::lock_guard guard(g_sinkLock);
    return static_cast<bool>(g_sink);
}
