// A real HTTP or HTTPS server on 127.0.0.1, on threads of its own, which remembers what it was asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ScopedVariable.h"

class WebServer {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
        // The fields of a posted form.
        std::map<std::string, std::string> form;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    // Runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    // Given an IP address, it speaks HTTPS with a certificate for that address, signed by itself.
    explicit WebServer(const std::string& certifiedAddress = "");
    ~WebServer();

    int port() const;
    // Without a "/" at its end.
    std::string url() const;
    // In PEM form.
    std::string certificate() const;

    // Every other path is not found.
    void serve(const std::string& path, std::string body);
    void handle(const std::string& path, Handler handler);
    void remove(const std::string& path);

    std::vector<Request> requests() const;
    std::vector<std::string> paths() const;
    int timesAsked(const std::string& path) const;

private:
    struct Impl;

    ScopedVariable noProxy_{"no_proxy", "*"};
    std::unique_ptr<Impl> impl_;
};
