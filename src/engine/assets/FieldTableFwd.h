#pragma once
// For headers that declare a record's fields (DeclareFields) without reading anything.
namespace engine {
class FieldReader;
template <class T>
class FieldTable;
}  // namespace engine
