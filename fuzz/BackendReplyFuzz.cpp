// Backend replies on arbitrary input: the first two bytes pick the HTTP status, the rest is the
// body. Sorting the reply and reading records from it never crashes, every record's id is one that
// may go into a path, and its sword string keeps to the catalogue's designs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "engine/net/RestClient.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/Network.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    if (size < 2) return 0;
    engine::HttpResponse response;
    response.status = (data[0] | (data[1] << 8)) % 600;
    response.body.assign(reinterpret_cast<const char*>(data + 2), size - 2);
    const engine::RestReply reply = engine::RestClient::Interpret(response);
    if (reply.Ok() && !reply.body.is_object()) std::abort();
    if (reply.message.size() > 300) std::abort();
    for (const BackendRecord& record : BackendRecord::ReadResults(reply.body)) {
        if (!Network::IsValidObjectId(record.objectId)) std::abort();
        (void)record.Int("Days");
        const std::string sword = record.WeaponStr("WeaponInfoStr");
        const std::string design = SaveLoad::GetWeaponInfo(sword, SaveLoad::WEAPON_STR_KEY::RESOURCE_ID);
        if (!design.empty() && design != "0") {
            const long value = std::strtol(design.c_str(), nullptr, 10);
            if (value < 0 || value > 222) std::abort();
        }
    }
    (void)BackendRecord::Read(reply.body);
    return 0;
}
