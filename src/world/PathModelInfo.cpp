/*
 * Finds the path below a marker once and then serves it from a cache.
 */
#include "world/PathModelInfo.h"

#include "engine/object/GameObject.h"
#include "engine/object/JsonProps.h"
#include "engine/world/BezierPath.h"

namespace Nq::Game::Data {

void PathModelInfo::Awake() {
    m_PathCreator = gameObject()->GetComponentInChildren<TesselEngine::BezierPath>(true);
    // Set even when no path was found, so a marker without one is not searched on every call.
    m_Found = true;
}

TesselEngine::BezierPath* PathModelInfo::PathCreator() {
    if (!m_Found && gameObject()) Awake();
    return m_PathCreator;
}

void PathModelInfo::ReadProperties(const nlohmann::json& props) {
    TesselEngine::Behaviour::ReadProperties(props);
    TesselEngine::JsonProps::Read(props, "PathId", PathId);
}

}  // namespace Nq::Game::Data
