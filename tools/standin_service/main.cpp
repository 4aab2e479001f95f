// The stand-in web service as a program of its own, for playing against it on one machine:
//
//   standin_service [--port N] [--db FILE] [--delay-ms N] [--status N] [--not-json] [--redirect URL] [--cut]
//
// It prints the address it listens on; set the game's service address (url of ServiceConfig) to it,
// and the anti-addiction addresses of AntiSetting to it + "/isHoliday" and + "/VerifyIdcard".
// The fault switches apply to every request.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "StandinService.h"

namespace {
standin::StandinService* running = nullptr;
void OnSignal(int) {
    if (running) running->Stop();
}
}  // namespace

int main(int argc, char** argv) {
    standin::Options options;
    options.dbPath = "standin_service.sqlite";
    options.printSmsCodes = true;
    standin::Fault fault;
    fault.times = -1;
    bool faulty = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--port") {
            options.port = std::atoi(value().c_str());
        } else if (arg == "--db") {
            options.dbPath = value();
        } else if (arg == "--delay-ms") {
            fault.delayMs = std::atoi(value().c_str());
            faulty = true;
        } else if (arg == "--status") {
            fault.status = std::atoi(value().c_str());
            faulty = true;
        } else if (arg == "--not-json") {
            fault.notJson = faulty = true;
        } else if (arg == "--redirect") {
            fault.redirectTo = value();
            faulty = true;
        } else if (arg == "--cut") {
            fault.cut = faulty = true;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--port N] [--db FILE] [--delay-ms N] [--status N] [--not-json] "
                         "[--redirect URL] [--cut]\n",
                         argv[0]);
            return 2;
        }
    }
    try {
        standin::StandinService service(options);
        if (faulty) service.AddFault(fault);
        running = &service;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        if (!service.Run()) {
            std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", options.port);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
