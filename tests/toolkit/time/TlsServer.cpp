/*
 * Serves canned HTTPS answers from a thread of its own. The constructor makes a certificate, binds
 * a port and only then starts the thread, which handles one connection at a time. The mutex guards
 * the answer and the recorded requests, which the test sets and reads meanwhile.
 */
#include "toolkit/time/TlsServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace mm {
namespace {

template <class T>
auto Own(T* handle, auto* free) {
    return std::unique_ptr<T, decltype(free)>(handle, free);
}

void UseNewCertificate(SSL_CTX* context, const std::string& path) {
    constexpr long kHour = 3600;
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = Own(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer equals subject and the certificate is signed with its own key, so a client can verify
    // it only by being given this very certificate.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // The context takes references of its own, so the local handles may go at the end.
    SSL_CTX_use_certificate(context, certificate.get());
    SSL_CTX_use_PrivateKey(context, key.get());
    // The temporary file handle is closed at the end of this statement, so the file is complete
    // before a client reads it.
    PEM_write_bio_X509(Own(BIO_new_file(path.c_str(), "w"), BIO_free).get(), certificate.get());
}

}  // namespace

TlsServer::TlsServer(const std::string& certificatePath)
    : context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    // Writing to a connection that the client has closed would otherwise end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    // Keeps a proxy named in the environment out of the way of loopback requests.
    setenv("no_proxy", "127.0.0.1", 1);
    UseNewCertificate(context.get(), certificatePath);

    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 in the address lets the system choose; getsockname then writes the chosen port back.
    if (bind(listener, anyAddress, size) || listen(listener, 1) || getsockname(listener, anyAddress, &size))
        throw std::runtime_error("no loopback port is free");
    port = ntohs(address.sin_port);

    thread = std::thread([this] {
        for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection))
            Serve(connection);
    });
}

TlsServer::~TlsServer() {
    // Wakes the thread from accept so that it can be joined; closing comes last, when the thread
    // no longer uses the descriptor.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void TlsServer::SetAnswer(std::optional<Answer> next) {
    const std::scoped_lock lock(mutex);
    answer = std::move(next);
}

std::vector<std::string> TlsServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void TlsServer::Serve(int connection) {
    const auto session = Own(SSL_new(context.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    if (SSL_accept(session.get()) != 1) return;

    std::string head;
    char byte = 0;
    while (!head.ends_with("\r\n\r\n")) {
        if (SSL_read(session.get(), &byte, 1) != 1) return;
        head += byte;
    }
    std::unique_lock lock(mutex);
    requests.push_back(head);
    // Copied under the lock, which is then released so that slow network writes do not block
    // SetAnswer or Requests.
    const std::optional<Answer> reply = answer;
    lock.unlock();

    if (reply) {
        const std::string text = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", reply->status,
                                             reply->body.size(), reply->body);
        SSL_write(session.get(), text.data(), static_cast<int>(text.size()));
    }
    // Until the client hangs up.
    SSL_read(session.get(), &byte, 1);
}

}  // namespace mm
