#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    /// Empty on success. A status of 400 or more is a failure.
    std::string error;
    std::string body;

    bool Succeeded() const { return error.empty(); }
};

/// Fetches an http or https address on another thread, giving up after ten seconds or one megabyte. `answer`
/// is called once, on the main thread, in a later frame; if `owner` goes first, the request is abandoned.
void HttpGet(Owner owner, std::string url, std::function<void(const HttpResponse&)> answer);

} // namespace engine
