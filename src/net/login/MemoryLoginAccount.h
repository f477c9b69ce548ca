/*
 * Holds the account in plain members that the setters write and the getters return, with nothing
 * put on disk. UpdateInfo only counts its calls, and ForgetAccount counts itself and calls
 * UpdateInfo as well, so the counters show whether a change was reported.
 */
#pragma once
// An account kept in memory only (tests, and runs without a save).
#include "net/login/ILoginAccount.h"

class MemoryLoginAccount : public ILoginAccount {
public:
    std::string PassportId() const override { return passportId; }
    void SetPassportId(const std::string& value) override { passportId = value; }
    std::string UserId() const override { return userId; }
    void SetUserId(const std::string& value) override { userId = value; }
    std::string Password() const override { return password; }
    void SetPassword(const std::string& value) override { password = value; }
    void SetDeviceId(const std::string& value) override { deviceId = value; }
    bool isFirstLogin() const override { return firstLogin; }
    void SetFirstLogin(bool value) override { firstLogin = value; }
    void UpdateInfo() override { ++updates; }
    // The flag counts only while a passport is kept; without one there is no account whose
    // password could be lost.
    bool PasswordLost() const override { return passwordLost && !passportId.empty(); }
    void ForgetAccount() override {
        passportId.clear();
        password.clear();
        userId.clear();
        passwordLost = false;
        // Makes NetworkManager choose registration once it has the master address.
        firstLogin = true;
        ++forgotten;
        UpdateInfo();
    }

    std::string passportId;
    std::string userId;
    std::string password;
    std::string deviceId;
    bool firstLogin = true;
    bool passwordLost = false;  // the stored password no longer deciphers
    int updates = 0;
    int forgotten = 0;
};
