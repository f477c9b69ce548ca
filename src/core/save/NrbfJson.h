#pragma once
// Readable JSON view of a read graph, for the save tool and for diagnostics.
// Objects written in place appear nested; references appear as {"$ref": id}.
#include <nlohmann/json.hpp>

#include "core/save/NrbfGraph.h"

class NrbfJson {
public:
    static nlohmann::ordered_json ToJson(const NrbfGraph& graph);
    static nlohmann::ordered_json Value(const NrbfGraph& graph, const NrbfValue& v, int depth = 0);
    static nlohmann::ordered_json Object(const NrbfGraph& graph, const NrbfObject& o, int depth = 0);
    static nlohmann::ordered_json Type(const NrbfTypeInfo& t);
};
