#pragma once

// Which transport delivered a reply.
enum class NetworkType : int { Http = 0, Socket = 1 };
