#pragma once
// The shortest decimal text that reads back as the same float ("50", "66.66667"):
// how analytics parameters write a float inside a text.
#include <string>

std::string FloatText(float value);
