// The local remote-configuration file: fetched, then every value read as every kind.
#include <nlohmann/json.hpp>

#include "framework/remote/LocalRemoteConfigService.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    const std::string text = fuzz::Text(data, size);
    using OrvexCore::Game::RemoteConfig::LocalRemoteConfigService;
    LocalRemoteConfigService service(fuzz::WriteScratch("RemoteConfig.json", text));
    service.FetchConfigs({}, {});
    // Parses without exceptions: malformed text gives a discarded value, which is not an object,
    // so the run ends at the next check.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return 0;
    // The keys come from this separate parse, and each is read through all five getters whatever
    // its value's type, so mismatched reads are exercised too.
    for (const auto& [key, value] : parsed.items()) {
        service.GetBool(key, false);
        service.GetFloat(key, 0.0f);
        service.GetInt(key, 0);
        service.GetLong(key, 0);
        service.GetString(key, "");
    }
    return 0;
}
