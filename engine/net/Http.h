#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {

struct HttpResponse {
    bool ok = false;      // transfer finished and the status is 2xx
    long status = 0;      // HTTP status, 0 when no answer came
    std::string body;
    std::string error;    // why it failed, for the log
};

struct HttpOptions {
    size_t maxBytes = 1 << 20;   // a larger answer fails
    long timeoutSeconds = 15;
};

// HTTPS GET on a worker thread. Only https addresses are fetched, certificates and host names are
// checked, redirects stay on https. The result is delivered on the main thread in the frame loop's
// input phase; with an owner, a result that arrives after the owner is gone is dropped.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static void Get(const std::string& url, Callback callback, Component* owner = nullptr, HttpOptions options = {});
    // Requests started and not yet delivered.
    static int Pending();
    // Waits (blocking) until every started request is delivered or `seconds` pass; for tests and
    // tear-down. Delivery itself still happens in the frame loop.
    static void WaitForWorkers(double seconds);
};

}  // namespace engine
