/*
 * Listens on a free loopback port and gives the same prepared reply to one client after another
 * until it is destroyed.
 */
#include "support/LoopbackServer.h"

#include "engine/core/Check.h"

#include <fmt/format.h>

#include <array>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackServer::LoopbackServer(int status, const std::string& body)
    : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Keeps HTTP clients that honour this variable from going through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at zero, so the system picks a free one, which getsockname then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    engine::Check(bind(_socket, general, size) == 0 && listen(_socket, 4) == 0 &&
                      getsockname(_socket, general, &size) == 0,
                  "Cannot listen on the loopback interface");
    _port = ntohs(address.sin_port);
    _thread = std::thread(
        &LoopbackServer::Serve, this,
        fmt::format("HTTP/1.0 {} Reply\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread from accept, whose failure ends its loop. The socket is closed only after
    // the join, when the thread no longer uses it.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

void LoopbackServer::Serve(const std::string& reply) const {
    for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
        if (std::array<char, 4096> request; recv(client, request.data(), request.size(), 0) > 0) {
            // With MSG_NOSIGNAL a client that has hung up causes an error here, not a SIGPIPE that
            // would end the program.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
    }
}
