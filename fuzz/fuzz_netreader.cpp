// Feeds arbitrary bytes to the reply reader the way the transports do: the gzip
// rule, the head, every action's decoder and the record readers.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/base/Debug.h"
#include "net/actions/ActionFactory.h"
#include "net/wire/DefaultHeadFormater.h"
#include "net/wire/NetReader.h"
#include "net/wire/NetReaderError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the console is switched off on the first
    // input only.
    static const bool quiet = [] {
        TesselEngine::Debug::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    std::span<const std::uint8_t> input(data, size);
    auto formater = std::make_shared<DefaultHeadFormater>();

    NetReader json(formater);
    // The result is ignored: this route only has to survive the raw bytes, and it comes first
    // because the frame checks below may return early.
    json.pushNetStream(input, NetworkType::Http, ResponseContentType::Json);

    auto frame = NetReader::InflateSocketFrame(input);
    if (!frame) {
        return 0;
    }
    NetReader reader(formater);
    if (!reader.pushNetStream(*frame, NetworkType::Socket, ResponseContentType::Stream)) {
        return 0;
    }
    for (int id : {17002, 17005, 19801, 19804, 21002, 21004}) {
        // Decoding moves the read position, so each action gets its own reader over the same
        // frame, and `reader` stays just past the head for the record loop.
        NetReader copy(formater);
        copy.pushNetStream(*frame, NetworkType::Socket, ResponseContentType::Stream);
        auto action = ActionFactory::Create(id);
        if (action->TryDecodePackage(copy)) {
            (void)action->GetResponseData();
        }
    }
    // Only NetReaderError is an accepted way to refuse data; an exception of another type escapes
    // and counts as a crash.
    try {
        while (reader.Position() < reader.Buffer().size()) {
            const std::size_t before = reader.Position();
            if (reader.recordBegin()) {
                (void)reader.getSByte();
                (void)reader.readString();
                (void)reader.readBytes();
                (void)reader.getDateTime();
                (void)reader.ReadReverseString();
            }
            // Runs even when recordBegin returned false, so an end without a begin must be
            // tolerated.
            reader.recordEnd();
            (void)reader.getRecordNumber();
            (void)reader.CheckRecordSize(static_cast<int>(reader.getUShort()));
            // A round that consumes nothing would repeat forever, so it ends the loop.
            if (reader.Position() == before) {
                break;
            }
        }
    } catch (const NetReaderError&) {
    }
    return 0;
}
