#pragma once
// Small helpers the left and right menus share: the branch on show from the parameter board,
// tunables, bus posts and the bus binding of a controller.
#include <memory>
#include <string_view>

#include "core/app/GameMain.h"
#include "core/bus/IBindable.h"
#include "core/bus/Message.h"
#include "engine/object/ObjectRef.h"

namespace SideTools {

// "MapId" and "BranchId" of "LOAD_GAME_SCENE_INFO"; the values stay as they were when the
// board has no entry.
void ReadShownBranch(int& mapId, int& branchId);
int Param(std::string_view key);
// A tunable that is a wait in seconds: one that comes out 0 or less (or is missing) is taken
// as one second, with an error line, so no offer or countdown ends in the frame it starts.
int WaitParam(std::string_view key);
void Post(Message msg);
// Open rooms of map 1, branch 1 (what unlocks the menus' buttons and offers).
int FirstBranchOpenRooms();

// A controller's binding to the bus: bound while the view is enabled.
class Binding {
public:
    ~Binding() { Unbind(); }
    void Bind(std::shared_ptr<IBindable> receiver);
    void Unbind();
    int id() const { return m_BindID; }

private:
    std::shared_ptr<IBindable> m_Receiver;
    int m_BindID = 0;
    TesselEngine::ObjectRef<GameMain> m_Main;
};

}  // namespace SideTools
