#pragma once
// The trigger classes of the worker ant's machine, one per member of AntTrrigeId, each named
// after its member. They read the machine's flags and keep nothing of their own.
#include "ants/fsm/FSMTrigger.h"

namespace Nq::Game::AI {

#define TW_ANT_TRIGGER(Name)                                   \
    class Name##Trigger : public FSMTrigger {                  \
    public:                                                    \
        void InitTrigger() override { SetTriggerName(#Name); } \
        bool HandlerTrigger(FSMBase& fSMBase) override;        \
    };

TW_ANT_TRIGGER(BirthOver)
TW_ANT_TRIGGER(CanLeave)
TW_ANT_TRIGGER(StartBuild)
TW_ANT_TRIGGER(ArrivedHome)
TW_ANT_TRIGGER(ArrivedTarget)
TW_ANT_TRIGGER(ArrivedStone)
TW_ANT_TRIGGER(TakeStoneOver)
TW_ANT_TRIGGER(BuildOver)
TW_ANT_TRIGGER(UpdTargetStone)
TW_ANT_TRIGGER(DropStoneEnd)

#undef TW_ANT_TRIGGER

}  // namespace Nq::Game::AI
