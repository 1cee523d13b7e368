#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brumvex {

/// A real HTTP server on this machine, for as long as it lives. A path without an answer gives 404.
class LoopbackServer {
public:
    static constexpr int kHang = 0; ///< As a status: takes the request and never answers
    static constexpr int kRaw = 1;  ///< As a status: sends the body without any HTTP around it

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port"
    const std::string& Address() const { return _address; }
    /// The address of a port on which nothing listens.
    static std::string DeadAddress() { return LoopbackServer().Address(); }

    void Answer(const std::string& path, std::string body, int status = 200, std::string header = "Server: loopback");

private:
    struct Reply {
        std::string body;
        int status = 404;
        std::string header = "Server: loopback";
    };

    void Serve(int client);

    int _listener;
    std::string _address;
    std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<int> _leftHanging;
    std::thread _thread;
};

} // namespace brumvex
