/*
 * Turns an action id into a new action object by way of its class name. Create formats the name
 * and asks lookupType, which remembers earlier answers; the first request for a name falls back to
 * the table in classes() and stores the outcome. Register writes to both maps, so its constructor
 * takes effect even for an id already looked up. One mutex covers both maps and the counter.
 */
#include "net/actions/ActionFactory.h"

#include <exception>
#include <mutex>

#include <fmt/format.h>

#include "engine/base/Debug.h"
#include "net/actions/Action17002.h"
#include "net/actions/Action17005.h"
#include "net/actions/Action19801.h"
#include "net/actions/Action19804.h"
#include "net/actions/Action21002.h"
#include "net/actions/Action21004.h"

namespace {
template <typename T>
ActionFactory::Constructor make() {
    return [] { return std::make_unique<T>(); };
}

// The program's action classes by name. Listed here rather than registered by
// each class, so that a static library cannot drop one unnoticed.
std::map<std::string, ActionFactory::Constructor>& classes() {
    static std::map<std::string, ActionFactory::Constructor> table{
        {"Action17002", make<Action17002>()}, {"Action17005", make<Action17005>()},
        {"Action19801", make<Action19801>()}, {"Action19804", make<Action19804>()},
        {"Action21002", make<Action21002>()}, {"Action21004", make<Action21004>()},
    };
    return table;
}

std::mutex g_lookupLock;
std::map<std::string, ActionFactory::Constructor> lookupType;
int g_lookups = 0;
} // namespace

std::unique_ptr<GameAction> ActionFactory::Create(int actionId) {
    try {
        const std::string name = fmt::format(fmt::runtime(ActionFormat), actionId);
        Constructor ctor;
        {
            std::lock_guard guard(g_lookupLock);
            auto it = lookupType.find(name);
            if (it == lookupType.end()) {
                ++g_lookups;
                auto& known = classes();
                auto found = known.find(name);
                // An unknown name is stored too, with an empty constructor, so asking for it ten
                // times raises g_lookups only once.
                it = lookupType.emplace(name, found != known.end() ? found->second : Constructor{}).first;
            }
            // Copied out so that the constructor runs without the lock; one that calls back into
            // the factory would otherwise lock the same mutex twice.
            ctor = it->second;
        }
        if (!ctor) {
            return nullptr;
        }
        return ctor();
    } catch (const std::exception& e) {
        TesselEngine::Debug::LogError(std::string("GameAction create error:") + e.what());
    }
    return nullptr;
}

std::unique_ptr<GameAction> ActionFactory::Create(const std::any& actionType) {
    // The pointer form of any_cast gives null instead of throwing, and it wants exactly int: a
    // boxed long yields none.
    if (const int* id = std::any_cast<int>(&actionType)) {
        return Create(*id);
    }
    return nullptr;
}

void ActionFactory::Register(int actionId, Constructor constructor) {
    const std::string name = fmt::format(fmt::runtime(ActionFormat), actionId);
    std::lock_guard guard(g_lookupLock);
    classes()[name] = constructor;
    lookupType[name] = std::move(constructor);
}

int ActionFactory::LookupCount() {
    std::lock_guard guard(g_lookupLock);
    return g_lookups;
}
