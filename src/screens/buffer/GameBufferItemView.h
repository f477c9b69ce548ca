#pragma once
// One icon of the boost bar: the buffer's picture ("Textures/UI/BufferIcon/<id>") and a fill
// that grows from the share of the buffer's time already passed to full at its end. A buffer
// of no length shows full.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "world/buffer/GameBufferInfo.h"

namespace TesselEngine {
class Image;
}

class GameBufferItemView : public TesselEngine::Behaviour {
public:
    static constexpr const char* kIconPath = "Textures/UI/BufferIcon";

    void ShowUI(const GameBufferInfo& bufferInfo);

    const GameBufferInfo& BufferInfo() const { return m_BufferInfo; }
    TesselEngine::Image* Img_BufferIcon() const { return m_Icon.get(); }
    TesselEngine::Image* Img_BufferCd() const { return m_Cd.get(); }
    // The share of the buffer's time passed at `now` (0 to 1; 1 for a buffer of no length).
    static float Passed(const GameBufferInfo& bufferInfo, std::int64_t now);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Bind();

    GameBufferInfo m_BufferInfo;
    TesselEngine::ObjectRef<TesselEngine::Image> m_Icon;
    TesselEngine::ObjectRef<TesselEngine::Image> m_Cd;
    TesselEngine::Tween m_FillTween;
};
