#pragma once
// Turns template nodes into detached object trees (no life-cycle calls yet; the caller adopts
// the tree into a scene). Nested template references are followed with cycle detection and a
// depth limit. Problems are logged with the template's path and skipped, never thrown.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace TesselEngine {

class GameObject;
class Template;

class TemplateBuilder {
public:
    static constexpr int kMaxDepth = 64;

    // The whole template as one detached tree; the root takes the template's name unless
    // the node names itself. Null if the root node is not usable.
    static std::unique_ptr<GameObject> Build(const Template& tpl);
    // One node of `tpl` (e.g. a scene's root entry) as a detached tree.
    static std::unique_ptr<GameObject> BuildNode(const Template& tpl, const nlohmann::json& node);
    // Detached deep copy of an object tree (see Component::Clone).
    static std::unique_ptr<GameObject> Clone(const GameObject& original);

private:
    explicit TemplateBuilder(const Template& tpl);
    std::unique_ptr<GameObject> Node(const Template& tpl, const nlohmann::json& node, int depth,
                                     const std::string& defaultName);
    std::unique_ptr<GameObject> Reference(const Template& from, const nlohmann::json& node, int depth);
    void ApplyCommon(const Template& tpl, const nlohmann::json& node, GameObject& obj, bool overrides);

    std::vector<std::string> stack_;  // template paths being expanded, outermost first
};

}  // namespace TesselEngine
