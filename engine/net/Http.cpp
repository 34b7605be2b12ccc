/*
 * Fetches web addresses on detached worker threads and hands the results back on the frame loop's
 * thread. Get starts a worker, the worker runs Fetch and queues a Done under g_mutex, and Deliver,
 * hooked into the input phase, empties that queue and runs the callbacks. No callback fires unless
 * the frame loop runs. Get belongs on the main thread, because it changes g_pending without a
 * lock.
 */
#include "Http.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

struct Done {
    HttpResponse response;
    Http::Callback callback;
    Handle<Component> owner;
    // An empty handle can mean that no owner was given or that the owner is gone; this flag tells
    // the two apart.
    bool owned;
};

std::mutex g_mutex;
std::vector<Done> g_done;
std::atomic<int> g_running{0};
int g_pending = 0;  // main thread only

struct Capped {
    std::string* body;
    size_t cap;
    bool overflow = false;
};

// curl calls this per chunk and aborts when the returned count differs from n. With a cap of 1000
// and 900 bytes stored, a chunk of 100 still fits, while 101 sets overflow.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* c = static_cast<Capped*>(user);
    size_t n = size * count;
    if (c->body->size() + n > c->cap) {
        c->overflow = true;
        return 0;  // stops the transfer
    }
    c->body->append(data, n);
    return n;
}

HttpResponse Fetch(const std::string& url, const HttpOptions& options) {
    HttpResponse r;
    if (url.rfind("https://", 0) != 0) {
        r.error = "only https addresses are fetched";
        return r;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        r.error = "could not start a transfer";
        return r;
    }
    Capped capped{&r.body, options.maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(options.timeoutSeconds, 10L));
    // Keeps curl from using signals for timeouts, which don't mix with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &capped);
    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(curl);
    // Tested before the code, since the aborted write also makes curl fail, with a vaguer message.
    if (capped.overflow) {
        r.error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
        r.body.clear();
    } else if (code != CURLE_OK) {
        r.error = curl_easy_strerror(code);
        r.body.clear();
    } else if (r.status < 200 || r.status >= 300) {
        // The body is kept here, unlike in the failures above, so the callback can read the
        // server's explanation.
        r.error = "status " + std::to_string(r.status);
    } else {
        r.ok = true;
    }
    return r;
}

// Swapping the queue out keeps the lock short and lets a callback call Get without trouble.
void Deliver() {
    std::vector<Done> due;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        due.swap(g_done);
    }
    for (auto& d : due) {
        --g_pending;
        if (d.owned && !d.owner) continue;
        if (d.callback) d.callback(d.response);
    }
}

void InstallDelivery() {
    static bool installed = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        FrameLoop::AddHook(FrameLoop::Phase::Input, Deliver);
        return true;
    }();
    (void)installed;
}

}  // namespace

void Http::Get(const std::string& url, Callback callback, Component* owner, HttpOptions options) {
    InstallDelivery();
    ++g_pending;
    ++g_running;
    Handle<Component> handle(owner);
    bool owned = owner != nullptr;
    std::thread([url, options, callback = std::move(callback), handle, owned]() mutable {
        HttpResponse response = Fetch(url, options);
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            g_done.push_back({std::move(response), std::move(callback), handle, owned});
        }
        // Comes after the push, so a count of zero means the results are already queued.
        --g_running;
    }).detach();
}

int Http::Pending() { return g_pending; }

// Polls g_running, because g_pending can't fall while this blocks the thread that delivers.
void Http::WaitForWorkers(double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (g_running > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace engine
