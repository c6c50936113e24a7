// LocalHttpServer: a cpp-httplib server on 127.0.0.1 on a free port, plain or https, listening on
// a thread of its own for the network module's tests and the poll benchmark, which drive the
// client by running engine frames meanwhile. Its routes answer with a chosen status, echo what a
// request sent, hold a request open until released, or send a body or a header of a chosen size;
// it counts the requests its routes answered. Header-only, so that the benchmark uses it too.
#pragma once

#include <httplib.h>
#include <sys/socket.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
public:
    // What the echo route heard.
    struct Heard {
        std::string method;
        std::string body;
        std::string contentType;
        std::string userAgent;
        std::string cookie;
    };

    LocalHttpServer() : LocalHttpServer(std::make_unique<httplib::Server>(), "http") {}
    LocalHttpServer(X509* certificate, EVP_PKEY* key)
        : LocalHttpServer(std::make_unique<httplib::SSLServer>(certificate, key), "https") {}
    ~LocalHttpServer() {
        Release();
        // A stop asked for before the listening loop began would be lost.
        while (port > 0 && !server->is_running()) std::this_thread::yield();
        server->stop();
        listener.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return port; }
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return scheme + "://" + host + ":" + std::to_string(port) + path;
    }
    int Answered() const {
        return Locked([&] { return answered; });
    }
    int HeldSoFar() const {
        return Locked([&] { return held; });
    }
    std::vector<Heard> Echoed() const {
        return Locked([&] { return echoed; });
    }
    // Lets every held request, and every later one, answer.
    void Release() {
        Locked([&] { released = true; });
        releasedSignal.notify_all();
    }

private:
    // Enough handler threads for every request the benchmark holds open at once.
    static constexpr int HandlerThreads = 24;

    LocalHttpServer(std::unique_ptr<httplib::Server> made, std::string madeScheme)
        : server(std::move(made)), scheme(std::move(madeScheme)) {
        server->new_task_queue = [] { return new httplib::ThreadPool(HandlerThreads); };
        // One request per connection, so that no handler thread idles on a kept-alive one.
        server->set_keep_alive_max_count(1);
        AddRoutes();
        int listening = -1;
        server->set_socket_options([&](int socketId) { listening = socketId; });
        port = server->bind_to_any_port("127.0.0.1");
        // cpp-httplib listens with a backlog of 5, on which many requests sent at once would wait
        // a second for the kernel to retry them; listening again widens it.
        if (listening >= 0) listen(listening, 128);
        listener = std::thread([this] { server->listen_after_bind(); });
    }

    void AddRoutes() {
        const auto status = [this](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1]);
            response.set_content("status " + request.matches[1].str(), "text/plain");
            Count();
        };
        server->Get(R"(/status/(\d+))", status);
        server->Post(R"(/status/(\d+))", status);
        server->Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            Locked([&] {
                echoed.push_back({request.method, request.body, request.get_header_value("Content-Type"),
                                  request.get_header_value("User-Agent"), request.get_header_value("Cookie")});
            });
            response.set_content(request.body, "text/plain");
            Count();
        });
        server->Get("/hold", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock<std::mutex> lock(mutex);
            ++held;
            releasedSignal.wait(lock, [this] { return released; });
            response.set_content("late", "text/plain");
            ++answered;
        });
        server->Get(R"(/body/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
            Count();
        });
        server->Get(R"(/chunked/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
            const size_t size = std::stoul(request.matches[1]);
            response.set_chunked_content_provider("text/plain", [size](size_t offset, httplib::DataSink& sink) {
                const std::string piece(std::min<size_t>(64 * 1024, size - offset), 'x');
                if (!sink.write(piece.data(), piece.size())) return false;
                if (offset + piece.size() == size) sink.done();
                return true;
            });
            Count();
        });
        server->Get(R"(/header/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Filler", std::string(std::stoul(request.matches[1]), 'x'));
            response.set_content("headed", "text/plain");
            Count();
        });
    }

    void Count() {
        Locked([&] { ++answered; });
    }
    template <typename Read>
    auto Locked(Read read) const -> decltype(read()) {
        std::lock_guard<std::mutex> lock(mutex);
        return read();
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::thread listener;
    mutable std::mutex mutex;
    std::condition_variable releasedSignal;
    int answered = 0;
    int held = 0;
    bool released = false;
    std::vector<Heard> echoed;
};
