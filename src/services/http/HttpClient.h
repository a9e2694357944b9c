#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/task/Task.h"

namespace mm {

struct HttpRequest {
    std::string url;
    int timeOutSeconds = 5;
    std::vector<std::string> headers;  // Each as "Name: value".
};

struct HttpResponse {
    std::string text;
    // Empty exactly when the whole answer arrived with a success status.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

// Fetches over HTTPS without holding up a frame. The launch's one is Shared<IHttpClient>().
// Whether there is a network at all is Os().IsNetworkReachable().
class IHttpClient {
public:
    // A longer answer is a failure.
    static constexpr std::size_t kMaxAnswerBytes = 256 * 1024;

    virtual ~IHttpClient() = default;

    // Cancelling the task abandons the request.
    virtual Task<HttpResponse> Get(HttpRequest request) = 0;
};

}  // namespace mm
