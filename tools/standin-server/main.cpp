// The stand-in game server as a program: listens on loopback, prints the chosen
// ports and addresses, and runs until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "StandinServer.h"

int main(int argc, char** argv) {
    CLI::App app{"Stand-in game server on 127.0.0.1"};
    standin::ServerOptions options;
    std::string transport = "http";
    app.add_option("--http-port", options.httpPort, "HTTP port (0 picks a free one)");
    app.add_option("--master-tcp-port", options.masterTcpPort, "master server TCP port (0 picks a free one)");
    app.add_option("--branch-tcp-port", options.branchTcpPort, "branch server TCP port (0 picks a free one)");
    app.add_option("--transport", transport, "addresses handed out: http or tcp")
        ->check(CLI::IsMember({"http", "tcp"}));
    CLI11_PARSE(app, argc, argv);
    options.transport = transport == "tcp" ? standin::Transport::Tcp : standin::Transport::Http;

    // Block the quit signals before any thread starts, then wait for one.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    standin::StandinServer server(options);
    if (!server.Start()) {
        std::fprintf(stderr, "standin-server: cannot start\n");
        return 1;
    }
    std::printf("http-port %d\nmaster-tcp-port %d\nbranch-tcp-port %d\nconnection-service %s\nmaster %s\nbranch %s\n",
                server.HttpPort(), server.MasterTcpPort(), server.BranchTcpPort(), server.HttpBase().c_str(),
                server.MasterAddress().c_str(), server.BranchAddress().c_str());
    std::fflush(stdout);
    int sig = 0;
    sigwait(&quit, &sig);
    server.Stop();
    return 0;
}
