/*
 * Serves prepared replies over HTTP from one background thread, which takes clients one after
 * another. Answer fills the table that Serve reads, both under the same mutex. The destructor ends
 * the thread before it closes any socket, including those left hanging.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace brumvex {

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM, 0))
{
    // Keeps HTTP clients that heed this variable, such as libcurl, from going through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, so the system picks a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, 16) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on the loopback interface");
    _address = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));

    _thread = std::thread([this] {
        for (int client; (client = accept(_listener, nullptr, nullptr)) >= 0;)
            Serve(client);
    });
}

LoopbackServer::~LoopbackServer()
{
    // Makes the blocked accept fail, which ends the thread's loop; join would otherwise wait
    // forever.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
    std::ranges::for_each(_leftHanging, close);
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status, std::string header)
{
    const std::scoped_lock lock(_mutex);
    _replies[path] = {std::move(body), status, std::move(header)};
}

void LoopbackServer::Serve(int client)
{
    std::string request(4096, '\0');
    request.resize(std::max<ssize_t>(recv(client, request.data(), request.size(), 0), 0));
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;

    const std::scoped_lock lock(_mutex);
    // An unknown path gets a default Reply here, hence the 404.
    const auto& [body, status, header] = _replies[path];
    if (status == kHang) {
        _leftHanging.push_back(client);
        return;
    }
    const std::string head =
        fmt::format("HTTP/1.0 {} -\r\n{}\r\nContent-Length: {}\r\n\r\n", status, header, body.size());
    const std::string message = status == kRaw ? body : head + body;
    send(client, message.data(), message.size(), MSG_NOSIGNAL);
    close(client);
}

} // namespace brumvex
