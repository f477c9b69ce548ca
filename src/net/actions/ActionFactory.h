#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "net/actions/GameAction.h"

// Makes action objects by id. The registry maps the class name "Action{0}" of
// each id to a constructor; an id without entry yields none.
class ActionFactory {
public:
    using Constructor = std::function<std::unique_ptr<GameAction>()>;

    static constexpr const char* ActionFormat = "Action{0}";

    static std::unique_ptr<GameAction> Create(int actionId);
    // The same for a boxed int id; anything else yields none.
    static std::unique_ptr<GameAction> Create(const std::any& actionType);

    // Adds or replaces the constructor of an id (tests, extensions).
    static void Register(int actionId, Constructor constructor);
    // How many times a class name has been looked up in the program's classes.
    static int LookupCount();
};
