#include "engine/save/LocalStorageSaveBackend.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// Each call answers 0 on success, 1 when the key is absent and 2 on failure, with the browser's reason in
// `error` (kReasonBytes long). A value read comes back as UTF-8 bytes in a malloc'ed buffer.
enum StorageStatus { kDone = 0, kAbsent = 1, kFailed = 2 };
constexpr int kReasonBytes = 256;

struct Reason {
    char text[kReasonBytes] = {};
};

// clang-format off
EM_JS(int, local_storage_get, (const char* key, char** value, int* length, char* error), {
    try {
        const stored = window.localStorage.getItem(UTF8ToString(key));
        if (stored == null) return 1;
        const bytes = new TextEncoder().encode(stored);
        const buffer = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, buffer);
        setValue(value, buffer, '*');
        setValue(length, bytes.length, 'i32');
        return 0;
    } catch (e) {
        stringToUTF8(String(e && e.name ? e.name + ': ' + e.message : e), error, 256);
        return 2;
    }
});
// clang-format on

// Text that is not UTF-8 would come back changed, so it is refused rather than stored.
// clang-format off
EM_JS(int, local_storage_set, (const char* key, const char* value, int length, char* error), {
    try {
        const text = new TextDecoder('utf-8', {fatal: true}).decode(HEAPU8.subarray(value, value + length));
        window.localStorage.setItem(UTF8ToString(key), text);
        return 0;
    } catch (e) {
        stringToUTF8(String(e && e.name ? e.name + ': ' + e.message : e), error, 256);
        return 2;
    }
});
// clang-format on

// clang-format off
EM_JS(int, local_storage_remove, (const char* key, char* error), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
        return 0;
    } catch (e) {
        stringToUTF8(String(e && e.name ? e.name + ': ' + e.message : e), error, 256);
        return 2;
    }
});
// clang-format on

// The new key is written before the old one goes, so a failure leaves the value under its old key.
// clang-format off
EM_JS(int, local_storage_rename, (const char* from, const char* to, char* error), {
    try {
        const storage = window.localStorage;
        const value = storage.getItem(UTF8ToString(from));
        if (value == null) return 1;
        storage.setItem(UTF8ToString(to), value);
        storage.removeItem(UTF8ToString(from));
        return 0;
    } catch (e) {
        stringToUTF8(String(e && e.name ? e.name + ': ' + e.message : e), error, 256);
        return 2;
    }
});
// clang-format on

}  // namespace

LocalStorageSaveBackend::LocalStorageSaveBackend(std::string keyPrefix) : prefix_(std::move(keyPrefix)) {}

SaveReadResult LocalStorageSaveBackend::Read(const std::string& name) {
    SaveReadResult result;
    char* value = nullptr;
    int length = 0;
    Reason reason;
    const int status = local_storage_get(KeyOf(name).c_str(), &value, &length, reason.text);
    if (status == kAbsent) return result;
    if (status != kDone) {
        result.status = SaveReadStatus::Failed;
        result.error = "cannot read '" + KeyOf(name) + "' from the browser's storage: " + reason.text;
        return result;
    }
    result.status = SaveReadStatus::Ok;
    result.data.assign(value, static_cast<std::size_t>(length));
    std::free(value);
    return result;
}

bool LocalStorageSaveBackend::Write(const std::string& name, std::string_view data, bool,
                                    std::string& error) {
    Reason reason;
    if (local_storage_set(KeyOf(name).c_str(), data.data(), static_cast<int>(data.size()), reason.text) ==
        kDone)
        return true;
    error = "cannot write '" + KeyOf(name) + "' to the browser's storage: " + reason.text;
    return false;
}

bool LocalStorageSaveBackend::Remove(const std::string& name, std::string& error) {
    Reason reason;
    if (local_storage_remove(KeyOf(name).c_str(), reason.text) == kDone) return true;
    error = "cannot delete '" + KeyOf(name) + "' from the browser's storage: " + reason.text;
    return false;
}

bool LocalStorageSaveBackend::Rename(const std::string& from, const std::string& to, std::string& error) {
    Reason reason;
    const int status = local_storage_rename(KeyOf(from).c_str(), KeyOf(to).c_str(), reason.text);
    if (status == kDone) return true;
    error = "cannot rename '" + KeyOf(from) + "' to '" + KeyOf(to) +
            "': " + (status == kAbsent ? std::string("it does not exist") : std::string(reason.text));
    return false;
}

bool LocalStorageSaveBackend::Exists(const std::string& name) {
    char* value = nullptr;
    int length = 0;
    Reason reason;
    const int status = local_storage_get(KeyOf(name).c_str(), &value, &length, reason.text);
    std::free(value);
    return status == kDone;
}

}  // namespace engine
