// HTTP over libcurl's multi interface on one worker thread.
#include "engine/io/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/data/Paths.h"

namespace engine {
namespace {

// Runs HTTP requests on a single worker thread and hands the results back through the main-thread
// queue. Send checks a request, stores its callback in `pending` and queues a Transfer; the worker
// sets it up, drives it with libcurl, and Finish posts the response. Complete then takes the
// callback out of `pending` and calls it. That map decides whether a callback still runs: Cancel
// and Shutdown remove entries, and a late completion finds nothing. One mutex guards the queues,
// the map, the stop flag and the id counter, while the active transfers belong to the worker
// alone.
struct Transfer {
    Http::RequestId id = 0;
    HttpRequest request;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    // Set by OnBody when it aborts, so Finish can tell the size limit from other write errors.
    bool tooLarge = false;
    // libcurl writes here during the transfer, so a Transfer must keep its address; it is held by
    // unique_ptr and never moved itself.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the mime parts and the header
        // list.
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
    }
};

struct Service {
    std::mutex mutex;
    std::thread worker;
    // Created in StartWorker and freed in StopWorker after the join. Other threads only call
    // curl_multi_wakeup on it while the worker runs.
    CURLM* multi = nullptr;
    bool stop = false;
    std::deque<std::unique_ptr<Transfer>> incoming;
    std::vector<Http::RequestId> cancels;
    // Main-thread side: the callbacks still owed.
    std::unordered_map<Http::RequestId, Http::Callback> pending;
    Http::RequestId nextId = 1;

    Service() {
        // The main-thread queue must outlive this object: the worker may still post while it stops.
        MainThread::PendingCount();
        curl_global_init(CURL_GLOBAL_DEFAULT);
    }
    ~Service() { StopWorker(); }

    void StopWorker() {
        {
            std::lock_guard lock(mutex);
            if (!worker.joinable()) return;
            // Set under the mutex because the worker reads it at the top of each round.
            stop = true;
        }
        // Ends the worker's poll at once; otherwise the join could wait up to a second for it.
        curl_multi_wakeup(multi);
        worker.join();
        // Only after the join, since the worker uses the handle until it returns.
        curl_multi_cleanup(multi);
        multi = nullptr;
        std::lock_guard lock(mutex);
        // Cleared so that a later Send can start a new worker.
        stop = false;
        incoming.clear();
        cancels.clear();
    }
};

Service& TheService() {
    // Built on first use, which also runs curl_global_init before any other libcurl call here.
    static Service service;
    return service;
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never exceeds the limit: with a limit of 100 and 90
    // bytes held, a chunk of 20 is refused whole.
    if (t->response.body.size() + n > t->request.maxResponseBytes) {
        t->tooLarge = true;
        // Taking fewer bytes than offered makes libcurl abort the transfer.
        return 0;
    }
    t->response.body.insert(t->response.body.end(), data, data + n);
    return n;
}

// Keeps the answer's Date header: a clock that the device's settings do not move.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // libcurl does not end header data with a zero byte, so the length bounds the view, and the
    // value is copied to a string for curl_getdate.
    std::string_view line(data, n);
    if (line.size() > 5 && (line.substr(0, 5) == "Date:" || line.substr(0, 5) == "date:")) {
        const std::string value(line.substr(5));
        const time_t when = curl_getdate(value.c_str(), nullptr);
        // An unreadable date gives -1 and is skipped. After redirects the callback sees the
        // headers of each answer, so the last valid date stays.
        if (when > 0) t->response.serverDate = static_cast<std::int64_t>(when);
    }
    return n;
}

// Fills the easy handle from the request. The handle keeps pointers into the Transfer (body, error
// buffer, header list), so the Transfer has to outlive it. False only when no handle could be
// created.
bool Setup(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    const HttpRequest& r = t.request;
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Keeps libcurl from using signals for timeouts, which does not work well with threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, r.timeoutSeconds);
    // Stops early when the server announces too large a body; OnBody catches bodies whose length
    // was not announced.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxResponseBytes));
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);

    for (const HttpHeader& h : r.headers) {
        // "Name;" is libcurl's way to send a header with an empty value ("Name:" would remove it).
        const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
        t.headers = curl_slist_append(t.headers, line.c_str());
    }
    if (r.method == HttpRequest::Method::Post) {
        // Removes the Expect header, with which libcurl may otherwise hold back a larger body
        // until the server answers 100.
        t.headers = curl_slist_append(t.headers, "Expect:");
        // Parts take precedence: with any present, `body` and `contentType` are ignored and
        // libcurl writes the multipart content type with its boundary.
        if (!r.parts.empty()) {
            t.mime = curl_mime_init(e);
            for (const HttpPart& p : r.parts) {
                curl_mimepart* part = curl_mime_addpart(t.mime);
                curl_mime_name(part, p.name.c_str());
                curl_mime_data(part, reinterpret_cast<const char*>(p.data.data()), p.data.size());
                if (!p.contentType.empty()) curl_mime_type(part, p.contentType.c_str());
            }
            curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
        } else {
            if (!r.contentType.empty()) {
                t.headers = curl_slist_append(t.headers, ("Content-Type: " + r.contentType).c_str());
            }
            // An explicit size lets the body contain zero bytes. libcurl does not copy the data
            // given below; it reads it from the request during the transfer.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(r.body.data()));
        }
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    if (t.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return true;
}

void Complete(Http::RequestId id, HttpResponse& response) {
    Http::Callback done;
    {
        Service& s = TheService();
        std::lock_guard lock(s.mutex);
        auto it = s.pending.find(id);
        if (it == s.pending.end()) return;  // cancelled
        // Moved out and called after the lock is released, so the callback may itself call Send or
        // Cancel, which take the same mutex.
        done = std::move(it->second);
        s.pending.erase(it);
    }
    if (done) done(response);
}

// Send calls this while holding the mutex and Complete locks it, so the completion has to run
// later from the queue, never inside this call.
void PostCompletion(Http::RequestId id, HttpResponse response) {
    MainThread::Post([id, response = std::move(response)]() mutable { Complete(id, response); });
}

// Worker side: turns a finished transfer into its response and writes the file asked for.
void Finish(Transfer& t, CURLcode result) {
    HttpResponse& r = t.response;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // Any complete HTTP answer counts, also an error status: a 404 arrives as answered with
        // status 404.
        r.answered = true;
        r.status = static_cast<int>(status);
        // Only a 2xx body is saved; an error page stays in `body` and creates no file.
        if (!t.request.saveName.empty() && r.status >= 200 && r.status < 300) {
            const std::filesystem::path target = t.request.saveFolder / t.request.saveName;
            std::string error;
            if (Files::WriteAtomic(target, r.body, &error)) {
                r.savedFile = target;
            } else {
                // A download that could not be stored is reported like a failed request, so a 200
                // status never stands for a file that is not there.
                r.answered = false;
                r.status = 0;
                r.error = "could not write the download: " + error;
            }
            r.body.clear();
        }
    } else if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        r.body.clear();
        r.error = Str("response larger than ", t.request.maxResponseBytes, " bytes");
    } else {
        r.body.clear();
        // The buffer usually holds more detail than the generic text, but it can be empty.
        r.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(result));
    }
    PostCompletion(t.id, std::move(r));
}

void WorkerLoop(Service& s) {
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
    auto drop = [&](CURL* easy) {
        // The handle must leave the multi handle before erasing the Transfer cleans it up.
        curl_multi_remove_handle(s.multi, easy);
        active.erase(easy);
    };
    for (;;) {
        std::deque<std::unique_ptr<Transfer>> adds;
        std::vector<Http::RequestId> cancels;
        {
            std::lock_guard lock(s.mutex);
            if (s.stop) break;
            // Swapping takes the whole queues in one short lock, so Send and Cancel do not wait
            // for network work.
            adds.swap(s.incoming);
            cancels.swap(s.cancels);
        }
        // Additions come before cancels: a request sent and cancelled between two rounds is then
        // already in `active` and gets dropped.
        for (auto& t : adds) {
            if (!Setup(*t)) {
                t->response.error = "could not start the request";
                PostCompletion(t->id, std::move(t->response));
                continue;
            }
            curl_multi_add_handle(s.multi, t->easy);
            CURL* easy = t->easy;
            active.emplace(easy, std::move(t));
        }
        for (Http::RequestId id : cancels) {
            auto it = std::find_if(active.begin(), active.end(),
                                   [id](const auto& a) { return a.second->id == id; });
            // A transfer that has already finished is no longer here; its cancel needs nothing
            // more.
            if (it != active.end()) drop(it->first);
        }
        int running = 0;
        curl_multi_perform(s.multi, &running);
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(s.multi, &left)) {
            if (m->msg != CURLMSG_DONE) continue;
            auto it = active.find(m->easy_handle);
            if (it == active.end()) continue;
            // The message is invalid once its handle is removed, so its result is used before the
            // drop.
            Finish(*it->second, m->data.result);
            drop(m->easy_handle);
        }
        // Sleeps until a socket is ready, a libcurl timer is due, a wakeup arrives or a second
        // passes. A wakeup sent before the poll begins makes it return at once, so no request is
        // missed.
        curl_multi_poll(s.multi, nullptr, 0, 1000, nullptr);
    }
    // Transfers cut off by a stop are detached before their destructors run. They post no
    // completion.
    for (auto& a : active) curl_multi_remove_handle(s.multi, a.first);
}

// Send calls this with the mutex held, so two callers cannot both start a thread. The new worker
// first waits for that mutex, and by then the request is queued.
void StartWorker(Service& s) {
    if (s.worker.joinable()) return;
    s.multi = curl_multi_init();
    s.worker = std::thread([&s] { WorkerLoop(s); });
}

std::string Lower(std::string s) {
    // Goes through unsigned char because tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

Http::RequestId Http::Send(HttpRequest request, Callback done) {
    Service& s = TheService();
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    std::string refusal;
    for (const HttpHeader& h : t->request.headers) {
        // A line break would end the header early and start another one. A ';' in the name would
        // clash with the "Name;" form that Setup uses for empty values.
        if (h.name.empty() || HasLineBreak(h.name) || HasLineBreak(h.value) ||
            h.name.find_first_of(":; ") != std::string::npos) {
            refusal = "bad header name or value";
        }
    }
    if (HasLineBreak(t->request.contentType)) refusal = "bad content type";
    if (!t->request.saveName.empty() && !Paths::IsSafeName(t->request.saveName)) {
        refusal = "unsafe file name for the download";
    }
    std::lock_guard lock(s.mutex);
    const RequestId id = s.nextId++;
    t->id = id;
    // Registered before the worker can see the transfer, so its completion finds the callback.
    s.pending.emplace(id, std::move(done));
    // A refused request also gets an id and reports through its callback, so callers handle errors
    // in one place.
    if (!refusal.empty()) {
        HttpResponse r;
        r.error = refusal;
        PostCompletion(id, std::move(r));
        return id;
    }
    StartWorker(s);
    s.incoming.push_back(std::move(t));
    curl_multi_wakeup(s.multi);
    return id;
}

bool Http::Cancel(RequestId id) {
    Service& s = TheService();
    std::lock_guard lock(s.mutex);
    // False when the id is unknown, already cancelled, or its callback has been taken by Complete.
    // Once the entry is gone, a completion already in the queue does nothing.
    if (s.pending.erase(id) == 0) return false;
    // Without a worker no transfer is running, as when only refused requests were sent.
    if (s.worker.joinable()) {
        s.cancels.push_back(id);
        curl_multi_wakeup(s.multi);
    }
    return true;
}

void Http::Shutdown() {
    Service& s = TheService();
    // The worker stops first, so no transfer is still running when the callbacks are dropped. They
    // are destroyed without being called.
    s.StopWorker();
    std::unordered_map<RequestId, Callback> dropped;
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.pending);
    }
    // Destroyed outside the lock: a callback's captures may send or cancel.
}

std::size_t Http::Pending() {
    Service& s = TheService();
    std::lock_guard lock(s.mutex);
    // Counts a request until Complete takes its callback, so finished transfers waiting in the
    // main-thread queue are included.
    return s.pending.size();
}

bool Http::WorkerRunning() {
    Service& s = TheService();
    std::lock_guard lock(s.mutex);
    return s.worker.joinable();
}

std::string Http::StatusName(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 204:
            return "NoContent";
        case 301:
            return "MovedPermanently";
        case 302:
            return "Found";
        case 303:
            return "SeeOther";
        case 304:
            return "NotModified";
        case 307:
            return "TemporaryRedirect";
        case 308:
            return "PermanentRedirect";
        case 400:
            return "BadRequest";
        case 401:
            return "Unauthorized";
        case 402:
            return "PaymentRequired";
        case 403:
            return "Forbidden";
        case 404:
            return "NotFound";
        case 405:
            return "MethodNotAllowed";
        case 406:
            return "NotAcceptable";
        case 408:
            return "RequestTimeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 411:
            return "LengthRequired";
        case 413:
            return "RequestEntityTooLarge";
        case 414:
            return "RequestUriTooLong";
        case 415:
            return "UnsupportedMediaType";
        case 429:
            return "TooManyRequests";
        case 500:
            return "InternalServerError";
        case 501:
            return "NotImplemented";
        case 502:
            return "BadGateway";
        case 503:
            return "ServiceUnavailable";
        case 504:
            return "GatewayTimeout";
        case 505:
            return "HttpVersionNotSupported";
        default:
            // Codes without a name come back as digits: 418 gives "418".
            return std::to_string(status);
    }
}

// Reduces a URL to scheme, host and port, in lower case, for comparing servers. Path, query and
// user name are left out; a URL that does not parse gives none.
std::optional<std::string> Http::Origin(std::string_view url) {
    TheService();  // curl_global_init
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<std::string> out;
    char* scheme = nullptr;
    char* host = nullptr;
    char* port = nullptr;
    const std::string text(url);
    if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        out = Lower(scheme) + "://" + Lower(host) + ":" + port;
    }
    // Parts not reached after a failure are still null, which curl_free accepts.
    curl_free(scheme);
    curl_free(host);
    curl_free(port);
    curl_url_cleanup(u);
    return out;
}

}  // namespace engine
