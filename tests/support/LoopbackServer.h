#pragma once

#include <string>
#include <thread>

/// Answers every HTTP request to its address in the same way, from another thread.
class LoopbackServer {
public:
    LoopbackServer(int status, const std::string& body);
    ~LoopbackServer();

    std::string Url() const;

private:
    void Serve(const std::string& reply) const;

    int _socket;
    int _port = 0;
    std::thread _thread;
};
