#pragma once
// The modify-time text of save documents: the local wall-clock date and time, to the second.
#include <string>

namespace Nq::Game::Data {

class UserInfoTime {
public:
    // "yyyy/MM/dd HH:mm:ss" of the real clock in the local time zone.
    static std::string Now();
};

} // namespace Nq::Game::Data
