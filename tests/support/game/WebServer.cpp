/*
 * Answers requests from a table of handlers and keeps a record of each one. The constructor
 * chooses HTTP or HTTPS, binds a free port and starts a thread that listens; the destructor stops
 * and joins it. Tests change the table and read the record from their own thread while the
 * server's threads use both, so one mutex guards the two.
 */
#include "support/game/WebServer.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/Eventually.h"

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr long kCertificateLife = 24L * 60 * 60;

using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate selfSigned(EVP_PKEY* key, const std::string& address) {
    Certificate certificate(X509_new(), X509_free);
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    // Valid from a day ago until a day from now, so that small differences between clocks do not
    // matter.
    X509_gmtime_adj(X509_getm_notBefore(x509), -kCertificateLife);
    X509_gmtime_adj(X509_getm_notAfter(x509), kCertificateLife);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test server"), -1, -1, 0);
    // Issuer and subject are the same, as befits a certificate signed with its own key.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    // Clients compare an IP address with the alternative names of that type, not with the common
    // name.
    X509_EXTENSION* names =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    X509_add_ext(x509, names, -1);
    // The certificate took a copy of the extension, so this one is still ours to free.
    X509_EXTENSION_free(names);
    X509_set_pubkey(x509, key);
    // The signature covers all the fields above, so it has to come last.
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

std::string pemOf(X509* certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate);
    char* text = nullptr;
    // The text belongs to the memory BIO, so it is copied into the string before the BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

}  // namespace

struct WebServer::Impl {
    void answer(const httplib::Request& asked, httplib::Response& response) {
        // Held while the handler runs too, which is why handlers run one at a time. A handler must
        // not call this server's own methods that take the lock, or it would wait for itself.
        const std::scoped_lock lock(mutex);
        // A header or field that came more than once keeps a single value here.
        requests.push_back({asked.path,
                            {asked.headers.begin(), asked.headers.end()},
                            asked.body,
                            {asked.params.begin(), asked.params.end()}});
        const auto handler = handlers.find(asked.path);
        Reply reply = handler != handlers.end() ? handler->second(requests.back()) : Reply{404, "Not found"};
        response.status = reply.status;
        response.body = std::move(reply.body);
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    std::string certificate;

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
};

WebServer::WebServer(const std::string& certifiedAddress) : impl_(std::make_unique<Impl>()) {
    if (certifiedAddress.empty()) {
        impl_->server = std::make_unique<httplib::Server>();
    } else {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
            EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
        const Certificate certificate = selfSigned(key.get(), certifiedAddress);
        // The server's TLS context holds references of its own, so the key and the certificate may
        // be freed at the end of this block.
        impl_->server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
        impl_->certificate = pemOf(certificate.get());
    }

    httplib::Server& server = *impl_->server;
    const auto answer = [this](const auto& asked, auto& response) { impl_->answer(asked, response); };
    server.Get(".*", answer).Post(".*", answer);
    // With one request to a connection, no idle connection is left to hold up the stop.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    // Its default lets two servers share a port, and tests run side by side.
    server.set_socket_options([](socket_t) {});
    impl_->port = server.bind_to_any_port(kHost);
    if (impl_->port <= 0) throw std::runtime_error("Cannot listen on the loopback interface");
    impl_->thread = std::thread([&server] { server.listen_after_bind(); });
    // Stopping a server that does not run yet would do nothing, and the destructor would then wait
    // forever for the thread.
    eventually([&server] { return server.is_running(); });
}

WebServer::~WebServer() {
    // Makes the listening call return, so that the thread can be joined before the server it uses
    // is destroyed.
    impl_->server->stop();
    impl_->thread.join();
}

int WebServer::port() const {
    return impl_->port;
}

std::string WebServer::url() const {
    return fmt::format("{}://{}:{}", impl_->certificate.empty() ? "http" : "https", kHost, port());
}

std::string WebServer::certificate() const {
    return impl_->certificate;
}

void WebServer::serve(const std::string& path, std::string body) {
    handle(path, [body = std::move(body)](const Request&) { return Reply{200, body}; });
}

void WebServer::handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->handlers[path] = std::move(handler);
}

void WebServer::remove(const std::string& path) {
    const std::scoped_lock lock(impl_->mutex);
    impl_->handlers.erase(path);
}

// Gives a copy, which later requests do not change.
std::vector<WebServer::Request> WebServer::requests() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->requests;
}

std::vector<std::string> WebServer::paths() const {
    std::vector<std::string> asked;
    for (const Request& request : requests()) asked.push_back(request.path);
    return asked;
}

int WebServer::timesAsked(const std::string& path) const {
    return static_cast<int>(std::ranges::count(paths(), path));
}
