#pragma once

// Selects the request encoding and the reply parsing for the whole client.
enum class ResponseContentType : int { Stream = 0, Json = 1 };
