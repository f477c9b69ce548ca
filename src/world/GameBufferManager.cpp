/*
 * Keeps timed buffers per branch and turns their begin and end times into icons on the bar and end
 * callbacks. Init makes an empty pair of maps for each opened branch and starts Buffer_IE, which
 * calls BufferPass every half second; the pass shows what has begun on the current branch and
 * removes what has ended on any branch. Buffers and callbacks lie in two maps under the same
 * branch and buffer ids, so both have to be changed together. Switching branches swaps the icons
 * but leaves the stored buffers alone.
 */
#include "world/GameBufferManager.h"

#include "core/time/DateTimeTool.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserMapInfos.h"
#include "data/stores/UserMapData.h"
#include "engine/object/GameObject.h"
#include "uikit/view/UIManager.h"

using Nq::Tools::DateTimeTool;

void GameBufferManager::Init(int mapId, int branchId) {
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    m_UserMapInfo.reset();
    for (const auto& m :
         Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserMapData>().GetInfo(-1)->UserMapInfo_List)
        if (m && m->MapId == mapId) {
            m_UserMapInfo = m;
            break;
        }
    m_AllBufferinfo_Dic.clear();
    m_OnBufferEndAction_Dic.clear();
    if (m_UserMapInfo)
        for (const auto& b : m_UserMapInfo->CurOpenBranchs)
            if (b) {
                // Indexing creates the empty entry, and AddGameBuffer accepts a buffer only for a
                // branch that has one. When the map has no user record, no entries are made and
                // added buffers are dropped.
                m_AllBufferinfo_Dic[b->BranchId];
                m_OnBufferEndAction_Dic[b->BranchId];
            }
    // Should Init run again, stopping the routine by its name keeps a second one from running
    // beside it.
    StopCoroutine("Buffer_IE");
    StartCoroutine(Buffer_IE(), "Buffer_IE");
}

// The buffers are dropped without running their end callbacks.
void GameBufferManager::OnDisable() {
    StopAllCoroutines();
    m_AllBufferinfo_Dic.clear();
    m_OnBufferEndAction_Dic.clear();
    m_WaitRemove_List.clear();
}

void GameBufferManager::UnlockNewBranch(int mapId, int branchId, bool isNewMap) {
    (void)isNewMap;
    if (mapId != m_CurMapId) return;
    m_AllBufferinfo_Dic[branchId].clear();
    m_OnBufferEndAction_Dic[branchId].clear();
}

TesselEngine::Routine GameBufferManager::Buffer_IE() {
    while (true) {
        BufferPass();
        co_await TesselEngine::WaitForSeconds{0.5f};
    }
}

void GameBufferManager::BufferPass() {
    const std::int64_t now = DateTimeTool::GetNowTimeStamp();
    // Branch ids first: a removal's end callback may add or remove buffers meanwhile.
    std::vector<int> branches;
    for (const auto& entry : m_AllBufferinfo_Dic) branches.push_back(entry.first);
    for (int branch : branches) {
        auto it = m_AllBufferinfo_Dic.find(branch);
        // An end callback run for an earlier branch may have emptied the maps, so the branch is
        // looked up afresh.
        if (it == m_AllBufferinfo_Dic.end()) continue;
        // 1.
        m_WaitRemove_List.clear();
        for (auto& [id, buffer] : it->second) {
            // Both ends count: with times 100 to 160 the icon shows from a pass at 100 and the
            // buffer is removed by a pass at 160. On a branch off screen IsShow stays false, and
            // the icon waits for the first pass after switching there.
            if (branch == m_CurBranchId && !buffer.IsShow && now >= buffer.BeginTime) ShowBuffer(buffer);
            // Only noted here, since erasing from the map inside this loop would break its
            // iterator.
            if (now >= buffer.EndTime) m_WaitRemove_List.push_back(id);
        }
        // 2.
        const std::vector<int> ended = m_WaitRemove_List;
        // The loop below works on a local copy, because an end callback may reach code that clears
        // or refills the member list.
        m_WaitRemove_List.clear();
        for (int id : ended) RemoveGameBuffer(branch, id);
    }
}

void GameBufferManager::AddGameBuffer(const GameBufferInfo& bufferInfo, BufferEndAction bufferEndAction) {
    auto buffers = m_AllBufferinfo_Dic.find(bufferInfo.BranchId);
    auto actions = m_OnBufferEndAction_Dic.find(bufferInfo.BranchId);
    if (buffers == m_AllBufferinfo_Dic.end() || actions == m_OnBufferEndAction_Dic.end()) return;
    buffers->second[bufferInfo.BufferId] = bufferInfo;
    actions->second[bufferInfo.BufferId] = std::move(bufferEndAction);
}

void GameBufferManager::RemoveGameBuffer(const GameBufferInfo& bufferInfo) {
    RemoveGameBuffer(bufferInfo.BranchId, bufferInfo.BufferId);
}

void GameBufferManager::RemoveGameBuffer(int branchId, int bufferId) {
    // 1.
    auto buffers = m_AllBufferinfo_Dic.find(branchId);
    if (buffers == m_AllBufferinfo_Dic.end()) return;
    auto found = buffers->second.find(bufferId);
    if (found == buffers->second.end()) return;
    // Copied because the erase below destroys the stored buffer, which the callback still needs.
    // The buffer and its callback both leave the maps before the callback runs, so it can add a
    // buffer with the same id without losing it.
    const GameBufferInfo buffer = found->second;
    buffers->second.erase(found);
    BufferEndAction action;
    if (auto actions = m_OnBufferEndAction_Dic.find(branchId); actions != m_OnBufferEndAction_Dic.end()) {
        if (auto a = actions->second.find(bufferId); a != actions->second.end()) {
            action = std::move(a->second);
            actions->second.erase(a);
        }
    }
    // 2.
    if (branchId != m_CurBranchId) return;
    // 3.
    if (buffer.IsShow)
        if (IGameBufferBar* bar = View()) bar->RemoveBuffer(bufferId);
    // 4.
    if (action) action(buffer);
}

// Looks the bar up on each call, so it gives null again when the view object is gone.
IGameBufferBar* GameBufferManager::View() const {
    TesselEngine::GameObject* go = m_GameBufferView.get();
    return go ? go->GetComponent<IGameBufferBar>() : nullptr;
}

void GameBufferManager::ShowBuffer(GameBufferInfo& bufferInfo) {
    // Written through the reference into the stored buffer, so the next pass does not add the icon
    // a second time.
    bufferInfo.IsShow = true;
    if (!m_GameBufferView) {
        if (UIManager* ui = UIManager::Instance()) {
            TesselEngine::GameObject* view = nullptr;
            ui->GetView(kViewPath, kViewName, view, true);
            if (view) {
                ui->ShowView(view);
                m_GameBufferView = view;
            }
        }
    }
    if (IGameBufferBar* bar = View()) bar->AddBuffer(bufferInfo);
}

// Removes the old branch's icons while m_CurBranchId still names it. IsShow is kept on those
// buffers, so coming back puts their icons up at once, without waiting for a pass. Without a bar
// just the ids change.
void GameBufferManager::SwitchMapBranch(int mapId, int branchId) {
    IGameBufferBar* bar = View();
    // 1.
    if (auto old = m_AllBufferinfo_Dic.find(m_CurBranchId); old != m_AllBufferinfo_Dic.end() && bar)
        for (const auto& [id, buffer] : old->second)
            if (buffer.IsShow) bar->RemoveBuffer(id);
    // 2.
    m_CurMapId = mapId;
    m_CurBranchId = branchId;
    // 3.
    if (auto now = m_AllBufferinfo_Dic.find(branchId); now != m_AllBufferinfo_Dic.end() && bar)
        for (const auto& [id, buffer] : now->second)
            if (buffer.IsShow) bar->AddBuffer(buffer);
}

// The pointer leads into the stored map and holds until that buffer is removed or the maps are
// cleared.
const GameBufferInfo* GameBufferManager::Find(int branchId, int bufferId) const {
    auto buffers = m_AllBufferinfo_Dic.find(branchId);
    if (buffers == m_AllBufferinfo_Dic.end()) return nullptr;
    auto it = buffers->second.find(bufferId);
    return it == buffers->second.end() ? nullptr : &it->second;
}
