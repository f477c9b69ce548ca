#pragma once
// The login's account backed by the player record (store UserData, key -1): identifiers and
// the first-run flag kept as saved, the password only ever stored enciphered. When the key
// that protects it cannot be written, the password is kept in memory for this run only.
#include <optional>
#include <string>

#include "net/login/ILoginAccount.h"

class UserInfoLoginAccount : public ILoginAccount {
public:
    std::string PassportId() const override;
    void SetPassportId(const std::string& value) override;
    std::string UserId() const override;
    void SetUserId(const std::string& value) override;
    std::string Password() const override;
    void SetPassword(const std::string& value) override;
    void SetDeviceId(const std::string& value) override;
    bool isFirstLogin() const override;
    void SetFirstLogin(bool value) override;
    void UpdateInfo() override;
    bool PasswordLost() const override;
    void ForgetAccount() override;

private:
    std::optional<std::string> m_runPassword;
};
