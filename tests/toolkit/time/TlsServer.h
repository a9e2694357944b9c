#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace mm {

// An HTTPS server on a loopback port, with a certificate that it has just made for itself.
class TlsServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    // Writes its certificate to that file, for a client that is to trust it.
    explicit TlsServer(const std::string& certificatePath);
    ~TlsServer();

    std::string Host() const { return "127.0.0.1:" + std::to_string(port); }
    // With none, a request is read and then left waiting.
    void SetAnswer(std::optional<Answer> next);
    // The head of each request so far.
    std::vector<std::string> Requests() const;

private:
    void Serve(int connection);

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context;
    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::optional<Answer> answer;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace mm
