#pragma once
// The resource bar's rules: redraws the counters from the player's currencies whenever a
// sender says they changed, with the reward flights first where effects are allowed, opens the
// shop at its gold or diamond section, and lifts the bar above a window that asks for it.
#include <memory>

#include "core/bus/IBindable.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "screens/main/IGameResView.h"
#include "uikit/view/ViewBaseControl.h"

class GameMain;
namespace Nq::Game::Data {
class UserResInfo;
}

namespace Nq::Game::UI {

class GameResViewControl : public ViewBaseControl<IGameResView> {
public:
    class BindProcesser : public IBindable {
    public:
        explicit BindProcesser(GameResViewControl* control) : m_control(control) {}
        bool isBindValid() override { return true; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void Receive_Update_User_Res_Gold_Message(Message& msg);
        void Receive_Update_User_Res_Medal_Message(Message& msg);
        void Receive_Update_User_Res_Diamond_Message(Message& msg);
        void Receive_Update_User_Res_By_Box_Message(Message& msg);
        void Receive_Change_Game_Res_View_Layer_Message(Message& msg);
        void Receive_Reset_Game_Res_View_Layer_Message(Message& msg);
        GameResViewControl* m_control;
    };

    explicit GameResViewControl(IGameResView* view) : ViewBaseControl(view) {}
    ~GameResViewControl() override;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

    void GetDiamondClickAction();
    void GetGoldClickAction();

    // Effects play only on the main tab, with bvalue set, while the merge window is closed.
    static bool EffectsAllowed(bool bvalue);

private:
    friend class BindProcesser;
    TesselEngine::Routine GoldFly(TesselEngine::Vector3 from);
    TesselEngine::Routine DiamondFly(std::vector<TesselEngine::Vector3> from);
    TesselEngine::Routine TreasureFly(TesselEngine::Vector3 from);
    void StartRoutine(TesselEngine::Routine r);
    void DrawAll(bool anim);
    Nq::Game::Data::UserResInfo* Res() const;

    std::shared_ptr<Nq::Game::Data::UserResInfo> userResInfo;
    std::shared_ptr<BindProcesser> m_BindProcesser;
    int m_BindId = 0;
    TesselEngine::ObjectRef<GameMain> m_BindMain;
};

}  // namespace Nq::Game::UI
