#pragma once
// Marks a path of a branch model: the room it leads to (set in the model) and the path
// itself, the first path component on the marker's object or below it.
#include "engine/object/Behaviour.h"

namespace TesselEngine {
class BezierPath;
}

namespace Nq::Game::Data {

class PathModelInfo : public TesselEngine::Behaviour {
public:
    int PathId = 0;

    // Found when the marker wakes (and looked up again if asked before that).
    TesselEngine::BezierPath* PathCreator();

    // {"PathId": n}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override;

private:
    TesselEngine::BezierPath* m_PathCreator = nullptr;
    bool m_Found = false;
};

}  // namespace Nq::Game::Data
