// The embedded server's account book ("standin-accounts.json" in the data folder): any text must
// read as a book or be refused as one, never crash; a book that reads keeps what it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "AccountBook.h"
#include "engine/base/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TesselEngine::Debug::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    standin::AccountBook book;  // in memory only
    const bool ok = book.ReadText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!ok && book.Size() != 0) std::abort();  // a refused book keeps nothing
    if (ok) {
        (void)book.MaxUserId();
        (void)book.Verify("p", "pw");
        book.Add("fuzz-passport", "pw", book.MaxUserId() + 1);
        if (!book.Verify("fuzz-passport", "pw")) std::abort();
    }
    return 0;
}
