#pragma once
// The resource bar's view interface: the gold, medal and diamond counters, the icon buttons
// that open the shop, the places the reward flights land on, and the bar's layer.
#include <functional>
#include <string>

#include "core/num/IdleNum.h"
#include "engine/base/Math3D.h"
#include "uikit/view/IViewBase.h"
#include "uikit/view/UILayerType.h"

namespace TesselEngine {
class Behaviour;
class Transform;
}  // namespace TesselEngine

class IGameResView : public IViewBase {
public:
    virtual void ButtonAddAction(const std::string& name, std::function<void()> action) = 0;
    virtual void UpdGoldNum(const NQ::Core::Num::IdleNum& newNum, bool isUseAnim) = 0;
    virtual void UpdMedalNum(int newMedalNum, bool isUseAnim) = 0;
    virtual void UpdDiamondNum(int newDiamondNum, bool isUseAnim) = 0;
    virtual TesselEngine::Behaviour* GetMono() = 0;
    virtual TesselEngine::Transform* GetGoldInfo() = 0;
    virtual TesselEngine::Vector3 GetGoldPos() = 0;
    virtual TesselEngine::Vector3 GetDiamondPos() = 0;
    virtual void SetViewLayer(UILayerType uILayer) = 0;
    virtual void ResetViewLayer() = 0;
};
