/*
 * Validates and splits server addresses purely as text, with no name lookup. IsHttp tells web
 * addresses from the host:port form, and IsAcceptable limits length and characters before checking
 * the host and port of either form. SplitHostPort writes its outputs only when both parts are
 * valid.
 */
#include "net/transport/ServerAddress.h"

namespace {

bool printableAscii(std::string_view s) {
    for (char c : s) {
        // Bytes above 0x7F fail either way: as negative values where char is signed, as large ones
        // where it is not.
        if (c < 0x21 || c > 0x7E) return false;  // no spaces or control characters either
    }
    return true;
}

}  // namespace

bool ServerAddress::IsHttp(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

bool ServerAddress::ValidHost(std::string_view host) {
    // Dot-separated labels of letters, digits, '-' and '_', none empty, none longer than 63.
    if (host.empty()) return false;
    std::size_t start = 0;
    for (;;) {
        const auto dot = host.find('.', start);
        // "a.b" yields "a", then "b". A trailing dot leaves an empty last label, which is refused.
        const std::string_view label = host.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label) {
            const bool ok =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
            if (!ok) return false;
        }
        if (dot == std::string_view::npos) return true;
        start = dot + 1;
    }
}

bool ServerAddress::ValidPort(std::string_view port, int& value) {
    // Five digits keep v at 99999 or less, so it cannot overflow; "00080" is accepted as 80.
    if (port.empty() || port.size() > 5) return false;
    int v = 0;
    for (char c : port) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > 65535) return false;
    value = v;
    return true;
}

bool ServerAddress::SplitHostPort(std::string_view address, std::string& host, int& port) {
    const auto colon = address.find(':');
    // Exactly one colon is allowed, which rules out bare IPv6 addresses.
    if (colon == std::string_view::npos || address.find(':', colon + 1) != std::string_view::npos) return false;
    const std::string_view h = address.substr(0, colon);
    int p = 0;
    if (!ValidHost(h) || !ValidPort(address.substr(colon + 1), p)) return false;
    host = std::string(h);
    port = p;
    return true;
}

bool ServerAddress::IsAcceptable(std::string_view address) {
    if (address.empty() || address.size() > MaxLength || !printableAscii(address)) return false;
    if (IsHttp(address)) {
        std::string_view rest = address.substr(address.find("//") + 2);
        const auto slash = rest.find('/');
        const std::string_view authority = rest.substr(0, slash);
        const auto colon = authority.find(':');
        if (colon == std::string_view::npos) return ValidHost(authority);
        int port = 0;
        return ValidHost(authority.substr(0, colon)) && ValidPort(authority.substr(colon + 1), port);
    }
    std::string host;
    int port = 0;
    return SplitHostPort(address, host, port);
}
