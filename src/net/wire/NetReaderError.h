#pragma once
#include <stdexcept>

// Raised by a body reader for input that must end the decoding of a reply
// (a negative length, a signed byte out of range). The action catches it.
class NetReaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
