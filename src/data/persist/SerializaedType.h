#pragma once

namespace Nq::Game::Data {

// Normal: binary, for save stores; Json: text, for configuration tables.
enum class SerializaedType : int { Normal = 0, Json = 1 };

} // namespace Nq::Game::Data
