#pragma once
// Keeps the account password out of the save file: AES-256-GCM under a random key made
// once per install and kept in a key file (mode 0600) in the private data folder, beside
// but outside "UserData". The record holds base64(nonce | cipher text | tag) only.
#include <optional>
#include <string>
#include <string_view>

namespace Nq::Game::Data {

class UserPasswordCipher {
public:
    static constexpr const char* kKeyFileName = "install.key";

    // Folder of the key file; empty (the default) means the app's persistent data path.
    static void SetKeyFolder(std::string folder);
    static std::string KeyFilePath();

    // None when no key can be had (the failure is logged, never the text).
    static std::optional<std::string> Encipher(std::string_view plain);
    // None for a text that was not made with this install's key, or that was changed.
    static std::optional<std::string> Decipher(std::string_view cipherText);

private:
    static std::string& keyFolder();
};

} // namespace Nq::Game::Data
