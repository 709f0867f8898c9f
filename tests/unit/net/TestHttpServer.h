#pragma once
// A tiny HTTP/1.1 server for tests, on 127.0.0.1 with an ephemeral port. One thread accepts; each
// connection gets its own thread so a stalled route does not hold up the others.
//   /hello        200 "hi"
//   /echo         200, body "<METHOD> <body>", and the request is recorded
//   /status/<n>   status n, empty body
//   /stall        never answers (until the server stops)
// A handler, when set, answers every request instead (a stand-in backend).
#include <arpa/inet.h>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testutil {

struct StubReply {
    int status = 200;
    std::string body;
    // Never answer (until the server stops), like /stall.
    bool stall = false;
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;
};

class TestHttpServer {
public:
    TestHttpServer() {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_listen < 0) throw std::runtime_error("socket failed");
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(m_listen, 16) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ::close(m_listen);
            throw std::runtime_error("bind/listen failed");
        }
        m_port = ntohs(addr.sin_port);
        m_acceptor = std::thread([this] { AcceptLoop(); });
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;
    ~TestHttpServer() { Stop(); }

    void Stop() {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping) return;
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_acceptor.joinable()) m_acceptor.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(m_mutex);
            workers.swap(m_workers);
        }
        for (auto& w : workers)
            w.join();
        ::close(m_listen);
    }

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    void SetHandler(std::function<StubReply(const RecordedRequest&)> _handler) {
        std::lock_guard lock(m_mutex);
        m_handler = std::move(_handler);
    }

    std::vector<RecordedRequest> Recorded() {
        std::lock_guard lock(m_mutex);
        return m_recorded;
    }

    // A loopback port on which nothing listens (bound, then closed).
    static int ClosedPort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    bool Stopping() {
        std::lock_guard lock(m_mutex);
        return m_stopping;
    }

    void AcceptLoop() {
        while (!Stopping()) {
            pollfd p{m_listen, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard lock(m_mutex);
            m_workers.emplace_back([this, fd] { Serve(fd); });
        }
    }

    // Reads until the headers and Content-Length bytes of body are in; false if the peer went away.
    bool ReadRequest(int fd, RecordedRequest& req) {
        std::string data;
        char buf[4096];
        size_t headerEnd = std::string::npos;
        size_t need = 0;
        while (!Stopping()) {
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + need) break;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            data.append(buf, static_cast<size_t>(n));
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
                ParseHead(data.substr(0, headerEnd), req);
                if (auto it = req.headers.find("content-length"); it != req.headers.end())
                    need = std::stoul(it->second);
            }
        }
        if (headerEnd == std::string::npos) return false;
        req.body = data.substr(headerEnd + 4, need);
        return true;
    }

    static void ParseHead(const std::string& head, RecordedRequest& req) {
        size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const size_t sp1 = first.find(' ');
        const size_t sp2 = first.find(' ', sp1 + 1);
        req.method = first.substr(0, sp1);
        req.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
        while (lineEnd != std::string::npos) {
            const size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            const std::string line =
                head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            size_t valueStart = colon + 1;
            while (valueStart < line.size() && line[valueStart] == ' ')
                ++valueStart;
            req.headers[name] = line.substr(valueStart);
        }
    }

    static void Reply(int fd, int status, const std::string& body) {
        const std::string out = "HTTP/1.1 " + std::to_string(status) +
                                " X\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
        size_t sent = 0;
        while (sent < out.size()) {
            const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    void Serve(int fd) {
        RecordedRequest req;
        std::function<StubReply(const RecordedRequest&)> handler;
        {
            std::lock_guard lock(m_mutex);
            handler = m_handler;
        }
        if (handler && ReadRequest(fd, req)) {
            {
                std::lock_guard lock(m_mutex);
                m_recorded.push_back(req);
            }
            const StubReply reply = handler(req);
            if (reply.stall) {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping; });
            } else {
                Reply(fd, reply.status, reply.body);
            }
        } else if (!handler && ReadRequest(fd, req)) {
            if (req.path == "/hello") {
                Reply(fd, 200, "hi");
            } else if (req.path == "/echo") {
                {
                    std::lock_guard lock(m_mutex);
                    m_recorded.push_back(req);
                }
                Reply(fd, 200, req.method + " " + req.body);
            } else if (req.path.rfind("/status/", 0) == 0) {
                Reply(fd, std::stoi(req.path.substr(8)), "");
            } else if (req.path == "/stall") {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping; });
            } else {
                Reply(fd, 404, "");
            }
        }
        ::close(fd);
    }

    int m_listen = -1;
    int m_port = 0;
    std::thread m_acceptor;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
    std::vector<RecordedRequest> m_recorded;
    std::function<StubReply(const RecordedRequest&)> m_handler;
};

} // namespace testutil
