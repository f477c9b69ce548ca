#pragma once
// Writes a graph as one binary object stream, the way the format's own writer
// orders and numbers it: objects breadth first from the root, one id counter for
// objects, texts and libraries, negative ids for values written in place, the full
// class record once per class and ClassWithId after, libraries just before their
// first use, and runs of nulls in arrays folded into one record.
#include <cstdint>
#include <string>
#include <vector>

#include "core/save/NrbfGraph.h"

struct NrbfWriteResult {
    std::vector<uint8_t> bytes;
    std::string error; // set when the graph could not be written (bytes are then incomplete)
    bool ok() const { return error.empty(); }
};

class NrbfWriter {
public:
    // Writes the graph reachable from `root` (the graph's root when null).
    static NrbfWriteResult Write(const NrbfGraph& graph, const NrbfObject* root = nullptr);
};
