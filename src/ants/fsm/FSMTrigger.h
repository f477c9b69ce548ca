#pragma once
// Base of a state machine's triggers: a stateless predicate over the fields of its machine.
// A trigger is known by the name of its trigger-id member ("StartBuild"); its class is that
// name with "Trigger" behind it. The machine asks it once per fixed step while its state is
// current. Make triggers through FSMTriggerRegistry (or Create), which runs InitTrigger once
// the object is fully built - the job the constructor does in a garbage-collected runtime.
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace Nq::Game::AI {

class FSMBase;

class FSMTrigger {
public:
    virtual ~FSMTrigger() = default;
    FSMTrigger(const FSMTrigger&) = delete;
    FSMTrigger& operator=(const FSMTrigger&) = delete;

    const std::string& TriggerName() const { return m_TriggerName; }
    void SetTriggerName(std::string name) { m_TriggerName = std::move(name); }

    // Sets TriggerName to the trigger's id-member name.
    virtual void InitTrigger() = 0;
    // The condition: true leads the machine to the state mapped to this trigger's name.
    virtual bool HandlerTrigger(FSMBase& fSMBase) = 0;

    // A new trigger of class T with InitTrigger already run.
    template <typename T, typename... Args>
    static std::unique_ptr<T> Create(Args&&... args) {
        auto t = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        t->InitTrigger();
        t->handler_ = &HandlerOf<T>;
        return t;
    }

    // The condition of the trigger's own class as a plain function: a state keeps it beside
    // the trigger and calls it without first reading the trigger's virtual table. Null for a
    // trigger not made by Create, whose condition is asked through HandlerTrigger.
    using Handler = bool (*)(FSMTrigger& trigger, FSMBase& fSMBase);
    Handler handler() const { return handler_; }

protected:
    FSMTrigger() = default;

    // The machine as its concrete class; null when the trigger is asked by another kind of
    // machine, so a trigger mapped on the wrong machine answers false instead of misreading it.
    template <typename Machine, typename Base>
    static Machine* As(Base& fSMBase) {
        // Triggers are asked every fixed step: the machine of exactly that class is told by its
        // type alone, and only another one walks the class tree.
        if (typeid(fSMBase) == typeid(Machine)) return static_cast<Machine*>(&fSMBase);
        return dynamic_cast<Machine*>(&fSMBase);
    }

private:
    // Create makes an object of exactly class T, so T's own override is the one a virtual call
    // would reach.
    template <typename T>
    static bool HandlerOf(FSMTrigger& trigger, FSMBase& fSMBase) {
        return static_cast<T&>(trigger).T::HandlerTrigger(fSMBase);
    }

    std::string m_TriggerName;
    Handler handler_ = nullptr;
};

}  // namespace Nq::Game::AI

