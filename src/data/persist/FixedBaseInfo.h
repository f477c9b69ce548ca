#pragma once
// Base of every configuration document. Documents are plain data mapped to JSON by name.

namespace Nq::Game::Data {

class FixedBaseInfo {
public:
    virtual ~FixedBaseInfo() = default;
};

} // namespace Nq::Game::Data
