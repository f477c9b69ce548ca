/*
 * Runs a receiver's handlers for one message id and keeps their exceptions from reaching the
 * Binder's walk. A handler that throws is logged with its exception text, receiver type, name and
 * message number, and the scan goes on to the next match.
 */
#include "core/bus/BindToMessageObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/Debug.h"

namespace {

std::string demangle(const char* name) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free has to release it; if it fails,
    // the mangled name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

// C++ gives no stack trace of a thrown exception; its message stands in for it.
void logFailure(const std::string& failureType, const std::string& trace, const std::string& receiverType,
                const std::string& handlerName, int what) {
    TesselEngine::Debug::LogError(failureType + "/n" + trace);
    TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "Class<{0}> Call Method<{1}> Message Number:{2}  Faild",
                                   receiverType, handlerName, what);
}

} // namespace

void BindToMessageObject::invoke(const int& bindValue, Message& msg) {
    // Keeps a shared-owned receiver alive for the whole loop. For a watched receiver this pointer
    // owns nothing, hence the StillAlive test before each matching call.
    std::shared_ptr<IBindable> receiver = Get();
    if (!receiver || !receiver->isBindValid()) return;
    const MessageHandlerTable& table = receiver->GetMessageHandlers();
    for (const BindToMessage& handler : table.Handlers()) {
        if (handler.Value != bindValue) continue;
        if (!StillAlive()) return;
        try {
            handler.call(*receiver, msg);
        } catch (const std::exception& e) {
            // typeid on the reference gives the class actually thrown, not std::exception.
            logFailure(demangle(typeid(e).name()), e.what(), table.TypeName(), handler.name, msg.what);
        } catch (...) {
            logFailure("unknown exception", "", table.TypeName(), handler.name, msg.what);
        }
    }
}
