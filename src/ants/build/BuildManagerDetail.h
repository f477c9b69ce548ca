#pragma once
// Small helpers shared by the files of the dig and build manager.
#include <any>
#include <memory>
#include <string>

#include "core/app/GameMain.h"
#include "core/bus/Message.h"
#include "engine/base/Debug.h"

namespace Nq::Game::BuildDetail {

inline void Post(Message msg) {
    if (GameMain* main = GameMain::Instance()) main->sendMessageToClient(std::move(msg));
}

inline void LogReceived(const Message& msg) {
    TesselEngine::Debug::Log("收到消息 " + std::to_string(msg.what));
}

// A value boxed by value or by shared pointer, or null.
template <class T>
const T* Unbox(const std::any& obj) {
    if (const T* v = std::any_cast<T>(&obj)) return v;
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&obj)) return p->get();
    return nullptr;
}

}  // namespace Nq::Game::BuildDetail
