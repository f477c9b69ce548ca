/*
 * Takes a request apart in layers: prefix, outer escape, signature, then the pairs with their own
 * escape. Decode fills the result as it goes and returns early at the first broken layer, so the
 * flags tell how far it came.
 */
#include "RequestDecoder.h"

#include <charconv>

#include "core/tools/MD5Utils.h"

namespace standin {

std::optional<std::string> DecodedRequest::Value(std::string_view key) const {
    for (const auto& [k, v] : pairs) {
        if (k == key) {
            return v;
        }
    }
    return std::nullopt;
}

std::optional<int> DecodedRequest::IntValue(std::string_view key) const {
    auto v = Value(key);
    if (!v) {
        return std::nullopt;
    }
    int out = 0;
    // The whole value must be a number in int range: "-5" is accepted, while "12x", "+5" and an
    // overflowing value give none.
    auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    if (ec != std::errc() || end != v->data() + v->size()) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> RequestDecoder::Unescape(std::string_view text) {
    auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" fails here, while "%41" gives 4 * 16 + 1
            // = 65, the letter A.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            int hi = hexValue(text[i + 1]);
            int lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

DecodedRequest RequestDecoder::Decode(std::string_view body, bool socket) {
    DecodedRequest r;
    const std::string_view prefix = socket ? "?d=" : "d=";
    if (body.substr(0, prefix.size()) != prefix) {
        return r;
    }
    r.prefixOk = true;
    // The whole text was escaped once, and each value once more inside it. Thus "%2526" becomes
    // "%26" here and "&" only after the split below, which keeps an ampersand within a value from
    // ending its pair.
    auto outer = Unescape(body.substr(prefix.size()));
    if (!outer) {
        return r;
    }
    // The last match counts, so an earlier "&sign=" stays part of the signed text.
    const std::size_t at = outer->rfind("&sign=");
    if (at == std::string::npos) {
        return r;
    }
    r.text = outer->substr(0, at);
    r.sign = outer->substr(at + 6);
    // Kept apart from wellFormed: a request may match its signature and still have broken pairs,
    // or the reverse.
    r.signatureOk = MD5Utils::Encrypt(std::string_view(r.text)) == r.sign;
    std::string_view rest = r.text;
    while (true) {
        std::size_t amp = rest.find('&');
        std::string_view piece = rest.substr(0, amp);
        std::size_t eq = piece.find('=');
        // A piece without "=" ends the decoding, and so does a trailing "&", which leaves an empty
        // piece. Pairs read before it remain in the result, with wellFormed still false.
        if (eq == std::string_view::npos) {
            return r;
        }
        auto value = Unescape(piece.substr(eq + 1));
        if (!value) {
            return r;
        }
        r.pairs.emplace_back(std::string(piece.substr(0, eq)), std::move(*value));
        if (amp == std::string_view::npos) {
            break;
        }
        rest = rest.substr(amp + 1);
    }
    r.wellFormed = true;
    return r;
}

} // namespace standin
