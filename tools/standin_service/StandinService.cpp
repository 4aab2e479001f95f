// The stand-in web service: routes, storage and fault switches.
#include "StandinService.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

namespace standin {

using nlohmann::json;

namespace {

const std::map<std::string, std::string>& CodeTexts() {
    static const std::map<std::string, std::string> texts = {
        {"200", "调用成功"},
        {"700", "账号不能为空"},
        {"701", "账号已存在"},
        {"702", "账号不存在或已封禁"},
        {"703", "账号格式不正确"},
        {"704", "密码不能为空"},
        {"705", "密码错误"},
        {"706", "密码格式不正确"},
        {"709", "昵称不能为空"},
        {"710", "手机号不能为空"},
        {"711", "手机号已存在"},
        {"712", "手机号不存在"},
        {"713", "验证码不正确或失效"},
        {"715", "上传信息包含敏感词"},
        {"720", "身份已过期，请重新登录"},
        {"723", "无权操作"},
        {"730", "下载文件必须传入文件名"},
        {"731", "找不到该文件"},
        {"741", "未知错误，请联系管理员"},
        {"742", "防沉迷参数上传错误"},
    };
    return texts;
}

// A route's refusal: the service code and its text.
struct Refusal {
    // A key of CodeTexts. The struct is no std::exception, so Handle catches it apart from real
    // failures.
    std::string code;
};

// Builds the envelope shared by the JSON routes of the project. A code without a text gets an
// empty message, and "data" is left out when null, so a bare Answer("200") has just two fields.
json Answer(const std::string& code, json data = nullptr) {
    json out = {{"code", code}, {"message", CodeTexts().count(code) ? CodeTexts().at(code) : ""}};
    if (!data.is_null()) out["data"] = std::move(data);
    return out;
}

// Gives two hex digits per byte, so 24 bytes make a 48-character token. It throws when the random
// source fails, which Handle answers with 741.
std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buf(bytes);
    if (RAND_bytes(buf.data(), static_cast<int>(buf.size())) != 1) throw std::runtime_error("RAND_bytes");
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char b : buf) {
        // The high half comes first: byte 0x3A becomes "3a".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Derives 32 raw bytes, not text, which is why salt and hash are stored as blobs. The iteration
// count is not stored with the user, so a database made with one count rejects its old passwords
// under another.
std::string Pbkdf2(const std::string& password, const std::string& salt, int iterations) {
    std::string out(32, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(out.size()),
                          reinterpret_cast<unsigned char*>(out.data())) != 1) {
        throw std::runtime_error("PKCS5_PBKDF2_HMAC");
    }
    return out;
}

long long Now() {
    return static_cast<long long>(std::time(nullptr));
}

// Now, as UTC or as this machine's local time, in a strftime format.
std::string FormatNow(const char* format, bool local) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // The reentrant forms fill the local tm, because handlers can run on several server threads at
    // once.
    local ? localtime_r(&t, &tm) : gmtime_r(&t, &tm);
    // Holds 31 characters and the terminator; the two formats in use need 19 and 10.
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

// UTC in a form whose text order is also its time order, used for the update time of maps.
std::string Timestamp() {
    return FormatNow("%Y-%m-%d %H:%M:%S", false);
}

// Reads a field as text whether the client sent a string or a number: 20001 and "20001" both give
// "20001". A missing key, null, boolean, array or object gives an empty string, which the routes
// treat as not supplied.
std::string Str(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number()) return it->dump();
    return "";
}

// Accepts an integer or a string that starts with one, so "12" gives 12. A missing key, a fraction
// such as 1.5 sent as a number, or text that stoll rejects or finds out of range gives the
// fallback.
long long Int(const json& j, const char* key, long long fallback = 0) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number_integer()) return it->get<long long>();
    if (it != j.end() && it->is_string()) {
        try {
            return std::stoll(it->get<std::string>());
        } catch (...) {
        }
    }
    return fallback;
}

// Counts UTF-8 code points, as the service's length rules do.
std::size_t Chars(const std::string& s) {
    std::size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so a Chinese character of three
    // bytes counts as one.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Makes a "contains" pattern in which the user's own wildcards are literal: 50% becomes %50\%%. It
// works only with the ESCAPE '\' clause that the search adds to its LIKE conditions.
std::string LikePattern(const std::string& text) {
    std::string out = "%";
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') out += '\\';
        out += c;
    }
    return out + "%";
}

// A SHA-256 digest in hex: identity numbers and names are kept only as digests.
std::string Digest(const std::string& text) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // The prefix is part of every stored digest, so changing it would stop known identities from
    // matching. It has to be the same for all rows, because VerifyIdcard finds a row by the digest
    // of the number.
    const std::string salted = "standin identity:" + text;
    if (EVP_Digest(salted.data(), salted.size(), md, &len, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("EVP_Digest");
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += digits[md[i] >> 4];
        out += digits[md[i] & 15];
    }
    return out;
}

// An 18-character identity number: 17 digits and a check character (a digit or X) by ISO 7064
// MOD 11-2, whose digits 7 to 14 are a real date not later than today.
bool WellFormedIdentity(const std::string& no) {
    // Checked first, since the fixed indexes and substr calls below rely on 18 bytes.
    if (no.size() != 18) return false;
    static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        if (no[static_cast<std::size_t>(i)] < '0' || no[static_cast<std::size_t>(i)] > '9') return false;
        sum += (no[static_cast<std::size_t>(i)] - '0') * weights[i];
    }
    // The remainder of the weighted sum picks the expected character: 0 gives '1', 2 gives 'X' and
    // 3 gives '9'. A lower-case x is accepted through toupper.
    if ("10X98765432"[sum % 11] != std::toupper(static_cast<unsigned char>(no[17]))) return false;
    std::tm tm{};
    // stoi cannot fail here, because the loop above has proved that these characters are digits.
    tm.tm_year = std::stoi(no.substr(6, 4)) - 1900;
    tm.tm_mon = std::stoi(no.substr(10, 2)) - 1;
    tm.tm_mday = std::stoi(no.substr(12, 2));
    // Noon keeps the date away from midnight, so a daylight-saving shift of an hour inside mktime
    // cannot move it to another day.
    tm.tm_hour = 12;
    // mktime rewrites its argument, turning 31 February into a day in March; the copy keeps what
    // was asked, and any difference means that the date does not exist. Month 00 is caught the
    // same way, as it rolls back to December of the year before.
    const std::tm asked = tm;
    const std::time_t when = std::mktime(&tm);
    if (when == -1 || tm.tm_year != asked.tm_year || tm.tm_mon != asked.tm_mon || tm.tm_mday != asked.tm_mday)
        return false;  // such as 20140231
    return when <= std::time(nullptr);
}

// The key of the holidays table for today. It follows the machine's local calendar, unlike
// Timestamp, which is UTC.
std::string LocalDate() {
    return FormatNow("%Y-%m-%d", true);
}

}  // namespace

// One SQLite connection behind a mutex, with a small statement helper.
struct StandinService::Db {
    sqlite3* db = nullptr;
    // Taken by the callers, not by Stmt or Exec. It is not recursive, so code that already holds
    // it must not call a method that locks it again.
    std::mutex mutex;

    // Owns one prepared statement for its lifetime. Pass it by reference: a copy would finalize
    // the same handle twice. Parameters count from 1 and columns from 0, as in SQLite.
    struct Stmt {
        sqlite3_stmt* s = nullptr;
        sqlite3* db;
        Stmt(sqlite3* d, const std::string& sql) : db(d) {
            // When preparing fails SQLite leaves the handle null, so there is nothing to finalize
            // although the destructor does not run after this throw.
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
                throw std::runtime_error(std::string("sql: ") + sqlite3_errmsg(db));
            }
        }
        ~Stmt() { sqlite3_finalize(s); }
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so callers can pass temporaries such as
        // Digest(cardNo). The result code is dropped, so binding an index that the SQL lacks does
        // nothing; the search relies on that. Returning the statement allows chains that end in
        // Step.
        Stmt& Bind(int i, const std::string& v) {
            sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            return *this;
        }
        Stmt& Bind(int i, long long v) {
            sqlite3_bind_int64(s, i, v);
            return *this;
        }
        // Stores the bytes as a blob rather than as text, which suits salts, hashes and map files
        // that may hold zero bytes.
        Stmt& Blob(int i, const std::string& v) {
            sqlite3_bind_blob(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
            return *this;
        }
        // True means that a row is ready to read, false that the statement has finished. An insert
        // or update does its work here and returns false. Any other result, such as a broken
        // UNIQUE rule, throws.
        bool Step() {
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_ROW) return true;
            if (rc != SQLITE_DONE) throw std::runtime_error(std::string("sql: ") + sqlite3_errmsg(db));
            return false;
        }
        std::string Text(int c) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
            // The length is asked for after the text, so it is the size of the UTF-8 form. A NULL
            // column reads as an empty string.
            return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, c))) : std::string();
        }
        std::string Bytes(int c) {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(s, c));
            return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, c))) : std::string();
        }
        // A NULL column reads as 0, which passInfo uses for a player who has no pass yet.
        long long Int(int c) { return sqlite3_column_int64(s, c); }
        bool IsNull(int c) { return sqlite3_column_type(s, c) == SQLITE_NULL; }
        double Real(int c) { return sqlite3_column_double(s, c); }
    };

    void Exec(const std::string& sql) {
        char* err = nullptr;
        // Runs SQL that needs no parameters and returns no rows, and may hold several statements,
        // as the schema does. SQLite allocates the error text, so it is copied before being freed
        // and thrown.
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : "sql error";
            sqlite3_free(err);
            throw std::runtime_error(msg);
        }
    }
    // Belongs to the connection, not to a statement: read it while still holding the mutex of the
    // insert, or another request's row could be the last.
    long long LastId() { return sqlite3_last_insert_rowid(db); }
};

StandinService::StandinService(Options options)
    : options_(std::move(options)),
      server_(std::make_unique<httplib::Server>()),
      db_(std::make_unique<Db>()) {
    if (sqlite3_open(options_.dbPath.c_str(), &db_->db) != SQLITE_OK) {
        throw std::runtime_error("cannot open the database " + options_.dbPath);
    }
    // IF NOT EXISTS lets the service open a database from an earlier run and keep its rows. UNIQUE
    // on account and phone still allows many users without one of them, since SQLite treats NULLs
    // as distinct. AUTOINCREMENT never hands out a seq again, so ids derived from it stay unique
    // after deletions.
    db_->Exec(R"(
        PRAGMA foreign_keys = ON;
        CREATE TABLE IF NOT EXISTS users (seq INTEGER PRIMARY KEY AUTOINCREMENT, userId TEXT UNIQUE,
            account TEXT UNIQUE, phone TEXT UNIQUE, nickName TEXT, salt BLOB, hash BLOB,
            antiAddictionInfo TEXT DEFAULT '');
        CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, userId TEXT, expires INTEGER);
        CREATE TABLE IF NOT EXISTS sms (phone TEXT PRIMARY KEY, code TEXT, expires INTEGER);
        CREATE TABLE IF NOT EXISTS maps (seq INTEGER PRIMARY KEY AUTOINCREMENT, mapId TEXT UNIQUE,
            creatorUserId TEXT, title TEXT, desc TEXT, difficult INTEGER, file BLOB, image BLOB,
            playCount INTEGER DEFAULT 0, showState INTEGER DEFAULT 0, updateTime TEXT);
        CREATE TABLE IF NOT EXISTS likes (mapId TEXT, userId TEXT, PRIMARY KEY (mapId, userId));
        CREATE TABLE IF NOT EXISTS bookmarks (mapId TEXT, userId TEXT, time INTEGER,
            PRIMARY KEY (mapId, userId));
        CREATE TABLE IF NOT EXISTS passes (seq INTEGER PRIMARY KEY AUTOINCREMENT, mapId TEXT, userId TEXT,
            difficult INTEGER, passTime INTEGER);
        CREATE TABLE IF NOT EXISTS reports (seq INTEGER PRIMARY KEY AUTOINCREMENT, mapId TEXT,
            reportUid TEXT, reason TEXT);
        CREATE TABLE IF NOT EXISTS holidays (date TEXT PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS identities (cardHash TEXT PRIMARY KEY, nameHash TEXT, result TEXT);
    )");
    // Every request of the game comes on a connection of its own: closing after the answer lets Stop
    // return at once.
    server_->set_keep_alive_max_count(1);
    Routes();
}

StandinService::~StandinService() {
    // The server must be stopped first, so that no handler still uses the connection when it is
    // closed.
    Stop();
    sqlite3_close(db_->db);
}

// Serves on a thread of its own and returns once the server is running. Port 0 or less asks for
// any free port, which port_ then holds; a failed bind leaves port_ at -1 and returns false.
bool StandinService::Start() {
    port_ = options_.port > 0 ? (server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                              : server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    // The port is already bound and stored here, so Url is right as soon as Start returns.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
    return true;
}

// Like Start, but serves on the calling thread and returns only when listening ends.
bool StandinService::Run() {
    port_ = options_.port > 0 ? (server_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1)
                              : server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    std::printf("stand-in service listening on %s\n", Url().c_str());
    // Flushed at once, because the call below blocks and a program reading this output through a
    // pipe would otherwise wait for the address.
    std::fflush(stdout);
    return server_->listen_after_bind();
}

void StandinService::Stop() {
    server_->stop();
    // No thread exists after Run or a failed Start, and none is left to join after an earlier
    // Stop, so a second call from the destructor does no harm.
    if (thread_.joinable()) thread_.join();
}

std::string StandinService::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

// Faults queue up in order, and the first one that matches a request is used. The lock is needed
// because server threads read and change the list.
void StandinService::AddFault(Fault fault) {
    std::lock_guard lock(faultMutex_);
    faults_.push_back(std::move(fault));
}

void StandinService::ClearFaults() {
    std::lock_guard lock(faultMutex_);
    faults_.clear();
}

// Runs before routing. True means that the response is complete and no route should run; false
// lets the request go on. At most one fault applies to a request.
bool StandinService::ApplyFault(const httplib::Request& req, httplib::Response& res) {
    std::optional<Fault> fault;
    {
        std::lock_guard lock(faultMutex_);
        const std::string prefix = "/" + options_.project + "/";
        // Faults name routes without the project: "/<project>/starMap" is matched as "starMap",
        // while "/isHoliday", which lies outside the project, is matched as "isHoliday".
        const std::string route =
            req.path.rfind(prefix, 0) == 0 ? req.path.substr(prefix.size()) : req.path.substr(1);
        for (auto it = faults_.begin(); it != faults_.end(); ++it) {
            // A fault with an empty route matches every path.
            if (!it->route.empty() && it->route != route) continue;
            // Copied out, so that the entry can be erased and the lock released before any delay;
            // sleeping under the lock would hold up all other requests.
            fault = *it;
            // A positive count goes down with each use, and the entry is erased at 0: times 2
            // affects two requests. A count that starts at 0 or below stays until ClearFaults.
            // Erasing spoils the iterator, so the loop must end right after.
            if (it->times > 0 && --it->times == 0) faults_.erase(it);
            break;
        }
    }
    if (!fault) return false;
    // The delay comes before any other effect, so it combines with each of them. The rest exclude
    // one another in the order below: status, non-JSON, redirect, cut, huge body.
    if (fault->delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
    if (fault->status > 0) {
        res.status = fault->status;
        res.set_content(fault->body, "text/plain");
        return true;
    }
    if (fault->notJson) {
        // Status 200 with an HTML body tests a client that trusts the status and goes straight to
        // parsing.
        res.status = 200;
        res.set_content(fault->body.empty() ? "<html><body>maintenance</body></html>" : fault->body,
                        "text/html");
        return true;
    }
    if (!fault->redirectTo.empty()) {
        res.set_redirect(fault->redirectTo);
        return true;
    }
    if (fault->cut) {
        // Promises 4096 bytes but sends only the start of a JSON answer, so the client sees a body
        // that breaks off in the middle of a string.
        res.set_content_provider(4096, "application/json",
                                 [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     const std::string part = R"({"code":"200","message":"调)";
                                     sink.write(part.data(), part.size());
                                     return false;  // abandons the promised body: the connection is closed
                                 });
        return true;
    }
    if (fault->hugeBytes > 0) {
        // Valid JSON whose message alone has hugeBytes characters, so only the size is unusual.
        std::string body = R"({"code":"200","message":")" + std::string(fault->hugeBytes, 'x') + "\"}";
        res.set_content(body, "application/json");
        return true;
    }
    return false;  // a delay alone: answer as usual
}

// The date must be written as LocalDate writes it, YYYY-MM-DD, because isHoliday compares the
// text. Adding a date twice has no effect.
void StandinService::AddHoliday(const std::string& date) {
    std::lock_guard lock(db_->mutex);
    Db::Stmt q(db_->db, "INSERT OR IGNORE INTO holidays (date) VALUES (?1)");
    q.Bind(1, date).Step();
}

// Sets in advance what VerifyIdcard answers for a number, replacing an earlier entry. Result "1"
// means accepted; any other value is passed on with isok false and without name and number.
void StandinService::AddIdentity(const std::string& cardNo, const std::string& realName,
                                 const std::string& result) {
    std::lock_guard lock(db_->mutex);
    Db::Stmt q(db_->db, "INSERT OR REPLACE INTO identities (cardHash, nameHash, result) VALUES (?1, ?2, ?3)");
    q.Bind(1, Digest(cardNo)).Bind(2, Digest(realName)).Bind(3, result).Step();
}

// The anti-addiction kit's two plain GETs, outside the project's routes, as the kit's settings name
// them: the holiday of today and the identity check of a name and number.
void StandinService::AntiAddictionRoutes() {
    server_->Get("/isHoliday", [this](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(db_->mutex);
        Db::Stmt q(db_->db, "SELECT 1 FROM holidays WHERE date = ?1");
        q.Bind(1, LocalDate());
        res.set_content(q.Step() ? "1" : "0", "text/plain");
    });
    server_->Get("/VerifyIdcard", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string cardNo = req.get_param_value("cardNo");
        const std::string realName = req.get_param_value("realName");
        // Gives every refusal the same fields as a success, with result "2" and isok false, so a
        // client can read both alike. The code and reason tell the cases apart.
        auto refuse = [&](const char* code, const char* reason) {
            res.set_content(json{{"result", "2"},
                                 {"realname", ""},
                                 {"idcard", ""},
                                 {"error_code", code},
                                 {"reason", reason},
                                 {"isok", false}}
                                .dump(),
                            "application/json");
        };
        if (req.get_param_value("projectName") != options_.project) return refuse("1", "unknown project");
        // Tested before the database is touched, so a malformed number never becomes a row.
        if (realName.empty() || !WellFormedIdentity(cardNo))
            return refuse("2", "identity number or name invalid");
        std::string result = "1";
        {
            std::lock_guard lock(db_->mutex);
            Db::Stmt q(db_->db, "SELECT nameHash, result FROM identities WHERE cardHash = ?1");
            q.Bind(1, Digest(cardNo));
            if (q.Step()) {
                // A number stays tied to the name it was first stored with. Returning from inside
                // the block also releases the lock.
                if (q.Text(0) != Digest(realName)) return refuse("3", "name does not match");
                result = q.Text(1);
            } else {
                // A well-formed number not seen before is accepted and remembered with its name,
                // so the same number with another name is refused next time.
                Db::Stmt ins(db_->db,
                             "INSERT INTO identities (cardHash, nameHash, result) VALUES (?1, ?2, '1')");
                ins.Bind(1, Digest(cardNo)).Bind(2, Digest(realName)).Step();
            }
        }
        // Name and number are echoed from the request, since the table holds only their digests.
        res.set_content(json{{"result", result},
                             {"realname", result == "1" ? realName : ""},
                             {"idcard", result == "1" ? cardNo : ""},
                             {"error_code", "0"},
                             {"reason", ""},
                             {"isok", result == "1"}}
                            .dump(),
                        "application/json");
    });
}

// Lets a caller in the same process read the code that sendSms stored. It does not look at the
// expiry, and gives nullopt when no code is stored, as after a successful registration.
std::optional<std::string> StandinService::LastSmsCode(const std::string& phone) {
    std::lock_guard lock(db_->mutex);
    Db::Stmt q(db_->db, "SELECT code FROM sms WHERE phone = ?1");
    q.Bind(1, phone);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

void StandinService::ExpireAllTokens() {
    std::lock_guard lock(db_->mutex);
    // Tokens count as valid only while expires is greater than the current time, so 0 ends every
    // session but keeps the rows.
    db_->Exec("UPDATE tokens SET expires = 0");
}

// Changes only the value that searches report; the search does not filter by it. An unknown mapId
// changes nothing.
void StandinService::SetShowState(const std::string& mapId, int showState) {
    std::lock_guard lock(db_->mutex);
    Db::Stmt q(db_->db, "UPDATE maps SET showState = ?1 WHERE mapId = ?2");
    q.Bind(1, showState).Bind(2, mapId).Step();
}

int StandinService::CountRows(const std::string& table) {
    static const std::vector<std::string> known = {"users",    "tokens",    "sms",    "maps",
                                                   "likes",    "bookmarks", "passes", "reports",
                                                   "holidays", "identities"};
    // A table name cannot be a bound parameter and is joined into the SQL below, so only names
    // from this list get that far. Others give -1, which no real count can be.
    if (std::find(known.begin(), known.end(), table) == known.end()) return -1;
    std::lock_guard lock(db_->mutex);
    Db::Stmt q(db_->db, "SELECT COUNT(*) FROM " + table);
    q.Step();
    return static_cast<int>(q.Int(0));
}

std::string StandinService::LastReportReason() {
    std::lock_guard lock(db_->mutex);
    // The highest seq is the newest report. With no reports the result is an empty string, the
    // same as for a report without a reason.
    Db::Stmt q(db_->db, "SELECT reason FROM reports ORDER BY seq DESC LIMIT 1");
    return q.Step() ? q.Text(0) : std::string();
}

void StandinService::Routes() {
    const std::string base = "/" + options_.project + "/";
    // Installed as the pre-routing handler so that faults reach every route alike, the file and
    // anti-addiction ones included.
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        return ApplyFault(req, res) ? httplib::Server::HandlerResponse::Handled
                                    : httplib::Server::HandlerResponse::Unhandled;
    });
    // Map files and thumbnails by plain GET, and the two download routes by file name.
    auto serveFile = [this](const std::string& mapId, bool image, httplib::Response& res) {
        std::lock_guard lock(db_->mutex);
        Db::Stmt q(db_->db, image ? "SELECT image FROM maps WHERE mapId = ?1"
                                  : "SELECT file FROM maps WHERE mapId = ?1");
        q.Bind(1, mapId);
        if (!q.Step()) {
            res.status = 404;
            res.set_content("no such file", "text/plain");
            return;
        }
        const std::string bytes = q.Bytes(0);
        // Tells the two image kinds apart by the first byte alone: 0xFF means JPEG, and anything
        // else, an empty thumbnail included, is sent as PNG.
        const bool jpeg = bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFF;
        res.set_content(bytes, image ? (jpeg ? "image/jpeg" : "image/png") : "application/octet-stream");
    };
    server_->Get(base + R"(files/maps/([0-9A-Za-z]+))",
                 [serveFile](const httplib::Request& req, httplib::Response& res) {
                     serveFile(req.matches[1], false, res);
                 });
    server_->Get(base + R"(files/thumbs/([0-9A-Za-z]+))",
                 [serveFile](const httplib::Request& req, httplib::Response& res) {
                     serveFile(req.matches[1], true, res);
                 });
    auto byName = [serveFile](const httplib::Request& req, httplib::Response& res) {
        std::string name = req.get_param_value("fileName");
        if (name.empty()) {
            res.set_content(Answer("730").dump(), "application/json");
            return;
        }
        // Reduces a path to the map id: "files/maps/20001.bin" becomes "20001.bin" and then
        // "20001". The directory goes first, because a dot in it would otherwise cut the name too
        // early.
        name = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
        if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
        serveFile(name, false, res);
        // serveFile marks a missing map with 404. These two routes report it as the service does
        // instead, with status 200 and code 731 in a JSON body.
        if (res.status == 404) {
            res.status = 200;
            res.set_content(Answer("731").dump(), "application/json");
        }
    };
    AntiAddictionRoutes();
    // This path exists twice: GET downloads a file, while POST to the same name goes to Handle and
    // searches the maps.
    server_->Get(base + "selMapMsgByCondition", byName);
    server_->Get(base + "downloadMapFile", byName);
    // The pattern takes the whole rest of the path, slashes included, which
    // "map/increasePlayCount" needs.
    server_->Post(base + "(.+)", [this](const httplib::Request& req, httplib::Response& res) {
        Handle(req.matches[1], req, res);
    });
}

// Answers all POST routes of the project. Errors of the service travel as a code in a JSON body
// with the usual status; only a malformed body and an unknown route set an HTTP error.
void StandinService::Handle(const std::string& route, const httplib::Request& req, httplib::Response& res) {
    json form = json::object();
    const bool multipart = req.is_multipart_form_data();
    if (multipart) {
        // The false argument makes the parser return a discarded value instead of throwing. A
        // multipart request without a "json" part, like an empty body, leaves the empty object,
        // and the route itself then refuses missing fields.
        if (req.has_file("json")) form = json::parse(req.get_file_value("json").content, nullptr, false);
    } else if (!req.body.empty()) {
        form = json::parse(req.body, nullptr, false);
    }
    if (form.is_discarded() || !form.is_object()) {
        res.status = 400;
        res.set_content("the body is not a JSON object", "text/plain");
        return;
    }
    // Held to the end of the request, so each route's checks and writes run as one step with
    // regard to other requests. The helpers below rely on it and do not lock; calling LastSmsCode
    // or CountRows from here would deadlock.
    std::lock_guard lock(db_->mutex);
    sqlite3* db = db_->db;
    using Stmt = Db::Stmt;

    // Gives the owner of an unexpired token, or nullopt for an empty, unknown or expired one.
    auto userOfToken = [&](const std::string& token) -> std::optional<std::string> {
        if (token.empty()) return std::nullopt;
        Stmt q(db, "SELECT userId FROM tokens WHERE token = ?1 AND expires > ?2");
        q.Bind(1, token).Bind(2, Now());
        if (!q.Step()) return std::nullopt;
        return q.Text(0);
    };
    // The login check of the routes that need a user. It reads the token from the header, not from
    // the form, and throws 720, so a route that calls it first does nothing for a stranger.
    auto caller = [&]() -> std::string {
        auto user = userOfToken(req.get_header_value("token"));
        if (!user) throw Refusal{"720"};
        return *user;
    };
    auto userInfo = [&](const std::string& userId) {
        Stmt q(db, "SELECT nickName, userId, antiAddictionInfo FROM users WHERE userId = ?1");
        q.Bind(1, userId);
        if (!q.Step()) throw Refusal{"702"};
        return json{{"nickName", q.Text(0)},
                    {"platformId", "standin"},
                    {"userId", q.Text(1)},
                    {"antiAddictionInfo", q.Text(2)}};
    };
    // Finds a listed word anywhere in the text, byte for byte, so letter case matters. Empty
    // entries are skipped, since find would report them in every text.
    auto dirty = [&](const std::string& text) {
        for (const auto& w : options_.sensitiveWords) {
            if (!w.empty() && text.find(w) != std::string::npos) return true;
        }
        return false;
    };
    // Throws 731 for an unknown map and otherwise returns its creator. Most callers want only the
    // check; the delete and modify routes compare the creator with the caller.
    auto mapExists = [&](const std::string& mapId) {
        Stmt q(db, "SELECT creatorUserId FROM maps WHERE mapId = ?1");
        q.Bind(1, mapId);
        if (!q.Step()) throw Refusal{"731"};
        return q.Text(0);
    };
    auto passInfo = [&](const std::string& mapId, const std::string& userId) {
        Stmt q(db, R"(SELECT COALESCE(ROUND(AVG(difficult)), 0), COALESCE(ROUND(AVG(passTime)), 0), COUNT(*),
                      (SELECT playCount FROM maps WHERE mapId = ?1),
                      (SELECT COUNT(*) FROM likes WHERE mapId = ?1),
                      (SELECT passTime FROM passes WHERE mapId = ?1 AND userId = ?2 ORDER BY seq DESC LIMIT 1)
                      FROM passes WHERE mapId = ?1)");
        q.Bind(1, mapId).Bind(2, userId);
        // An aggregate without GROUP BY gives one row even when nobody has passed the map, so the
        // result needs no test; averages and counts are then 0.
        q.Step();
        return json{{"avgDifficult", q.Int(0)}, {"avgPassTime", q.Int(1)}, {"passCount", q.Int(2)},
                    {"passTime", q.Int(5)},     {"playCount", q.Int(3)},   {"starCount", q.Int(4)}};
    };
    // Totals over the maps this user created: the likes and bookmarks are those the maps received,
    // not those the user gave.
    auto cloudUser = [&](const std::string& userId) {
        Stmt q(db, R"(SELECT nickName,
              (SELECT COUNT(*) FROM bookmarks b JOIN maps m ON m.mapId = b.mapId WHERE m.creatorUserId = ?1),
              (SELECT COALESCE(SUM(playCount), 0) FROM maps WHERE creatorUserId = ?1),
              (SELECT COUNT(*) FROM likes l JOIN maps m ON m.mapId = l.mapId WHERE m.creatorUserId = ?1),
              (SELECT COUNT(*) FROM maps WHERE creatorUserId = ?1)
              FROM users WHERE userId = ?1)");
        q.Bind(1, userId);
        if (!q.Step()) throw Refusal{"702"};
        return json{{"favoriteCount", q.Int(1)},
                    {"nickName", q.Text(0)},
                    {"playCount", q.Int(2)},
                    {"starCount", q.Int(3)},
                    {"uploadCount", q.Int(4)}};
    };
    // Builds one page of maps and the total number of matches. Only fixed pieces of SQL are
    // joined; the user's values go in as parameters: ?1 the caller, ?2 and ?3 the page, ?4 the
    // LIKE pattern, ?5 the exact text.
    auto search = [&](const json& f, const std::string& userId) {
        std::string where = " WHERE 1 = 1";
        switch (Int(f, "filter")) {
            case 1:
                where += " AND myFav";
                break;
            case 2:
                where += " AND EXISTS (SELECT 1 FROM passes p WHERE p.mapId = m.mapId AND p.userId = ?1)";
                break;
            default:
                break;
        }
        const std::string text = Str(f, "search");
        if (!text.empty()) {
            switch (Int(f, "searchType")) {
                case 1:
                    where += " AND m.title LIKE ?4 ESCAPE '\\'";
                    break;
                case 2:
                    where += " AND m.creatorUserId = ?5";
                    break;
                case 3:
                    where += " AND u.nickName LIKE ?4 ESCAPE '\\'";
                    break;
                default:
                    where += " AND m.mapId = ?5";
                    break;
            }
        }
        // Indexed by the "sort" field. Ties fall to the newer map, which keeps pages stable. Entry
        // 6 divides popularity by age in uploads: with 1 star, no bookmarks and 2 plays the newest
        // map scores (3 + 0 + 2 + 1) / 1 = 6, while the same figures ten uploads back give 6 / 11,
        // about 0.55.
        static const char* orders[] = {
            "m.seq DESC",
            "m.playCount DESC, m.seq DESC",
            "favs DESC, m.seq DESC",
            "stars DESC, m.seq DESC",
            "dif ASC, m.seq DESC",
            "dif DESC, m.seq DESC",
            "(stars * 3 + favs * 2 + m.playCount + 1) * 1.0 / (1 + (SELECT MAX(seq) FROM maps) - m.seq) "
            "DESC, "
            "m.seq DESC",
            "favTime DESC, m.seq DESC",
        };
        const long long sort = Int(f, "sort");
        // A value outside 0 to 7 falls back to newest first. Keep the limit in step with the size
        // of the array.
        const char* order = orders[sort >= 0 && sort <= 7 ? sort : 0];
        // The result loop reads these columns by position, so a new column belongs at the end. The
        // aliases serve the filter and the sort orders. The difficulty is the players' rounded
        // average, or the uploader's own value while nobody has passed the map.
        const std::string select =
            R"(SELECT m.mapId, m.creatorUserId, u.nickName, m.title, m.desc, m.showState,
            m.updateTime, m.playCount,
            (SELECT COUNT(*) FROM likes l WHERE l.mapId = m.mapId) AS stars,
            (SELECT COUNT(*) FROM bookmarks b WHERE b.mapId = m.mapId) AS favs,
            COALESCE((SELECT ROUND(AVG(difficult)) FROM passes p WHERE p.mapId = m.mapId), m.difficult) AS dif,
            COALESCE((SELECT ROUND(AVG(passTime)) FROM passes p WHERE p.mapId = m.mapId), 0) AS avgTime,
            EXISTS (SELECT 1 FROM likes l WHERE l.mapId = m.mapId AND l.userId = ?1) AS myStar,
            EXISTS (SELECT 1 FROM bookmarks b WHERE b.mapId = m.mapId AND b.userId = ?1) AS myFav,
            (SELECT time FROM bookmarks b WHERE b.mapId = m.mapId AND b.userId = ?1) AS favTime
            FROM maps m JOIN users u ON u.userId = m.creatorUserId)";
        // Binds for both statements, although a given condition uses ?4, ?5 or neither; surplus
        // indexes are ignored.
        auto bind = [&](Stmt& q) { q.Bind(1, userId).Bind(4, LikePattern(text)).Bind(5, text); };
        // Counts the matches without the page limit, so a client can tell how many pages there
        // are.
        Stmt count(db, "SELECT COUNT(*) FROM (" + select + where + ")");
        bind(count);
        count.Step();
        const long long total = count.Int(0);
        Stmt q(db, select + where + " ORDER BY " + order + " LIMIT ?2 OFFSET ?3");
        bind(q);
        // SQLite reads a negative LIMIT as no limit, so the clamp matters: -1 becomes 0 rows and
        // 500 becomes 100. Without the field a page has 9 maps.
        q.Bind(2, std::clamp<long long>(Int(f, "queryCount", 9), 0, 100))
            .Bind(3, std::max<long long>(Int(f, "fromIndex"), 0));
        json list = json::array();
        // These addresses must match the two file patterns in Routes, which serve the map and its
        // thumbnail by id.
        const std::string files = Url() + "/" + options_.project + "/files/";
        while (q.Step()) {
            const std::string id = q.Text(0);
            list.push_back({{"creatorUserId", q.Text(1)},
                            {"difficult", q.Int(10)},
                            {"favoriteCount", q.Int(9)},
                            {"mapDesc", q.Text(4)},
                            {"mapId", id},
                            {"mapPath", files + "maps/" + id},
                            {"mapTitle", q.Text(3)},
                            {"nickName", q.Text(2)},
                            {"playCount", q.Int(7)},
                            {"playTime", q.Int(11)},
                            {"starCount", q.Int(8)},
                            {"showState", q.Int(5)},
                            {"thumbnail", files + "thumbs/" + id},
                            {"updateTime", q.Text(6)},
                            {"whetherStar", q.Int(12) != 0},
                            {"whetherFavorite", q.Int(13) != 0},
                            {"auditFailureReason", ""}});
        }
        return json{{"data", list}, {"totalCount", total}};
    };

    json answer;
    try {
        if (route == "playerLogin") {
            const std::string proof = Str(form, "proof");
            const std::string password = Str(form, "password");
            // operateType 1 means that "proof" is a phone number; anything else makes it an
            // account name. The refusal codes differ to suit.
            const bool phone = Int(form, "operateType") == 1;
            if (proof.empty()) throw Refusal{phone ? "710" : "700"};
            if (password.empty()) throw Refusal{"704"};
            Stmt q(db, phone ? "SELECT userId, salt, hash FROM users WHERE phone = ?1"
                             : "SELECT userId, salt, hash FROM users WHERE account = ?1");
            q.Bind(1, proof);
            if (!q.Step()) throw Refusal{phone ? "712" : "702"};
            const std::string userId = q.Text(0), salt = q.Bytes(1), hash = q.Bytes(2);
            const std::string tried = Pbkdf2(password, salt, options_.pbkdf2Iterations);
            // CRYPTO_memcmp needs equal lengths, so the size is compared first. Its running time
            // does not depend on where the bytes differ.
            if (tried.size() != hash.size() || CRYPTO_memcmp(tried.data(), hash.data(), hash.size()) != 0) {
                throw Refusal{"705"};
            }
            // Each login adds a token and leaves the older ones valid, so a user can be logged in
            // several times at once.
            const std::string token = RandomHex(24);
            Stmt t(db, "INSERT INTO tokens (token, userId, expires) VALUES (?1, ?2, ?3)");
            t.Bind(1, token).Bind(2, userId).Bind(3, Now() + options_.tokenLifetimeSeconds).Step();
            answer = Answer("200", {{"token", token}, {"data", userInfo(userId)}});
        } else if (route == "getUserInfoByToken") {
            std::string token = Str(form, "token");
            // The form's token comes first and the header is the fallback, unlike in caller, which
            // reads only the header.
            if (token.empty()) token = req.get_header_value("token");
            auto user = userOfToken(token);
            if (!user) throw Refusal{"720"};
            answer = Answer("200", {{"data", userInfo(*user)}});
        } else if (route == "sorvanelUserRegister") {
            const std::string proof = Str(form, "proof");
            const std::string password = Str(form, "password");
            const std::string nickName = Str(form, "nickName");
            const bool phone = Int(form, "operateType") == 1;
            if (proof.empty()) throw Refusal{phone ? "710" : "700"};
            if (phone) {
                if (!std::regex_match(proof, std::regex("^1[0-9]{10}$"))) throw Refusal{"710"};
                Stmt c(db, "SELECT code FROM sms WHERE phone = ?1 AND expires > ?2");
                c.Bind(1, proof).Bind(2, Now());
                // A code that was never sent, has expired or differs from the captcha gives the
                // same answer, 713.
                if (!c.Step() || c.Text(0) != Str(form, "captcha")) throw Refusal{"713"};
            } else if (!std::regex_match(proof, std::regex("^[a-zA-Z][a-zA-Z0-9_]{4,15}$"))) {
                throw Refusal{"703"};
            }
            if (password.empty()) throw Refusal{"704"};
            // Counts characters, not bytes: eight Chinese characters pass although they take 24
            // bytes.
            if (Chars(password) < 8 || Chars(password) > 16) throw Refusal{"706"};
            if (nickName.empty() && !phone) throw Refusal{"709"};
            if (dirty(nickName)) throw Refusal{"715"};
            Stmt e(db,
                   phone ? "SELECT 1 FROM users WHERE phone = ?1" : "SELECT 1 FROM users WHERE account = ?1");
            e.Bind(1, proof);
            if (e.Step()) throw Refusal{phone ? "711" : "701"};
            const std::string salt = RandomHex(16);
            Stmt ins(db,
                     "INSERT INTO users (account, phone, nickName, salt, hash) VALUES (?1, ?2, ?3, ?4, ?5)");
            // Only one of the two is bound; an unbound parameter is NULL, so the other column
            // stays empty without clashing under its UNIQUE rule.
            if (!phone) ins.Bind(1, proof);
            if (phone) ins.Bind(2, proof);
            // Only phone users get here without a nickname, so proof has 11 digits: the name shows
            // the first 3 and the last 4 with four stars between.
            ins.Bind(3, nickName.empty() ? proof.substr(0, 3) + "****" + proof.substr(7) : nickName)
                .Blob(4, salt)
                .Blob(5, Pbkdf2(password, salt, options_.pbkdf2Iterations))
                .Step();
            // The id comes from seq, which is known only after the insert: the first user, seq 1,
            // becomes "100001". The lock held since the start keeps LastId on this row.
            Stmt id(db, "UPDATE users SET userId = CAST(seq + 100000 AS TEXT) WHERE seq = ?1");
            id.Bind(1, db_->LastId()).Step();
            // The code is used up only on success, so a refusal for a bad password or a taken
            // number lets the player try again with the same code.
            if (phone) {
                Stmt d(db, "DELETE FROM sms WHERE phone = ?1");
                d.Bind(1, proof).Step();
            }
            answer = Answer("200");
        } else if (route == "sendSms") {
            const std::string phone = Str(form, "phone");
            if (phone.empty()) throw Refusal{"710"};
            if (!std::regex_match(phone, std::regex("^1[0-9]{10}$"))) throw Refusal{"710"};
            std::string code;
            // Three random bytes give six hex characters, and each one's character code modulo 10
            // becomes a digit: '0' (48) gives 8 and 'a' (97) gives 7. The code thus always has six
            // digits.
            for (char c : RandomHex(3)) code += static_cast<char>('0' + (static_cast<unsigned char>(c) % 10));
            // The phone is the primary key, so a new code replaces the older one, which stops
            // working at once. It is valid for 300 seconds.
            Stmt q(db, "INSERT OR REPLACE INTO sms (phone, code, expires) VALUES (?1, ?2, ?3)");
            q.Bind(1, phone).Bind(2, code).Bind(3, Now() + 300).Step();
            if (options_.printSmsCodes) {
                std::printf("SMS code for %s: %s\n", phone.c_str(), code.c_str());
                std::fflush(stdout);
            }
            answer = Answer("200");
        } else if (route == "checkSensitiveWords" || route == "replaceSensitiveWords") {
            std::string content = Str(form, "content");
            // Decided before the loop below masks the words, as the masked text would no longer
            // contain them.
            const bool isDirty = dirty(content);
            for (const auto& w : options_.sensitiveWords) {
                for (std::size_t at; !w.empty() && (at = content.find(w)) != std::string::npos;) {
                    // One star per character, not per byte, so a word of two Chinese characters
                    // becomes "**" instead of six stars.
                    content.replace(at, w.size(), std::string(Chars(w), '*'));
                }
            }
            answer = route == "checkSensitiveWords"
                         ? Answer("200", {{"isDirty", isDirty}})
                         : Answer("200", {{"isDirty", isDirty}, {"content", content}});
        } else if (route == "uploadMapFileAndMsg") {
            const std::string userId = caller();
            // The upload needs both the multipart form and its "file" part; the "image" part is
            // optional and stored empty when absent.
            if (!multipart || !req.has_file("file")) throw Refusal{"730"};
            const std::string title = Str(form, "map_title");
            if (dirty(title) || dirty(Str(form, "map_desc"))) throw Refusal{"715"};
            Stmt ins(db, R"(INSERT INTO maps (creatorUserId, title, desc, difficult, file, image, updateTime)
                            VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7))");
            ins.Bind(1, userId)
                .Bind(2, title)
                .Bind(3, Str(form, "map_desc"))
                .Bind(4, Int(form, "difficult", -1))
                .Blob(5, req.get_file_value("file").content)
                .Blob(6, req.has_file("image") ? req.get_file_value("image").content : std::string())
                .Bind(7, Timestamp())
                .Step();
            // Map ids are made like user ids but start at 20001, and since seq is never reused a
            // deleted map's id does not come back.
            Stmt id(db, "UPDATE maps SET mapId = CAST(seq + 20000 AS TEXT) WHERE seq = ?1");
            id.Bind(1, db_->LastId()).Step();
            answer = Answer("200");
        } else if (route == "selMapMsgByCondition" || route == "selMapMsgBySingle") {
            const std::string userId = caller();
            json f = form;
            // Forces a title search whatever the client sent. It works on a copy, so the parsed
            // form stays as it came.
            if (route == "selMapMsgBySingle") f["searchType"] = 1;
            answer = Answer("200", search(f, userId));
        } else if (route == "modifyUserNickName") {
            const std::string userId = caller();
            const std::string nick = Str(form, "nickName");
            if (nick.empty()) throw Refusal{"709"};
            if (dirty(nick)) throw Refusal{"715"};
            Stmt q(db, "UPDATE users SET nickName = ?1 WHERE userId = ?2");
            q.Bind(1, nick).Bind(2, userId).Step();
            answer = Answer("200");
        } else if (route == "modifyAntiAddictionInfo") {
            const std::string userId = caller();
            const std::string info = Str(form, "antiAddictionInfo");
            // Only the syntax is tested; the text is stored as sent and handed back by userInfo.
            // An empty string is not valid JSON and is refused too.
            if (!json::accept(info)) throw Refusal{"742"};
            Stmt q(db, "UPDATE users SET antiAddictionInfo = ?1 WHERE userId = ?2");
            q.Bind(1, info).Bind(2, userId).Step();
            answer = Answer("200");
        } else if (route == "playerFavorite") {
            const std::string userId = caller();
            const std::string mapId = Str(form, "mapId");
            mapExists(mapId);
            // operateState 1 adds a bookmark, any other value removes it. Both statements share ?1
            // and ?2, and only the insert has ?3. Removing a bookmark that does not exist succeeds
            // quietly.
            Stmt q(db, Int(form, "operateState") == 1
                           ? "INSERT OR REPLACE INTO bookmarks (mapId, userId, time) VALUES (?1, ?2, ?3)"
                           : "DELETE FROM bookmarks WHERE mapId = ?1 AND userId = ?2");
            q.Bind(1, mapId).Bind(2, userId);
            if (Int(form, "operateState") == 1) {
                // A counter instead of a clock: one more than the largest value so far, so
                // bookmarks made within the same second still sort in order. Bookmarking a map
                // again moves it to the front of the favTime order.
                Stmt n(db, "SELECT COALESCE(MAX(time), 0) + 1 FROM bookmarks");
                n.Step();
                q.Bind(3, n.Int(0));
            }
            q.Step();
            answer = Answer("200");
        } else if (route == "starMap") {
            const std::string userId = caller();
            const std::string mapId = Str(form, "mapId");
            mapExists(mapId);
            // The pair of map and user is the primary key, so starring a map twice counts once and
            // still answers 200.
            Stmt q(db, "INSERT OR IGNORE INTO likes (mapId, userId) VALUES (?1, ?2)");
            q.Bind(1, mapId).Bind(2, userId).Step();
            answer = Answer("200");
        } else if (route == "submitComplaint") {
            const std::string userId = caller();
            const std::string mapId = Str(form, "mapId");
            mapExists(mapId);
            Stmt q(db, "INSERT INTO reports (mapId, reportUid, reason) VALUES (?1, ?2, ?3)");
            q.Bind(1, mapId).Bind(2, userId).Bind(3, Str(form, "reason")).Step();
            answer = Answer("200");
        } else if (route == "completeLevel") {
            const std::string userId = caller();
            const std::string mapId = Str(form, "mapId");
            mapExists(mapId);
            // Adds a row for every completion, so passCount counts passes rather than players. The
            // row goes in before passInfo runs, so the averages in the answer include it.
            Stmt q(db, "INSERT INTO passes (mapId, userId, difficult, passTime) VALUES (?1, ?2, ?3, ?4)");
            q.Bind(1, mapId)
                .Bind(2, userId)
                .Bind(3, Int(form, "difficult"))
                .Bind(4, Int(form, "passTime"))
                .Step();
            answer = Answer("200", passInfo(mapId, userId));
        } else if (route == "levelDetails") {
            const std::string userId = caller();
            const std::string mapId = Str(form, "mapId");
            mapExists(mapId);
            answer = Answer("200", passInfo(mapId, userId));
        } else if (route == "deleteMapMsg" || route == "modifyMapMsg") {
            const std::string userId = caller();
            const std::string mapId = Str(form, "mapId");
            // Only the creator can change or delete a map. An unknown map is refused with 731
            // before the owner is compared.
            if (mapExists(mapId) != userId) throw Refusal{"723"};
            if (route == "deleteMapMsg") {
                // The tables have no foreign keys, so the dependent rows are deleted by hand.
                // Reports are kept.
                for (const char* sql :
                     {"DELETE FROM maps WHERE mapId = ?1", "DELETE FROM likes WHERE mapId = ?1",
                      "DELETE FROM bookmarks WHERE mapId = ?1", "DELETE FROM passes WHERE mapId = ?1"}) {
                    Stmt d(db, sql);
                    d.Bind(1, mapId).Step();
                }
            } else {
                if (dirty(Str(form, "mapTitle")) || dirty(Str(form, "mapDesc"))) throw Refusal{"715"};
                // Sets both texts at once: a field missing from the form is stored as an empty
                // string and does not keep its old value.
                Stmt q(db, "UPDATE maps SET title = ?1, desc = ?2, updateTime = ?3 WHERE mapId = ?4");
                q.Bind(1, Str(form, "mapTitle"))
                    .Bind(2, Str(form, "mapDesc"))
                    .Bind(3, Timestamp())
                    .Bind(4, mapId)
                    .Step();
            }
            // Delete and modify both answer in the shape of a search result, with an empty list.
            answer = Answer("200", {{"data", json::array()}, {"totalCount", 0}});
        } else if (route == "selUserMsgByToken") {
            answer = Answer("200", {{"data", cloudUser(caller())}});
        } else if (route == "selUserMsgByUserId") {
            // Called only for its check: the caller must be logged in, but the user asked about
            // can be anyone.
            caller();
            answer = Answer("200", {{"data", cloudUser(Str(form, "userId"))}});
        } else if (route == "map/increasePlayCount") {
            caller();
            const std::string mapId = Str(form, "mapId");
            mapExists(mapId);
            // Counted inside the SQL, and every call adds one, repeated plays by the same user
            // included.
            Stmt q(db, "UPDATE maps SET playCount = playCount + 1 WHERE mapId = ?1");
            q.Bind(1, mapId).Step();
            answer = Answer("200");
        } else {
            // Returns directly, so this plain-text 404 is not overwritten by the JSON answer at
            // the end.
            res.status = 404;
            res.set_content("no such route", "text/plain");
            return;
        }
    } catch (const Refusal& r) {
        answer = Answer(r.code);
    } catch (const std::exception& e) {
        // The details go to stderr with the route name, and the client sees only the general code
        // 741. SQL errors, failed random numbers and failed hashing end up here.
        std::fprintf(stderr, "stand-in service: %s: %s\n", route.c_str(), e.what());
        answer = Answer("741");
    }
    res.set_content(answer.dump(), "application/json");
}

}  // namespace standin
