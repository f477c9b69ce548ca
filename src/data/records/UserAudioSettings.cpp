/*
 * Reads and writes the two mute flags directly in the player record, keeping no copy, so each read
 * asks the store again.
 */
#include "data/records/UserAudioSettings.h"

#include "data/stores/UserData.h"
#include "data/persist/UserDataRoot.h"

namespace Nq::Game::Data {
namespace {

constexpr int kPlayerKey = -1;

UserData& store() { return UserDataRoot::Instance().GetData<UserData>(); }

} // namespace

bool UserAudioSettings::IsBgmMute() const { return store().GetInfo(kPlayerKey)->IsBgmMute; }

bool UserAudioSettings::IsEffectMute() const { return store().GetInfo(kPlayerKey)->IsEffectMute; }

void UserAudioSettings::SetBgmMute(bool mute) {
    auto info = store().GetInfo(kPlayerKey);
    info->IsBgmMute = mute;
    // Hands the record back to the store after the flag is set, under the key it was fetched with.
    store().UpdateInfo(info, kPlayerKey);
}

void UserAudioSettings::SetEffectMute(bool mute) {
    auto info = store().GetInfo(kPlayerKey);
    info->IsEffectMute = mute;
    store().UpdateInfo(info, kPlayerKey);
}

} // namespace Nq::Game::Data
