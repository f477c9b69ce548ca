#pragma once
// Checks the server addresses that reach us from the network (the environment page, the
// register and branch-address replies) before they are stored and dialled.
#include <string>
#include <string_view>

class ServerAddress {
public:
    static constexpr std::size_t MaxLength = 255;

    // True for printable ASCII of at most 255 characters that is either
    // "http://host[:port]/..." / "https://host[:port]..." or "host:port", with a port of 1-65535.
    static bool IsAcceptable(std::string_view address);
    // "http://" or "https://" in front: the HTTP transport; anything else the socket.
    static bool IsHttp(std::string_view address);
    // host and port of a "host:port" address; false when it is not of that form.
    static bool SplitHostPort(std::string_view address, std::string& host, int& port);

private:
    static bool ValidHost(std::string_view host);
    static bool ValidPort(std::string_view port, int& value);
};
