#pragma once
// Base of every table and save-store object held by a data root.
#include <string>

namespace Nq::Game::Data {

class BaseDataClass {
public:
    virtual ~BaseDataClass() = default;

    // Write the cached documents.
    virtual void SaveDate() = 0;

    // Folder under which this object's documents lie ("GameData" or "UserData"), set by its root.
    std::string filePath;
};

} // namespace Nq::Game::Data
