#pragma once

#include <string>

namespace engine {

/// Does nothing when there is no window.
void CopyToClipboard(const std::string& text);

} // namespace engine
