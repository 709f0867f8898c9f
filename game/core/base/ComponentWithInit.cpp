/*
 * Demangles a type's name through the C++ ABI and falls back to the raw name on failure.
 */
#include "game/core/base/ComponentWithInit.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string ReadableTypeName(const std::type_info& _type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free has to release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(_type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(_type.name());
}
