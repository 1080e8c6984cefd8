// One HTTP request, moved along by polling. No call waits for the network, not even to look up a name. Only
// http and https addresses are fetched, also after a redirect, and certificates are checked: against the
// system's authorities, and those in the file that SSL_CERT_FILE names.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string url;
    // Makes it a POST, which follows no redirect: its headers are meant for one server alone.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    // A longer answer is a failure.
    std::size_t maxBytes = std::size_t{1} << 20;
};

struct HttpResponse {
    // 0 unless a whole answer came.
    int status = 0;
    // The header lines as they were sent.
    std::string headers;
    std::string body;
    int errorCode = 0;
    std::string errorMessage;

    bool isOk() const { return status == 200; }
};

struct HttpProgress {
    std::size_t received = 0;
    // 0 while the server has not said.
    std::size_t total = 0;

    bool operator==(const HttpProgress&) const = default;
};

class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    // Drops the connection.
    ~HttpTransfer();

    // Gives the outcome once, when there is one. A transfer has no time-out: its owner gives up on it.
    std::optional<HttpResponse> poll();
    HttpProgress progress() const;

    // The outcome of one that was given up.
    static HttpResponse timedOut();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The body of a posted form that has one field.
std::string encodeForm(std::string_view name, std::string_view value);

}  // namespace platform
