#pragma once
// The timed buffers of the current map's branches (today the working periods of waiter ants,
// which the ant manager adds) and the boost bar that shows those of the branch on screen. A
// buffer's icon appears once its begin time has come and leaves at its end time, when the
// buffer's end callback runs; each icon's fill grows to full at the end. A half-second routine
// does the showing and removing. Buffers are not saved.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"
#include "world/IManager.h"
#include "world/buffer/GameBufferInfo.h"
#include "world/buffer/IGameBufferBar.h"

namespace Nq::Game::Data {
class UserMapInfo;
}
namespace TesselEngine {
class GameObject;
}

class GameBufferManager : public SingletonOfMono<GameBufferManager>, public Nq::Game::IManager {
public:
    using BufferEndAction = std::function<void(const GameBufferInfo&)>;

    static constexpr const char* kViewPath = "Prefab/UI/CommonView";
    static constexpr const char* kViewName = "GameBufferView";

    // --- life-cycle ---
    // Takes the ids, makes empty maps for every opened branch of the map and starts the
    // half-second routine (its first pass runs at once).
    void Init(int mapId, int branchId) override;
    void UnlockNewBranch(int mapId, int branchId, bool isNewMap) override;
    void SwitchMapBranch(int mapId, int branchId) override;

    // Stores the buffer under its branch and id (replacing one of the same id) with its end
    // callback, which may be empty. Shown by the routine, not at once; ignored for a branch
    // without maps (not an opened branch of the current map).
    void AddGameBuffer(const GameBufferInfo& bufferInfo, BufferEndAction bufferEndAction);
    void RemoveGameBuffer(const GameBufferInfo& bufferInfo);
    // Forgets the buffer; on the branch on screen also takes its icon away and runs its end
    // callback.
    void RemoveGameBuffer(int branchId, int bufferId);
    // Marks it shown and puts its icon in the bar, making the bar first when needed.
    void ShowBuffer(GameBufferInfo& bufferInfo);

    // One pass of the routine (what it does every half second).
    void BufferPass();

    // --- state, for the views and tests ---
    int curMapId() const { return m_CurMapId; }
    int curBranchId() const { return m_CurBranchId; }
    // The bar on its view, or null before the first buffer showed (or once the view is gone).
    IGameBufferBar* View() const;
    // The stored buffer, or null.
    const GameBufferInfo* Find(int branchId, int bufferId) const;

protected:
    void OnDisable() override;

private:
    TesselEngine::Routine Buffer_IE();

    std::shared_ptr<Nq::Game::Data::UserMapInfo> m_UserMapInfo;
    std::map<int, std::map<int, GameBufferInfo>> m_AllBufferinfo_Dic;
    std::map<int, std::map<int, BufferEndAction>> m_OnBufferEndAction_Dic;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_GameBufferView;
    std::vector<int> m_WaitRemove_List;
};
