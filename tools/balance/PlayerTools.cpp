/*
 * Reads the player's currencies and the current branch from the live game, and finds and presses
 * buttons by scene path. Each call looks its record or object up again, so a caller sees the
 * effect of its last press without refreshing anything. Press and WaitShown also let game time
 * pass through the host, so gold and windows may differ once they return.
 */
#include "PlayerTools.h"

#include <deque>

#include "ScriptedPlayer.h"
#include "data/persist/UserDataRoot.h"
#include "data/records/UserResInfo.h"
#include "data/stores/UserResData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "world/MapManager.h"

namespace balance::tools {

using NQ::Core::Num::IdleNum;

namespace {
std::shared_ptr<Nq::Game::Data::UserResInfo> Res() {
    return Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserResData>().GetInfo(-1);
}
}  // namespace

IdleNum Gold() {
    auto res = Res();
    return res && res->Gold ? *res->Gold : IdleNum::zero;
}
int Medals() {
    auto res = Res();
    return res ? res->MedalNum : 0;
}
int Diamonds() {
    auto res = Res();
    return res ? res->Diamond : 0;
}

int CurrentBranch() {
    auto* m = TesselEngine::Object::FindObjectOfType<Nq::Game::MapManager>();
    return m && m->curBranchId() > 0 ? m->curBranchId() : 1;
}

bool Shown(const std::string& path) {
    return TesselEngine::GameObject::Find(path) != nullptr;
}

bool Interactable(const std::string& path) {
    TesselEngine::GameObject* g = TesselEngine::GameObject::Find(path);
    if (!g || !g->activeInHierarchy()) return false;
    auto* b = g->GetComponent<TesselEngine::Button>();
    return b && b->interactable();
}

std::string PathOf(TesselEngine::GameObject* g) {
    std::string path;
    for (TesselEngine::Transform* t = g ? g->transform() : nullptr; t; t = t->parent()) {
        const std::string& n = t->gameObject()->name();
        path = path.empty() ? n : n + "/" + path;
    }
    return path;
}

// The name order outranks the depth: with names "OK" then "Cancel", an "OK" four levels down wins
// over a "Cancel" at the top. That is why the buttons are collected first and matched afterwards.
// `root` must not be null.
std::optional<std::string> FindButton(TesselEngine::GameObject* root, const std::vector<std::string>& names) {
    std::vector<TesselEngine::GameObject*> found;
    std::deque<TesselEngine::GameObject*> open{root};
    while (!open.empty()) {
        TesselEngine::GameObject* g = open.front();
        open.pop_front();
        // An inactive object is dropped with its whole subtree.
        if (!g->activeInHierarchy()) continue;
        auto* b = g->GetComponent<TesselEngine::Button>();
        if (b && b->interactable()) found.push_back(g);
        TesselEngine::Transform* t = g->transform();
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i)->gameObject());
    }
    for (const std::string& n : names)
        for (TesselEngine::GameObject* g : found)
            if (g->name() == n) return PathOf(g);
    return std::nullopt;
}

// True means the press was delivered, not that the game accepted it; callers that need to know
// compare a record before and after. The short run afterwards gives the game time to react.
bool Press(PlayerHost& host, const std::string& path) {
    TesselEngine::GameObject* g = TesselEngine::GameObject::Find(path);
    if (!g) return false;
    auto* b = g->GetComponent<TesselEngine::Button>();
    if (!b) {
        // A list's toggle is turned on as its click does; anything else takes the finger's press.
        auto* toggle = g->GetComponent<TesselEngine::Toggle>();
        if (!toggle || !g->activeInHierarchy()) return host.Click(path);
        if (!toggle->interactable()) return false;
        host.Act([toggle] { toggle->SetIsOn(true); });
        host.Run(0.1f);
        return true;
    }
    if (!b->interactable()) return false;
    host.Act([b] { b->Press(); });
    host.Run(0.1f);
    return true;
}

// Looks before the first step and once more after the last: for 1 second that is four steps and up
// to five looks.
bool WaitShown(PlayerHost& host, const std::string& path, float seconds) {
    for (float t = 0; t < seconds; t += 0.25f) {
        if (Shown(path)) return true;
        host.Run(0.25f);
    }
    return Shown(path);
}

}  // namespace balance::tools
