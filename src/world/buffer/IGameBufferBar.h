#pragma once
// The bar that shows the boosts of the branch on screen. The bar is a screen, above the world:
// the buffer manager opens its view and speaks to whatever component on it takes this interface.
class GameBufferInfo;

class IGameBufferBar {
public:
    virtual ~IGameBufferBar() = default;
    // Refreshes the buffer's icon, or makes one.
    virtual void AddBuffer(const GameBufferInfo& bufferInfo) = 0;
    // Hides the buffer's icon.
    virtual void RemoveBuffer(int bufferId) = 0;
};
