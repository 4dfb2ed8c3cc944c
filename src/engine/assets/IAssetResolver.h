#pragma once

#include <string>
#include <typeinfo>

namespace eng {

class Object;

// Answers the asset references (AssetRef<T>) of a template while it is built.
class IAssetResolver {
public:
    virtual ~IAssetResolver() = default;
    // The loaded asset of that type at address; null with the reason in error when there is none. Must not
    // log: the template loader reports the fault once, with file and JSON path.
    virtual Object* ResolveAsset(const std::type_info& type, const std::string& address, std::string& error) = 0;
};

} // namespace eng
