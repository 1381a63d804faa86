// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace huevane {

// A file's or a document's bytes.
using Bytes = std::vector<std::uint8_t>;

} // namespace huevane
