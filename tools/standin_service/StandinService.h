// A stand-in for the makers' web service, for development and tests: the account, map and
// sensitive-word routes under /<project>/, the anti-addiction GETs /isHoliday and /VerifyIdcard,
// SQLite storage, PBKDF2 password hashes, tokens that expire, and switches that make it misbehave on
// purpose.
//
//   standin::StandinService service({.dbPath = ":memory:"});
//   service.Start();                      // 127.0.0.1 on a free port
//   game settings: url = service.Url()
//
// Binds to 127.0.0.1 only. Thread-safe: requests are served on the server's own threads.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;
namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace standin {

struct Options {
    std::string dbPath = ":memory:";
    int port = 0;  // 0: a free port
    std::string project = "tamsel";
    int tokenLifetimeSeconds = 7 * 24 * 3600;
    int pbkdf2Iterations = 20000;
    std::vector<std::string> sensitiveWords = {"badword", "脏话"};
    bool printSmsCodes = false;  // the executable prints codes it "sends", as no phone receives them
};

// A misbehaviour for the next `times` requests whose route matches (`route` empty: any; -1: forever).
struct Fault {
    std::string route;
    int times = 1;
    int delayMs = 0;            // wait before answering as usual (or with the fault below)
    int status = 0;             // answer with this status and `body` instead of the route's answer
    std::string body;           // with `status`; also the body of `notJson`
    bool notJson = false;       // a 200 answer whose body is `body` (or an HTML page), not JSON
    std::string redirectTo;     // a 302 answer pointing here
    bool cut = false;           // promise a body, send part of it, close the connection
    std::size_t hugeBytes = 0;  // a 200 JSON answer of about this many bytes
};

class StandinService {
  public:
    explicit StandinService(Options options = {});
    ~StandinService();
    StandinService(const StandinService&) = delete;
    StandinService& operator=(const StandinService&) = delete;

    // Binds and serves from a thread of its own; false when the port cannot be bound.
    bool Start();
    // Serves on the calling thread until Stop.
    bool Run();
    void Stop();

    int Port() const { return port_; }
    std::string Url() const;  // "http://127.0.0.1:<port>"

    void AddFault(Fault fault);
    void ClearFaults();

    // Test hooks.
    std::optional<std::string> LastSmsCode(const std::string& phone);
    void ExpireAllTokens();
    void SetShowState(const std::string& mapId, int showState);
    int CountRows(const std::string& table);
    std::string LastReportReason();
    // /isHoliday answers "1" on these dates ("YYYY-MM-DD", the service's local date), else "0".
    void AddHoliday(const std::string& date);
    // /VerifyIdcard answers `result` ("1" verified, "3" pending) for this number and name. A number
    // first seen is checked for its form and then kept as verified for the name it came with.
    void AddIdentity(const std::string& cardNo, const std::string& realName, const std::string& result);

  private:
    struct Db;
    void Routes();
    bool ApplyFault(const httplib::Request& req, httplib::Response& res);
    void Handle(const std::string& route, const httplib::Request& req, httplib::Response& res);
    void AntiAddictionRoutes();

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<Db> db_;
    std::thread thread_;
    int port_ = -1;
    std::mutex faultMutex_;
    std::vector<Fault> faults_;
};

}  // namespace standin
