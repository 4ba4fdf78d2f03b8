// The save store's loader: any file, as the main document and perhaps as its backup, must load without a
// fault, and whatever loaded must write back.
#include <map>
#include <memory>
#include <vector>

#include "engine/save/MemorySaveBackend.h"
#include "engine/save/SaveStore.h"
#include "fuzz/FuzzInput.h"
#include "game/core/PlaceSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    if (size == 0) return 0;
    const bool withBackup = data[0] & 1;
    const std::string text = fuzz::Text(data + 1, size - 1);
    auto device = std::make_shared<engine::MemorySaveBackend>();
    device->SetBlob("save", text);
    if (withBackup) device->SetBlob("save.bak", text);
    {
        engine::SaveStore store(device, "save");
        for (const std::string& key : store.Keys()) {
            store.Load(key, 0);
            store.Load(key, 0.0f);
            store.Load(key, 0.0);
            store.Load(key, false);
            store.Load(key, std::string());
            store.Load(key, std::vector<int>{});
            store.Load(key, std::map<std::string, float>{});
            store.Load(key, hotel::PlaceSave{});
        }
        store.Save("written", 1);
        store.FlushPending();
    }
    engine::SaveStore reopened(device, "save");
    reopened.Load("written", 0);
    return 0;
}
