#pragma once
// Owns the objects of one stream (read or to be written) and the root.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/save/NrbfObject.h"

class NrbfGraph {
public:
    NrbfGraph() = default;
    NrbfGraph(const NrbfGraph&) = delete;
    NrbfGraph& operator=(const NrbfGraph&) = delete;
    NrbfGraph(NrbfGraph&&) = default;
    NrbfGraph& operator=(NrbfGraph&&) = default;

    NrbfObject* NewClass(std::shared_ptr<const NrbfClassInfo> info, bool nested = false);
    NrbfObject* NewString(std::string text);
    NrbfObject* NewArray(NrbfTypeInfo elementType, int32_t length);
    NrbfObject* NewPrimitiveArray(NrbfPrimitiveType type, int32_t length) {
        return NewArray(NrbfTypeInfo::Primitive(type), length);
    }
    NrbfObject* NewObject();

    // Decimals travel as their text; the value keeps the index of it.
    NrbfValue Decimal(std::string text);
    const std::string& DecimalText(const NrbfValue& v) const;

    NrbfObject* root = nullptr;
    // Objects in creation order (stream order for a read graph); owned by the graph.
    std::vector<NrbfObject*> objects;
    // Libraries by the id they had in the stream (read graphs only; writers number afresh).
    std::map<int32_t, std::string> libraries;

private:
    // Objects live in fixed-size blocks: stable addresses, one allocation per block.
    static constexpr size_t kBlock = 64;
    std::vector<std::unique_ptr<NrbfObject[]>> blocks_;
    size_t usedInBlock_ = kBlock;
    std::vector<std::string> decimals_;
};
