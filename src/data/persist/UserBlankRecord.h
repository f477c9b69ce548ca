#pragma once
// Tag of the constructors that make a record with plain field defaults only, for reading
// it back from its file: a record that was read must not run its "new record" set-up
// (new ids, clock stamps, daily renewals) before its saved values are filled in.
namespace Nq::Game::Data {
struct UserBlankRecord {
    explicit UserBlankRecord() = default;
};
} // namespace Nq::Game::Data
