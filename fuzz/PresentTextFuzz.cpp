// The present text on arbitrary input: gem parts always grant 1..the cap, messages never hold a
// part separator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "game/screens/Network.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const Network::PresentPart& part : Network::ParsePresentText(text)) {
        if (part.kind == Network::PresentPart::Kind::GEM &&
            (part.gems < 1 || part.gems > Network::PRESENT_GEM_MAX))
            std::abort();
        if (part.message.find('@') != std::string::npos || part.message.size() > text.size()) std::abort();
    }
    return 0;
}
