/*
 * Turns the compiler's type name into the readable one, using the C++ ABI demangler on
 * GCC-compatible compilers and stripping the keyword prefix elsewhere.
 */
#include "game/core/TypeName.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

std::string DemangledTypeName(const std::type_info& type) {
    std::string name = type.name();
#if defined(__GNUG__)
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && plain) name = plain.get();
#else
    // MSVC spells it "class Media".
    for (const char* prefix : {"class ", "struct ", "enum "})
        if (name.rfind(prefix, 0) == 0) name.erase(0, std::char_traits<char>::length(prefix));
#endif
    return name;
}
