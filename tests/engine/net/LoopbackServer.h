/*
 * Gives network tests a local HTTP peer with a canned answer. The constructor opens the socket and
 * starts a thread that accepts, reads and replies until the destructor stops it; the atomic
 * counter and flag are shared between the threads.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace test_net {

// A one-connection-at-a-time HTTP server on the loopback address: answers every request with `reply`,
// or holds the connection open without a word when `reply` is empty.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is left at 0, so the system picks a free one and getsockname reads it back for
        // `url`.
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, when the socket already listens, so a client may connect as soon as the
        // constructor returns.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stopping_ = true;
        // Wakes the thread from a blocked accept, which then fails and ends Serve.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
        // Only after the join, since the thread fills `held_` without a lock.
        for (int client : held_) close(client);
    }

    std::string url(const std::string& path = "/check") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

private:
    void Serve() {
        while (!stopping_) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            // Headers may arrive in pieces, so the search for the blank line runs over all text
            // gathered so far.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = read(client, buffer, sizeof buffer);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // Counted before the reply, so a client that has its answer finds itself counted.
            ++requests_;
            if (reply_.empty()) {
                held_.push_back(client);
                continue;
            }
            (void)!write(client, reply_.data(), reply_.size());
            close(client);
        }
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
};

inline std::string HttpReply(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace test_net
