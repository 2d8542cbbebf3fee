#pragma once
// A type's plain name as text ("Media"), for log lines that name a class.
#include <string>
#include <typeinfo>

std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledTypeName(typeid(T));
}
