#pragma once
// A save file that is there but cannot be opened or read (its permissions, an I/O error) loads as
// damaged with a reason that starts with kUnreadableSave. Unlike a damaged file it is never moved
// aside: it is reported with its cause and left in place, and its store is not written over it.
#include <string_view>

#include "data/persist/NormalSerializaed.h"

namespace Nq::Game::Data {

inline constexpr std::string_view kUnreadableSave = "unreadable: ";

inline bool IsUnreadableSave(const NormalSerializaed::LoadResult& r) {
    return r.state == NormalSerializaed::LoadState::Damaged && r.error.rfind(kUnreadableSave, 0) == 0;
}

} // namespace Nq::Game::Data
