#pragma once
#include <cstdint>
#include <vector>

// The byte blocks that travel between client and server.
using NetBytes = std::vector<std::uint8_t>;
