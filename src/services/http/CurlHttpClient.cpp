/*
 * Fetches over HTTPS with libcurl, using one worker thread for each request. Get creates a
 * Transfer, whose constructor sets every option before it starts the thread. Run drives the
 * request, stores the verdict and sets the flag that Get waits for. Until that flag is set, the
 * response belongs to the worker. Destroying a Transfer early asks its thread to stop and joins
 * it.
 */
#include "services/http/CurlHttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace mm {
namespace {

template <auto Free>
struct FreedBy {
    void operator()(auto* handle) const { Free(handle); }
};

// One request, carried out on a thread of its own: even without waiting for a socket, reading the
// system's certificates would cost a frame.
class Transfer {
public:
    Transfer(const HttpRequest& request, const std::string& trustedCertificates) {
        if (!easy || !multi) throw std::runtime_error("the HTTP client could not be set up");
        for (const std::string& header : request.headers)
            headers.reset(curl_slist_append(headers.release(), header.c_str()));

        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "https");
        // libcurl does not copy this list, so it is a member, declared before the handle in order
        // to be freed after it.
        Set(CURLOPT_HTTPHEADER, headers.get());
        // At least one second, because libcurl takes zero to mean no limit.
        Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(request.timeOutSeconds, 1)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Or abandoning a request would wait for its name lookup.
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, &response.text);
        if (!trustedCertificates.empty()) Set(CURLOPT_CAINFO, trustedCertificates.c_str());

        worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    bool IsOver() const { return over; }
    HttpResponse TakeResponse() { return std::move(response); }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    static size_t Receive(char* bytes, size_t, size_t count, void* destination) {
        auto& text = *static_cast<std::string*>(destination);
        // An error from here makes libcurl end the transfer, which Verdict then reports. With
        // 262000 bytes held, a further 200 would pass the limit of 262144.
        if (text.size() + count > IHttpClient::kMaxAnswerBytes) return CURL_WRITEFUNC_ERROR;
        text.append(bytes, count);
        return count;
    }

    void Run(const std::stop_token& stop) {
        constexpr int kLongestSleepMs = 1000;
        // Interrupts the poll below when a stop is requested; otherwise the thread could sleep for
        // up to a second before noticing.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });

        curl_multi_add_handle(multi.get(), easy.get());
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
            curl_multi_poll(multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
        // Read before the handle is removed, since removing it discards its message.
        response.error = Verdict();
        curl_multi_remove_handle(multi.get(), easy.get());
        // Set last: the atomic store makes the finished response visible to the thread that reads
        // the flag.
        over = true;
    }

    std::string Verdict() const {
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        // No message is queued if the loop ended early, through a stop or an error of the multi
        // handle.
        if (!message) return "the request was not completed";
        if (message->data.result != CURLE_OK) return curl_easy_strerror(message->data.result);

        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division accepts 200 to 299; a redirect such as 301 gives 3 and is reported as
        // an error.
        return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
    }

    std::unique_ptr<curl_slist, FreedBy<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, FreedBy<curl_easy_cleanup>> easy{curl_easy_init()};
    std::unique_ptr<CURLM, FreedBy<curl_multi_cleanup>> multi{curl_multi_init()};
    HttpResponse response;
    std::atomic<bool> over = false;
    std::jthread worker;  // Last, so that it has ended before the rest goes.
};

}  // namespace

CurlHttpClient::CurlHttpClient(std::string trustedCertificates)
    : trustedCertificates(std::move(trustedCertificates)) {}

Task<HttpResponse> CurlHttpClient::Get(HttpRequest request) {
    Transfer transfer(request, trustedCertificates);
    // The transfer lives in the coroutine's frame and stays in place, as its worker holds a
    // pointer to it.
    co_await Until([&] { return transfer.IsOver(); });
    co_return transfer.TakeResponse();
}

}  // namespace mm
