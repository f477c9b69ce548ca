/*
 * Chooses a state's transition by asking its triggers in mapping order and changing the machine on
 * the first that holds. AddTriggerMap records the target id and has CreateTrigger build the
 * trigger through the registry. Reason reads the first few triggers from m_Asked and the rest from
 * m_Triggers, and Fire looks up the target by trigger name.
 */
#include "ants/fsm/FSMState.h"

#include "ants/fsm/FSMBase.h"
#include "ants/fsm/FSMTriggerRegistry.h"
#include "engine/base/Debug.h"

namespace Nq::Game::AI {

void FSMState::Reason(FSMBase& fSMBase) {
    // The kept first ones, then any the list holds past them, in mapping order.
    for (size_t i = 0; i < m_AskedCount; ++i) {
        const Asked& asked = m_Asked[i];
        FSMTrigger& trigger = *asked.trigger;
        // The stored function is called directly when there is one; a null handler falls back to
        // the virtual call.
        if (!(asked.handler ? asked.handler(trigger, fSMBase) : trigger.HandlerTrigger(fSMBase))) continue;
        Fire(fSMBase, trigger);
        // Fire may already have made another state current, so the later triggers of this one must
        // not be asked.
        return;
    }
    if (!m_MoreThanInline) return;
    // Index walk: a trigger's condition cannot change this list, but keep it safe anyway.
    for (size_t i = kAskedInline; i < m_Triggers.size(); ++i) {
        FSMTrigger& trigger = *m_Triggers[i];
        if (!trigger.HandlerTrigger(fSMBase)) continue;
        Fire(fSMBase, trigger);
        return;
    }
}

void FSMState::Fire(FSMBase& fSMBase, const FSMTrigger& trigger) {
    auto it = m_ChangeMap.find(trigger.TriggerName());
    if (it != m_ChangeMap.end()) fSMBase.ChangeState(it->second);
}

bool FSMState::AddTriggerMap(const std::string& triggerName, int stateId) {
    if (m_ChangeMap.count(triggerName) > 0) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "FSMState {0}: trigger {1} is already mapped; the first mapping stays", StateId,
                                       triggerName);
        return false;
    }
    m_ChangeMap.emplace(triggerName, stateId);
    // The mapping is taken out again on failure, so the same name can be mapped later.
    if (!CreateTrigger(triggerName)) {
        m_ChangeMap.erase(triggerName);
        return false;
    }
    return true;
}

bool FSMState::CreateTrigger(const std::string& triggerName) {
    std::unique_ptr<FSMTrigger> trigger = FSMTriggerRegistry::Create(triggerName);
    if (!trigger) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error, "FSMState {0}: no trigger class {1}", StateId,
                                       FSMTriggerRegistry::ClassNameOf(triggerName));
        return false;
    }
    if (trigger->TriggerName() != triggerName) {
        // Its name would find no mapping, so the trigger could never lead anywhere.
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "FSMState {0}: trigger class {1} names itself {2}", StateId,
                                       FSMTriggerRegistry::ClassNameOf(triggerName), trigger->TriggerName());
        return false;
    }
    // The size before the append is the new trigger's index: the first four also go into m_Asked,
    // and the fifth sets the flag. The raw pointers stay valid when the vector grows, because only
    // the unique_ptrs move.
    if (m_Triggers.size() < kAskedInline)
        m_Asked[m_AskedCount++] = {trigger.get(), trigger->handler()};
    else
        m_MoreThanInline = true;
    m_Triggers.push_back(std::move(trigger));
    return true;
}

}  // namespace Nq::Game::AI
