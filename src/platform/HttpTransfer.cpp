/*
 * Drives one request through libcurl's multi interface on the caller's thread. The constructor
 * prepares an easy handle and adds it to a multi handle of its own; a failure there is kept as the
 * refusal that the first poll() gives. Otherwise each poll() lets curl work briefly, while
 * onHeader and onBody fill the response, and finish() moves that out once curl reports the end.
 * Curl holds the address of Impl for its callbacks, so Impl must stay where it is until its
 * handles are closed.
 */
#include "platform/HttpTransfer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/Files.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
// Holds for a single answer, since onHeader starts afresh at each status line.
constexpr std::size_t kMostHeaderBytes = std::size_t{64} * 1024;
// How much of a frame one poll may spend on an answer that keeps coming.
constexpr auto kPollTime = std::chrono::milliseconds(2);

// The library is set up by the first transfer, so a game that makes none never pays for it.
CURL* newHandle() {
    // Runs once, and its result is kept: after a failure every later transfer gets a null handle,
    // and begin() reports CURLE_FAILED_INIT.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready ? curl_easy_init() : nullptr;
}

// The first option checks the chain of signatures, the second that the certificate is for the host
// asked for. A file named by SSL_CERT_FILE takes the place of curl's default bundle. Otherwise the
// bundle is dropped only when the default folder exists; without either, no authority would be
// known and every https request would fail.
void checkCertificates(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);

    const char* const named = std::getenv("SSL_CERT_FILE");
    char* folder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
    if (named != nullptr && *named != '\0') {
        curl_easy_setopt(easy, CURLOPT_CAINFO, named);
    } else if (folder != nullptr && Files::isFolder(folder)) {
        // Reading the bundle of every authority takes several frames; from the folder only one is read.
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    }
}

HttpResponse failure(CURLcode code) {
    return {.errorCode = code, .errorMessage = curl_easy_strerror(code)};
}

}  // namespace

struct HttpTransfer::Impl {
    explicit Impl(HttpRequest given) : request(std::move(given)) {}
    // The easy handle has to leave the multi handle before either is closed. The header list goes
    // last, because curl uses it without copying it. After a failed start some of these are null,
    // which the calls accept.
    ~Impl() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headerLines);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    CURLcode begin();
    bool setHeaders();
    HttpResponse finish(CURLcode code);
    std::size_t announcedSize() const;

    static std::size_t onHeader(char* bytes, std::size_t, std::size_t count, Impl* self);
    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, Impl* self);

    HttpRequest request;
    HttpResponse response;
    // An outcome that was certain from the start.
    std::optional<HttpResponse> refusal;
    // Initialised before multi, because newHandle() is what sets up the library.
    CURL* easy = newHandle();
    CURLM* multi = curl_multi_init();
    curl_slist* headerLines = nullptr;
};

CURLcode HttpTransfer::Impl::begin() {
    if (easy == nullptr || multi == nullptr) return CURLE_FAILED_INIT;
    if (!setHeaders()) return CURLE_BAD_FUNCTION_ARGUMENT;

    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    checkCertificates(easy);
    // Keeps curl from using signals for its time-outs, which would disturb a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a transfer waits for its name lookup to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);

    // Refuses an answer that announces too great a length before its body is read; onBody stops
    // one that announces nothing.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    if (request.body) {
        // Without a size curl would measure the body up to its first zero byte. It does not copy
        // the body either, so request must live as long as the handle.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    } else {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    }
    return curl_multi_add_handle(multi, easy) == CURLM_OK ? CURLE_OK : CURLE_FAILED_INIT;
}

bool HttpTransfer::Impl::setHeaders() {
    // To the library "name:" means "leave this header out", and "name;" "send it empty".
    headerLines = curl_slist_append(headerLines, "Expect:");
    for (const auto& [name, value] : request.headers) {
        const std::string line = value.empty() ? name + ";" : fmt::format("{}:{}", name, value);
        // A line break inside a name or value would begin another header, so the whole request is
        // refused.
        if (line.find_first_of("\r\n") != std::string::npos) return false;
        headerLines = curl_slist_append(headerLines, line.c_str());
    }
    return curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines) == CURLE_OK;
}

// Called once for each header line. Returning anything but count makes curl stop with
// CURLE_WRITE_ERROR, which finish() reports as an answer that is too long.
std::size_t HttpTransfer::Impl::onHeader(char* bytes, std::size_t, std::size_t count, Impl* self) {
    std::string& headers = self->response.headers;
    const std::string_view line(bytes, count);
    // Only the last answer of a redirected request counts.
    if (line.starts_with("HTTP/")) headers.clear();
    if (headers.size() + count > kMostHeaderBytes) return 0;
    headers += line;
    return count;
}

std::size_t HttpTransfer::Impl::onBody(char* bytes, std::size_t, std::size_t count, Impl* self) {
    std::string& body = self->response.body;
    // With maxBytes at 1000 and 900 bytes held, a piece of 200 is refused whole.
    if (body.size() + count > self->request.maxBytes) return 0;
    // Moving a large body to a larger block would cost a frame; memory that is only reserved costs nothing.
    if (body.empty())
        body.reserve(self->announcedSize() > 0 ? self->announcedSize() : self->request.maxBytes);
    body.append(bytes, count);
    return count;
}

// Curl gives -1 for an unknown length, which becomes 0. The cap keeps a server's number from
// deciding how much memory onBody reserves.
std::size_t HttpTransfer::Impl::announcedSize() const {
    curl_off_t size = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return std::min(static_cast<std::size_t>(std::max<curl_off_t>(size, 0)), request.maxBytes);
}

HttpResponse HttpTransfer::Impl::finish(CURLcode code) {
    // The callbacks refuse nothing but what is too long.
    if (code != CURLE_OK) return failure(code == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : code);
    // An answer such as 404 also arrives here with CURLE_OK, so it is returned with its status and
    // body and not as a failure.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return std::exchange(response, {});
}

HttpTransfer::HttpTransfer(HttpRequest request) : impl_(std::make_unique<Impl>(std::move(request))) {
    if (const CURLcode code = impl_->begin(); code != CURLE_OK) impl_->refusal = failure(code);
}

HttpTransfer::~HttpTransfer() = default;

std::optional<HttpResponse> HttpTransfer::poll() {
    if (impl_->refusal) return std::exchange(impl_->refusal, std::nullopt);

    const auto end = std::chrono::steady_clock::now() + kPollTime;
    int count = 0;
    std::size_t before = 0;
    // Goes round again only while the body grows and time is left, so a quiet connection costs one
    // call. The time is checked between calls and does not cut one short.
    do {
        before = impl_->response.body.size();
        curl_multi_perform(impl_->multi, &count);
    } while (impl_->response.body.size() > before && std::chrono::steady_clock::now() < end);

    // Reading the message takes it off curl's queue, so the outcome is given only once. count is
    // reused here for the messages left and is not looked at.
    const CURLMsg* done = curl_multi_info_read(impl_->multi, &count);
    if (done == nullptr) return std::nullopt;
    return impl_->finish(done->data.result);
}

// The total stays 0 until the first bytes of the body are in. Once poll() has given the outcome,
// the response is empty and both numbers are 0 again.
HttpProgress HttpTransfer::progress() const {
    const std::size_t received = impl_->response.body.size();
    return {received, received > 0 ? impl_->announcedSize() : 0};
}

HttpResponse HttpTransfer::timedOut() {
    return failure(CURLE_OPERATION_TIMEDOUT);
}

std::string encodeForm(std::string_view name, std::string_view value) {
    // Curl takes a length of 0 to mean "measure it yourself", which would read past a view that
    // has no closing zero.
    if (value.empty()) return fmt::format("{}=", name);
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    // Only the value is escaped, so the name must already be fit for a form: "q" and "a b&c" give
    // "q=a%20b%26c".
    return fmt::format("{}={}", name, escaped.get());
}

}  // namespace platform
