/*
 * Checks a runtime key purely as text, one segment between slashes at a time, without touching the
 * disk.
 */
#include "engine/assets/AssetReference.h"

namespace engine {

bool AssetReference::RuntimeKeyIsValid() const {
    if (runtimeKey_.empty() || runtimeKey_.front() == '/' || runtimeKey_.find('\\') != std::string::npos)
        return false;
    size_t start = 0;
    // `<=` gives a trailing slash one last empty part: for "a/" start reaches 2, the size, and the
    // key is refused.
    while (start <= runtimeKey_.size()) {
        size_t end = runtimeKey_.find('/', start);
        if (end == std::string::npos) end = runtimeKey_.size();
        const std::string part = runtimeKey_.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine
