#pragma once

#include <optional>
#include <string_view>

// A decimal number written with digits only that fits an unsigned int; nothing otherwise.
std::optional<unsigned int> parseUnsigned(std::string_view text);
