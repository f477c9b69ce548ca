#pragma once
// The chunk side of a dig job's stone operations, over its road model and its room model: the
// road is handed out before the room, a chunk found at a position is taken over, and a dig
// that takes several chunks at once overflows from the road into the room. It gives chunk
// indexes and positions; the dig and build manager makes the stones and keeps the saved job.
#include <optional>
#include <vector>

#include "engine/base/Math3D.h"
#include "engine/object/ObjectRef.h"

namespace Nq::Game::Data {
class CompObject;
}

namespace Nq::Game {

// Which model a chunk belongs to; the values are those of the stone types (road 0, room 1).
enum class DigJobPart : int { Road = 0, House = 1 };

struct DigJobChunk {
    DigJobPart part = DigJobPart::Road;
    int compIndex = -1;
    TesselEngine::Vector3 position{0.0f};  // the chunk's world position now
};

struct DigJobMoreResult {
    std::vector<int> roadIndexes;   // newly dug road chunks, for the job's DigRoadIndex
    std::vector<int> houseIndexes;  // newly dug room chunks, for the job's DigHouseIndex
    int roadCount = 0;              // n: chunks counted for the skill books on the road
    int houseCount = 0;             // m (or n for a room stone): chunks counted in the room
};

class DigJobChunks {
public:
    DigJobChunks() = default;
    DigJobChunks(Data::CompObject* road, Data::CompObject* house);

    Data::CompObject* road() const { return road_.get(); }
    Data::CompObject* house() const { return house_.get(); }

    // The next free chunk, road first, now handed out; none when both have none free.
    std::optional<DigJobChunk> NextChunk();
    // A chunk not dug at that position, road first, now handed out; none when there is none.
    std::optional<DigJobChunk> ContainChunk(const TesselEngine::Vector3& position);
    // One chunk dug: true when it was not dug before (record it then, and only then).
    bool DigOne(DigJobPart part, int compIndex);
    // A chunk dug together with up to digNum - 1 more: a room chunk digs further room chunks; a
    // road chunk digs further road chunks and what is left over goes to the room, starting
    // with the room's first chunk not dug.
    DigJobMoreResult DigMore(DigJobPart part, int compIndex, int digNum);
    // Both models are fully dug (a missing model counts as dug).
    bool IsDigOver() const;

private:
    Data::CompObject* Model(DigJobPart part) const;

    TesselEngine::ObjectRef<Data::CompObject> road_;
    TesselEngine::ObjectRef<Data::CompObject> house_;
};

}  // namespace Nq::Game
