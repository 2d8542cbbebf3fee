#pragma once
// Writes a file in one piece and says honestly whether it got there: every write and
// the close are checked (a full disk often only shows at the close), and a regular
// file left cut short is removed, so nobody mistakes half a screenshot for one.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Writes all n bytes to fd, retrying short and interrupted writes; false (errno set)
// on an error.
bool WriteAll(int fd, const void* data, size_t n);

// Creates or replaces path with bytes. On failure returns false and puts the reason
// (the operation and the system's error text) in *error.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace engine
