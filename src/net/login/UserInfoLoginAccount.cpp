/*
 * Adapts the login's account interface to the player record. Getters and setters fetch the record
 * afresh on each call, and setters change it in place; UpdateInfo then hands it back to the store,
 * a step ForgetAccount takes by itself. The password has two possible homes, the record and
 * m_runPassword, and the memory copy wins whenever it is set.
 */
#include "net/login/UserInfoLoginAccount.h"

#include "data/records/UserPasswordCipher.h"
#include "data/stores/UserData.h"
#include "data/persist/UserDataRoot.h"
#include "engine/base/Debug.h"

namespace {

constexpr int kPlayerKey = -1;

Nq::Game::Data::UserData& store() {
    return Nq::Game::Data::UserDataRoot::Instance().GetData<Nq::Game::Data::UserData>();
}

// Callers use the result without a null check, so the store must hold a record under this key.
std::shared_ptr<Nq::Game::Data::UserInfo> player() { return store().GetInfo(kPlayerKey); }

}  // namespace

std::string UserInfoLoginAccount::PassportId() const { return player()->PassportId.str(); }
void UserInfoLoginAccount::SetPassportId(const std::string& value) { player()->PassportId = SharedString(value); }
std::string UserInfoLoginAccount::UserId() const { return player()->UserId.str(); }
void UserInfoLoginAccount::SetUserId(const std::string& value) { player()->UserId = SharedString(value); }

std::string UserInfoLoginAccount::Password() const {
    if (m_runPassword) return *m_runPassword;
    // The plain text exists only for the login request that asks for it.
    return player()->GetLoginPassword().value_or(std::string());
}

void UserInfoLoginAccount::SetPassword(const std::string& value) {
    if (player()->SetPassword(value)) {
        // Password() prefers the memory copy, so one left from an earlier failure would hide the
        // password just stored.
        m_runPassword.reset();
        return;
    }
    // No key could be written (a full disk): this run still logs in; the next start finds no
    // usable password and registers anew.
    m_runPassword = value;
    TesselEngine::Debug::LogError(
        "The account password could not be protected: it is kept for this run only and not saved");
}

// True for a registered account with a passport but no password to log in with: none in memory,
// and the stored one is missing or does not decipher.
bool UserInfoLoginAccount::PasswordLost() const {
    if (m_runPassword || player()->isFirstLogin || player()->PassportId.IsNullOrEmpty()) return false;
    const auto& sealed = player()->Password;
    return sealed.IsNullOrEmpty() || !Nq::Game::Data::UserPasswordCipher::Decipher(sealed.str());
}

void UserInfoLoginAccount::ForgetAccount() {
    auto p = player();
    p->PassportId = SharedString();
    p->Password = SharedString();
    p->UserId = SharedString();
    // With the flag set, PasswordLost() answers false for the emptied record. DeviceId keeps its
    // value.
    p->isFirstLogin = true;
    m_runPassword.reset();
    UpdateInfo();
}

void UserInfoLoginAccount::SetDeviceId(const std::string& value) { player()->DeviceId = SharedString(value); }
bool UserInfoLoginAccount::isFirstLogin() const { return player()->isFirstLogin; }
void UserInfoLoginAccount::SetFirstLogin(bool value) { player()->isFirstLogin = value; }
void UserInfoLoginAccount::UpdateInfo() { store().UpdateInfo(player(), kPlayerKey); }
