#pragma once
// Base of a state machine's states. A state owns its triggers in the order they were mapped;
// each maps a trigger name to the id of the state it leads to. The state objects live as long
// as their machine and keep their working fields from one visit to the next. Make states with
// Create, which runs InitState once the object is fully built (a base constructor cannot
// reach the derived class's override in C++).
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ants/fsm/FSMTrigger.h"

namespace Nq::Game::AI {

class FSMBase;

class FSMState {
public:
    virtual ~FSMState() = default;
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    // The state's id, unique within its machine.
    int StateId = 0;

private:
    // The first triggers again, with their conditions, in the state object itself: Reason
    // runs for every machine at every fixed step, and this spares it a read of the list's
    // storage and of each trigger's virtual table.
    struct Asked {
        FSMTrigger* trigger = nullptr;
        FSMTrigger::Handler handler = nullptr;
    };
    static constexpr size_t kAskedInline = 4;
    unsigned char m_AskedCount = 0;
    bool m_MoreThanInline = false;  // the list holds more triggers than m_Asked
    Asked m_Asked[kAskedInline] = {};

public:

    // Sets StateId.
    virtual void InitState() = 0;
    virtual void EnterState(FSMBase& /*fSMBase*/) {}
    virtual void ActionState(FSMBase& /*fSMBase*/, float /*updateTime*/) {}
    virtual void ExitState(FSMBase& /*fSMBase*/) {}

    // Asks the triggers in mapping order; the first that holds makes the machine change to
    // the state mapped to its name, and no later trigger is asked.
    void Reason(FSMBase& fSMBase);
    // Maps a trigger name to a state id and makes the trigger object. Returns false (with an
    // error logged) when the name is already mapped here - the first mapping stays - or when
    // no trigger class has that name; no trigger object is added then.
    bool AddTriggerMap(const std::string& triggerName, int stateId);
    // Makes a trigger of the class registered under the name and appends it.
    bool CreateTrigger(const std::string& triggerName);

    const std::map<std::string, int>& ChangeMap() const { return m_ChangeMap; }
    const std::vector<std::unique_ptr<FSMTrigger>>& Triggers() const { return m_Triggers; }

    // A new state of class T with InitState already run.
    template <typename T, typename... Args>
    static std::unique_ptr<T> Create(Args&&... args) {
        auto s = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        s->InitState();
        return s;
    }

protected:
    FSMState() = default;

private:
    // Changes the machine to the state mapped to the trigger's name.
    void Fire(FSMBase& fSMBase, const FSMTrigger& trigger);

    // Only AddTriggerMap and CreateTrigger change these, which keeps m_Asked in step.
    std::map<std::string, int> m_ChangeMap;
    std::vector<std::unique_ptr<FSMTrigger>> m_Triggers;
};

}  // namespace Nq::Game::AI
