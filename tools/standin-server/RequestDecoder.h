#pragma once
// Decodes one request of the game's text protocol as the servers see it:
// prefix, URL escape of the signed text, signature, key=value pairs.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

struct DecodedRequest {
    bool prefixOk = false;    // "d=" over HTTP, "?d=" over a socket
    bool wellFormed = false;  // escapes and pairs parsed
    bool signatureOk = false; // MD5 of the text before "&sign=" matches
    std::string text;         // the request text without the signature
    std::string sign;
    std::vector<std::pair<std::string, std::string>> pairs; // in request order, values unescaped

    // The first value under the key, compared exactly.
    std::optional<std::string> Value(std::string_view key) const;
    std::optional<int> IntValue(std::string_view key) const;
};

class RequestDecoder {
public:
    static DecodedRequest Decode(std::string_view body, bool socket);
    // Form decoding: "+" is a space, "%xx" a byte; none for a broken escape.
    static std::optional<std::string> Unescape(std::string_view text);
};

} // namespace standin
