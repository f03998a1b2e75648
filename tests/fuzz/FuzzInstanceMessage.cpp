// Fuzz target: arbitrary bytes as the frame a second start of the program sends to the running one
// (length, tag, working folder and arguments), through the decoder the running program uses.
//
// Checks: decoding never throws; a frame that decodes names an absolute working folder, and the
// decoded message encodes to a frame that decodes to the same message again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <QDir>

#include "SingleInstance.h"

namespace {

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "fuzz_instance_message: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray frame(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const std::optional<TInstanceMessage> message = DecodeInstanceMessage(frame);
        if (!message)
            return 0;
        if (!QDir::isAbsolutePath(message->workingFolder))
            fault("a message without an absolute working folder was taken");
        const std::optional<TInstanceMessage> again = DecodeInstanceMessage(EncodeInstanceMessage(*message));
        if (!again || again->workingFolder != message->workingFolder || again->arguments != message->arguments)
            fault("an encoded message does not decode to itself");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_instance_message: %s\n", e.what());
        fault("an exception left the frame decoder");
    }
    return 0;
}
