#pragma once
// What the login needs of the player's account record: the identifiers it sends and keeps,
// the passport password (held apart from the saved record) and the first-run flag.
#include <string>

class ILoginAccount {
public:
    virtual ~ILoginAccount() = default;

    virtual std::string PassportId() const = 0;
    virtual void SetPassportId(const std::string& value) = 0;
    virtual std::string UserId() const = 0;
    virtual void SetUserId(const std::string& value) = 0;
    virtual std::string Password() const = 0;
    virtual void SetPassword(const std::string& value) = 0;
    virtual void SetDeviceId(const std::string& value) = 0;
    virtual bool isFirstLogin() const = 0;
    virtual void SetFirstLogin(bool value) = 0;
    // A passport is kept but its password can no longer be had (a lost or replaced key).
    virtual bool PasswordLost() const = 0;
    // The saved account is gone from the servers' view: passport, password and user id are
    // cleared and the next start registers anew. The rest of the record is left as it is.
    virtual void ForgetAccount() = 0;
    // The record changed: written at the next pause or quit.
    virtual void UpdateInfo() = 0;
};
