#pragma once
// The shortest decimal text that reads back as the same float, never in exponent
// form ("50", "66.66667", "100000", "0.00001"): how analytics parameters write a
// float inside a text.
#include <string>

std::string FloatText(float value);
