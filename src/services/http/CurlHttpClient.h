#pragma once

#include "services/http/HttpClient.h"

namespace mm {

// HTTPS on libcurl. Certificates are always verified, and redirects are not followed.
class CurlHttpClient final : public Object, public IHttpClient {
public:
    // With a file of trusted certificates, those stand in for the system's.
    explicit CurlHttpClient(std::string trustedCertificates = {});

    Task<HttpResponse> Get(HttpRequest request) override;

private:
    std::string trustedCertificates;
};

}  // namespace mm
