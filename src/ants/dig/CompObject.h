#pragma once
// The dig order and chunk states of a dig model (the road to a room, or the room's cave): it
// sits beside the engine's DigModel and answers the dig and build manager. A chunk's index is
// its place in the dig order; its state is 0 free, 9 handed out (a stone names it), 1 dug.
// The order is fixed when the model first wakes: breadth first over chunk adjacency from the
// start chunk when the model sets one, else nearest first to the child "StartPoint".
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math3D.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/world/Material.h"

namespace TesselEngine {
class DigModel;
class FracturedChunk;
class GameObject;
class Transform;
}  // namespace TesselEngine

namespace Nq::Game::Data {

class CompObject : public TesselEngine::Behaviour {
public:
    static constexpr int kFree = 0;
    static constexpr int kHandedOut = 9;
    static constexpr int kDug = 1;

    TesselEngine::ObjectRef<TesselEngine::FracturedChunk> StartCompFC;
    // All chunks in dig order.
    std::vector<TesselEngine::ObjectRef<TesselEngine::GameObject>> AllCompGO;
    TesselEngine::ObjectRef<TesselEngine::GameObject> path1LastComp, path2LastComp, path3LastComp;
    int path1LastIndex = 0, path2LastIndex = 0, path3LastIndex = 0;
    std::vector<int> CompStates;
    TesselEngine::ObjectRef<TesselEngine::Transform> startPointTf;

    // Builds the order now if the model has not woken yet (all operations do this first).
    void EnsureSetUp();

    // The first free chunk becomes handed out; its index, or -1 when none is free.
    int NextCompIndex(int proIndex = 0);
    // No chunk is free (all handed out or dug).
    bool IsHaveDig();
    // Every chunk is dug.
    bool IsDigOver();
    // Chunks free or handed out.
    int GetRemainCompNum();
    // The first chunk in dig order at `compPos` (squared distance below 1e-10) that is not dug
    // becomes handed out: its index and true; otherwise -1 and false.
    bool ContainComp(const TesselEngine::Vector3& compPos, int& compIndex);
    // The chunk is hidden and dug. False (and nothing recorded twice) when it was dug already
    // or the index names no chunk.
    bool DigOneComp(int compIndex);
    // Digs `compIndex` and then free chunks from the start of the order until `compNum` chunks
    // were dug or none is free; the indexes newly dug, `compIndex` first. A chunk that was dug
    // already is not listed again.
    std::vector<int> DigMoreComp(int compIndex, int compNum);
    // The first chunk i not dug with i <= count - pastN: the transform of chunk i + pastN - 1.
    bool GetNCompIndex(int pastN, TesselEngine::Transform*& compTf);
    // The listed chunks (a saved job's dug indexes) are hidden and dug; indexes that name no
    // chunk are skipped.
    void InitDigNum(const std::vector<int>& compIndexes);
    // Every chunk's renderer takes the materials.
    void InitMat(const std::vector<std::shared_ptr<TesselEngine::Material>>& mats);
    // Null for an index that names no chunk.
    TesselEngine::Transform* GetCompTF(int compIndex);
    int CompCount();
    TesselEngine::Vector3 StartPos();
    int StartCompIndex() const { return 0; }
    // Dig path 0, 1 or 2 of a room chunk, by the last chunk of each path.
    int GetPathIndex(int compIndex);
    // The first chunk in dig order that is not dug, or -1.
    int FirstNotDugIndex();
    int GetState(int compIndex) const;
    // World position of a chunk now; the model's position for an index that names no chunk.
    TesselEngine::Vector3 GetCompPos(int compIndex);

    // {"StartCompFC": chunk name (else the DigModel's start chunk), "path1LastComp": chunk name,
    //  "path2LastComp", "path3LastComp", "path1LastIndex": n, "path2LastIndex", "path3LastIndex"}
    void ReadProperties(const nlohmann::json& props) override;

protected:
    void Awake() override { EnsureSetUp(); }

private:
    bool Valid(int compIndex) const { return compIndex >= 0 && static_cast<size_t>(compIndex) < CompStates.size(); }
    void Hide(int compIndex);
    TesselEngine::GameObject* FindChunkObject(const std::string& name) const;

    bool setUp_ = false;
    std::string startName_;
    std::string pathLastNames_[3];
};

}  // namespace Nq::Game::Data
