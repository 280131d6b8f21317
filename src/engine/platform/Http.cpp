/*
 * Fetches web addresses with libcurl, each on a thread of its own. HttpGet starts a worker that
 * fills a shared Request and raises its finished flag; AnswerWhenFinished keeps looking at that
 * flag through CallAfter and passes the answer on from there, not from the worker. When the last
 * look lets go of the Request, its thread is told to stop and joined.
 */
#include "engine/platform/Http.h"

#include "engine/motion/Routine.h"

#include <atomic>
#include <curl/curl.h>
#include <thread>

namespace engine {
namespace {

constexpr long TIMEOUT_SECONDS = 10;
constexpr long MAX_REDIRECTS = 5;
constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
constexpr int POLL_MILLISECONDS = 1000;

// Returning less than was offered makes curl fail the transfer, here once the body passes 1 MiB.
// The size is always 1, so count is in bytes.
std::size_t Append(char* data, std::size_t /*size*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    body.append(data, count);
    return body.size() <= MAX_BODY_BYTES ? count : 0;
}

// Curl copies the address but keeps a pointer to the body, which must stay in place until the
// transfer ends.
void Configure(CURL* transfer, const std::string& url, std::string& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // A status of 400 or more becomes an error instead of a body.
    curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    // Curl's timeouts must not use signals in a program with several threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not wait for a slow name server.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> loop(curl_multi_init(), curl_multi_cleanup);
    // Cuts the wait short when a stop is requested. Declared after the loop, it is destroyed first
    // and cannot wake a freed one.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(loop.get()); });
    curl_multi_add_handle(loop.get(), transfer);
    int count = 0;
    while (curl_multi_perform(loop.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
        curl_multi_poll(loop.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
    }
    const CURLMsg* outcome = curl_multi_info_read(loop.get(), &count);
    // No message means that the transfer was cut off before its end. The result is copied because
    // removing the handle invalidates the message.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(loop.get(), transfer);
    return result;
}

HttpResponse Fetch(const std::string& url, const std::stop_token& stop) {
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    Configure(transfer.get(), url, body);
    const CURLcode result = Perform(transfer.get(), stop);
    return result == CURLE_OK ? HttpResponse{.body = std::move(body)}
                              : HttpResponse{.error = curl_easy_strerror(result)};
}

struct Request {
    std::function<void(const HttpResponse&)> answer;
    HttpResponse response;
    // Set after the response is written, so whoever reads true also sees the whole response.
    std::atomic<bool> finished = false;
    /// Last, so that it is stopped and joined before the rest goes.
    std::jthread worker;
};

void AnswerWhenFinished(Owner owner, const std::shared_ptr<Request>& request) {
    const auto look = [owner, request] {
        if (request->finished) {
            request->answer(request->response);
        } else {
            AnswerWhenFinished(owner, request);
        }
    };
    // Unscaled, so that slowed or stopped game time does not hold up the answer.
    CallAfter(owner, 0, look, TimeBase::Unscaled);
}

} // namespace

void HttpGet(Owner owner, std::string url, std::function<void(const HttpResponse&)> answer) {
    // Runs once, before the first worker starts.
    [[maybe_unused]] static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
    const auto request = std::make_shared<Request>();
    request->answer = std::move(answer);
    // The worker takes a plain reference: with a shared pointer it could become the last owner and
    // have to join itself.
    request->worker = std::jthread([&state = *request, url = std::move(url)](const std::stop_token& stop) {
        state.response = Fetch(url, stop);
        state.finished = true;
    });
    AnswerWhenFinished(owner, request);
}

} // namespace engine
