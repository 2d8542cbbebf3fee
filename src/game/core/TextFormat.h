#pragma once
// Fills a localised format text: "{0}", "{1}", ... become the arguments, every time
// they occur; a placeholder without an argument stays as written.
#include <string>
#include <vector>

std::string FormatText(std::string format, const std::vector<std::string>& arguments);
