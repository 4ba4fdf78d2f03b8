#pragma once

#include <string>
#include <utility>

namespace engine {

// Names an asset of the asset store by its runtime key (its path under the assets root, without ".json").
// The asset's identifier is the one it declares, else its key; two references to one asset share it.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string runtimeKey, std::string guid = {})
        : runtimeKey_(std::move(runtimeKey)), guid_(std::move(guid)) {}

    const std::string& runtimeKey() const { return runtimeKey_; }
    const std::string& AssetGUID() const { return guid_.empty() ? runtimeKey_ : guid_; }
    // A key that could name an asset: not empty, relative, and never climbing out of the assets root.
    bool RuntimeKeyIsValid() const;

private:
    std::string runtimeKey_;
    std::string guid_;
};

}  // namespace engine
