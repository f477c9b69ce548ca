#pragma once
// Reads one binary object stream into a graph. Every length, count and id is
// checked against what remains of the input and against the limits, so a damaged
// stream ends in an error text, never in a crash, a huge allocation or a hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/save/NrbfGraph.h"

struct NrbfReadLimits {
    int maxDepth = 64;                         // objects nested in place inside each other
    size_t maxTotalElements = size_t{1} << 21; // array elements over the whole stream
    size_t maxMembers = 4096;                  // members of one class
    int maxRank = 32;
};

struct NrbfReadResult {
    std::unique_ptr<NrbfGraph> graph; // null on failure
    std::string error;                // why the read failed
    size_t bytesRead = 0;             // up to and including the end record
    size_t trailingBytes = 0;         // bytes after the end record (ignored)
    std::vector<NrbfRecordType> records; // kinds of the records read, in stream order

    bool ok() const { return graph != nullptr; }
};

class NrbfReader {
public:
    static NrbfReadResult Read(std::span<const uint8_t> data, const NrbfReadLimits& limits = {});
};
