#pragma once
// A TCP server on 127.0.0.1 that takes connections and never answers: the
// kernel completes every handshake into the listening socket's backlog, and
// nobody ever reads or writes. A client waiting for a greeting (PostgreSQL's
// libpq) waits for ever unless it has a timeout of its own. The port is the
// system's choice; the socket closes with the object.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

class TSilentServer {
public:
    TSilentServer() {
        Fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        if (Fd < 0 || ::bind(Fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(Fd, 16) != 0 || ::getsockname(Fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        Port = ntohs(a.sin_port);
    }
    ~TSilentServer() {
        if (Fd >= 0)
            ::close(Fd);
    }
    TSilentServer(const TSilentServer&) = delete;
    TSilentServer& operator=(const TSilentServer&) = delete;

    // 0 when the socket could not be made.
    int Port = 0;

    // A libpq service file naming the server as service "silent".
    std::string ServiceFile() const {
        return "[silent]\nhost=127.0.0.1\nport=" + std::to_string(Port) +
               "\ndbname=x\nuser=x\nsslmode=disable\n";
    }

private:
    int Fd = -1;
};
