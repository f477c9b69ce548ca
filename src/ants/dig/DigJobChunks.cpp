/*
 * Finds and digs chunks over two optional models, trying the road before the room. NextChunk and
 * ContainChunk answer with a part and a chunk index, the same pair that DigOne and DigMore take.
 * Either model may be null, and each method tests for that before using it.
 */
#include "ants/dig/DigJobChunks.h"

#include <algorithm>

#include "ants/dig/CompObject.h"

namespace Nq::Game {

DigJobChunks::DigJobChunks(Data::CompObject* road, Data::CompObject* house) : road_(road), house_(house) {}

Data::CompObject* DigJobChunks::Model(DigJobPart part) const {
    return part == DigJobPart::Road ? road_.get() : house_.get();
}

std::optional<DigJobChunk> DigJobChunks::NextChunk() {
    for (DigJobPart part : {DigJobPart::Road, DigJobPart::House}) {
        Data::CompObject* m = Model(part);
        // A road that is missing or answers true here is passed over without being asked for an
        // index, so the room is tried next.
        if (!m || m->IsHaveDig()) continue;
        const int i = m->NextCompIndex(0);
        if (i >= 0) return DigJobChunk{part, i, m->GetCompPos(i)};
    }
    return std::nullopt;
}

std::optional<DigJobChunk> DigJobChunks::ContainChunk(const TesselEngine::Vector3& position) {
    for (DigJobPart part : {DigJobPart::Road, DigJobPart::House}) {
        Data::CompObject* m = Model(part);
        int i = -1;
        if (m && m->ContainComp(position, i)) return DigJobChunk{part, i, m->GetCompPos(i)};
    }
    return std::nullopt;
}

bool DigJobChunks::DigOne(DigJobPart part, int compIndex) {
    Data::CompObject* m = Model(part);
    return m && m->DigOneComp(compIndex);
}

DigJobMoreResult DigJobChunks::DigMore(DigJobPart part, int compIndex, int digNum) {
    DigJobMoreResult r;
    Data::CompObject* room = house_.get();
    if (part == DigJobPart::House) {
        if (!room) return r;
        // The request is capped at what remains: with 3 chunks left and digNum 5, n is 3.
        const int n = std::min(room->GetRemainCompNum(), digNum);
        r.houseCount = n;
        r.houseIndexes = room->DigMoreComp(compIndex, n);
        return r;
    }
    Data::CompObject* way = road_.get();
    if (!way) return r;
    const int n = std::min(way->GetRemainCompNum(), digNum);
    r.roadCount = n;
    r.roadIndexes = way->DigMoreComp(compIndex, n);
    // Only a shortfall on the road reaches the room. With digNum 5 and 2 road chunks remaining, n
    // is 2 and the room is asked for at most 5 - 2 = 3.
    if (n < digNum && room) {
        const int m = std::min(room->GetRemainCompNum(), digNum - n);
        r.houseCount = m;
        // The room's first chunk, unless it is dug already: then the first one that is not,
        // so no room chunk is recorded twice.
        const int first = room->FirstNotDugIndex();
        if (first >= 0) r.houseIndexes = room->DigMoreComp(first, m);
    }
    return r;
}

bool DigJobChunks::IsDigOver() const {
    Data::CompObject* a = road_.get();
    Data::CompObject* b = house_.get();
    return (!a || a->IsDigOver()) && (!b || b->IsDigOver());
}

}  // namespace Nq::Game
