/*
 * Runs HTTP transfers through libcurl's multi interface on one worker thread and hands the results
 * back on the thread that calls OnPhase. A request passes through Send, Enqueue, the Run loop,
 * Start, the curl callbacks, Finish and Complete, and leaves through Deliver, which finds its
 * callback in pending_. The worker gets ids but no callbacks: pending_ has no lock and belongs to
 * the calling thread, while queue, cancels, completions and outstanding are shared under one
 * mutex. Requests refused by Send go straight into completions, so they are answered along the
 * same path.
 */
#include "engine/platform/WebClient.h"

#include "engine/base/Log.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {
namespace {

// A request on its way to the worker. It carries the id only; the callback stays behind in
// pending_.
struct Job {
    WebRequestId id = 0;
    WebRequest request;
};

// A result on its way back. Deliver matches it by id and skips it when pending_ no longer has that
// id.
struct Completion {
    WebRequestId id = 0;
    WebResponse response;
};

// One transfer in flight; touched only by the worker thread.
struct Transfer {
    WebRequestId id = 0;
    // curl holds raw pointers into this object (the body, the error buffer, the object itself as
    // user data). That is why transfers live behind unique_ptr: moving the pointer into or within
    // active leaves the address unchanged.
    WebRequest request;
    WebResponse response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // A handle that was added to the multi handle must have been removed before this runs; Take
    // sees to that.
    ~Transfer() {
        if (headerList != nullptr) {
            curl_slist_free_all(headerList);
        }
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

// Appends one chunk, up to the limit. With a limit of 10 and 8 bytes held, a chunk of 2 fits
// exactly and is not a truncation; a chunk of 5 adds 2 bytes, sets truncated and ends the
// transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    const size_t limit = t->request.options.maxResponseBytes;
    std::string& body = t->response.body;
    if (body.size() + bytes > limit) {
        body.append(data, limit - body.size());
        t->response.truncated = true;
        // Anything but the full count stops the transfer: there's no point downloading what we drop.
        return 0;
    }
    body.append(data, bytes);
    return bytes;
}

// curl calls this once per complete header line. Lines that ParseField rejects, such as the blank
// one at the end, still return the full count, since a smaller one would abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    // A new status line starts a new response (after a redirect or an interim 1xx): keep only the last.
    if (line.starts_with("HTTP/")) {
        t->response.headers.Clear();
        return bytes;
    }
    WebHeaders::Field field;
    if (WebHeaders::ParseField(line, field)) {
        t->response.headers.Add(std::move(field.first), std::move(field.second));
    }
    return bytes;
}

// NaN, infinity, zero and negatives give the fallback; the rest is capped. For the connect
// time-out (default 5, maximum 60), 0 becomes 5, 90 becomes 60 and 12 stays 12.
double ClampSeconds(double value, double fallback, double maximum) {
    if (!std::isfinite(value) || value <= 0.0) {
        return fallback;
    }
    return std::min(value, maximum);
}

// The characters HTTP allows in a field name. Space and colon are not among them, so a name can't
// run into its value.
bool IsTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Header text goes onto the wire as is; a line break in it would let data write extra headers.
bool ValidHeader(const std::string& name, const std::string& value) {
    // all_of is true for an empty range, so an empty name needs its own test.
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) {
        return false;
    }
    // An empty value passes, which lets Send accept a POST without a content type.
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && WebHeaders::NamesEqual(text.substr(0, prefix.size()), prefix);
}

// The buffer describes this particular failure when curl wrote to it; otherwise the general text
// for the code has to do.
std::string CurlText(CURLcode code, const char* buffer) {
    return buffer != nullptr && buffer[0] != '\0' ? std::string(buffer) : std::string(curl_easy_strerror(code));
}

// libcurl's global setup belongs before its other calls and is shared by the whole process, so
// several clients run it once between them.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// The state shared with the worker thread. Everything behind the mutex; the curl handles belong to the
// worker alone, except the wake-up, which libcurl allows from any thread.
struct WebClient::Worker {
    std::mutex mutex;
    // Signalled when outstanding reaches zero; WaitIdle sleeps on it.
    std::condition_variable idle;
    std::deque<Job> queue;
    // Ids to stop that had already left the queue when Cancel looked.
    std::vector<WebRequestId> cancels;
    std::deque<Completion> completions;
    // Requests enqueued and not yet completed, whether queued or in flight. Those answered by
    // FailSoon are not counted.
    int outstanding = 0;
    bool stopping = false;

    CURLM* multi = nullptr;
    std::thread thread;
    std::vector<std::unique_ptr<Transfer>> active; // worker thread only

    Worker() {
        GlobalInit();
        multi = curl_multi_init();
    }

    ~Worker() {
        // The worker uses multi until it is joined, so the join has to come before the cleanup.
        Stop();
        if (multi != nullptr) {
            curl_multi_cleanup(multi);
        }
    }

    // A wake-up sent while the worker is busy is not lost: its next curl_multi_poll returns at
    // once.
    void Wake() {
        if (multi != nullptr) {
            curl_multi_wakeup(multi);
        }
    }

    void Enqueue(Job job) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(job));
            ++outstanding;
            // The thread starts with the first request, so a client that sends nothing has none.
            if (!thread.joinable() && multi != nullptr) {
                thread = std::thread([this] { Run(); });
            }
        }
        Wake();
    }

    // Storing the result and lowering the count under one lock means that a WaitIdle that sees
    // zero finds the result already in completions.
    void Complete(WebRequestId id, WebResponse response) {
        std::lock_guard lock(mutex);
        completions.push_back({id, std::move(response)});
        if (--outstanding == 0) {
            idle.notify_all();
        }
    }

    // The lock is released before the join because Run needs it to read stopping; holding it would
    // deadlock. A second call, from ~Worker after Shutdown, finds no thread to join.
    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        Wake();
        if (thread.joinable()) {
            thread.join();
        }
        // Whatever was still queued will never run; nobody should wait for it.
        std::lock_guard lock(mutex);
        queue.clear();
        outstanding = 0;
        idle.notify_all();
    }

    static WebResponse CancelledResponse() {
        WebResponse r;
        r.cancelled = true;
        r.error = "cancelled";
        return r;
    }

    // Runs on the worker without the mutex held, since the failure paths call Complete, which
    // locks it. A job ends up either in active or completed, so outstanding stays balanced.
    void Start(Job job) {
        auto t = std::make_unique<Transfer>();
        t->id = job.id;
        t->request = std::move(job.request);
        t->easy = curl_easy_init();
        if (t->easy == nullptr) {
            WebResponse r;
            r.error = "could not start a transfer";
            Complete(t->id, std::move(r));
            return;
        }
        const WebRequestOptions& o = t->request.options;
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Send checks only the first address; this keeps a redirect from leading to another
        // scheme.
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for time-outs, which does not work in a program with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.connectTimeoutSeconds * 1000.0));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(o.totalTimeoutSeconds * 1000.0));
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, o.followRedirects ? 1L : 0L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Pellorin");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        for (const auto& [name, value] : t->request.headers.All()) {
            // curl_slist_append copies the text, so the temporary string may go.
            t->headerList = curl_slist_append(t->headerList, (name + ": " + value).c_str());
        }
        if (t->request.method == WebMethod::Post) {
            if (!t->request.contentType.empty()) {
                t->headerList = curl_slist_append(t->headerList, ("Content-Type: " + t->request.contentType).c_str());
            }
            // Without this curl waits for a "100 Continue" that small servers never send.
            t->headerList = curl_slist_append(t->headerList, "Expect:");
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // curl keeps this pointer and does not copy the body, so request.body must stay
            // unchanged while the transfer runs. The explicit size lets a body contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.body.size()));
        }
        // The list is not copied either; ~Transfer frees it.
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            WebResponse r;
            r.error = "could not start a transfer";
            // t never reached active, so returning frees it together with its handle.
            Complete(t->id, std::move(r));
            return;
        }
        active.push_back(std::move(t));
    }

    // Moves a transfer out of active and detaches it from multi, in time for the caller to destroy
    // it. Null when the handle isn't active.
    std::unique_ptr<Transfer> Take(CURL* easy) {
        auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->easy == easy; });
        if (it == active.end()) {
            return nullptr;
        }
        auto t = std::move(*it);
        active.erase(it);
        curl_multi_remove_handle(multi, easy);
        return t;
    }

    void Finish(CURL* easy, CURLcode code) {
        std::unique_ptr<Transfer> t = Take(easy);
        if (!t) {
            return;
        }
        WebResponse& r = t->response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
        // Tested before code, because the short count from OnBody also makes curl report an error.
        // The status and the cut body are kept, but Succeeded() is false since error is set.
        if (r.truncated) {
            r.error = "response body larger than " + std::to_string(t->request.options.maxResponseBytes) +
                      " bytes; cut there";
        } else if (code != CURLE_OK) {
            r.error = CurlText(code, t->errorBuffer);
            r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            // A transfer that broke off has no trustworthy answer.
            r.status = 0;
        }
        Complete(t->id, std::move(r));
    }

    // The worker's loop. Each pass takes new work under the lock, then starts, cancels, drives and
    // finishes transfers without it, so callers of Send and Cancel wait only briefly.
    void Run() {
        for (;;) {
            std::vector<Job> starting;
            std::vector<WebRequestId> cancelling;
            {
                std::lock_guard lock(mutex);
                if (stopping) {
                    break;
                }
                // An id gets here only after its job has left the queue, so by now that job is in
                // active or already completed.
                cancelling.swap(cancels);
                // active grows only later, in Start, so the jobs picked in this pass count too:
                // with 3 active and 2 queued, one is taken and one waits.
                while (!queue.empty() && active.size() + starting.size() < kMaxConcurrentTransfers) {
                    starting.push_back(std::move(queue.front()));
                    queue.pop_front();
                }
            }
            for (auto& job : starting) {
                Start(std::move(job));
            }
            for (WebRequestId id : cancelling) {
                auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->id == id; });
                // Not found means the transfer ended first. Its result is already in completions,
                // and Deliver turns it into a cancelled one.
                if (it != active.end()) {
                    std::unique_ptr<Transfer> t = Take((*it)->easy);
                    Complete(id, CancelledResponse());
                }
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg == CURLMSG_DONE) {
                    // Finish removes the handle, which invalidates msg, so both fields are read as
                    // arguments beforehand.
                    Finish(msg->easy_handle, msg->data.result);
                }
            }
            // Sleeps until a socket is ready, a time-out is due or Wake() is called.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        // Shutting down: drop what is in flight; nobody will read the results.
        while (!active.empty()) {
            Take(active.back()->easy);
        }
    }
};

WebClient::WebClient() : worker_(std::make_unique<Worker>()) {
    if (worker_->multi == nullptr) {
        Log::Error("WebClient: libcurl could not start; every request will fail");
    }
}

WebClient::~WebClient() {
    Shutdown();
}

bool WebClient::IsFetchableUrl(std::string_view url) {
    return (StartsWithNoCase(url, "http://") && url.size() > 7) ||
           (StartsWithNoCase(url, "https://") && url.size() > 8);
}

// Answers a request that never reached the worker, hence no change to outstanding. Going through
// completions keeps the callback from running inside Send.
void WebClient::FailSoon(WebRequestId id, std::string error) {
    Log::Warning("WebClient: " + error);
    WebResponse r;
    r.error = std::move(error);
    std::lock_guard lock(worker_->mutex);
    worker_->completions.push_back({id, std::move(r)});
}

WebRequestId WebClient::Send(WebRequest request, WebCallback callback) {
    if (shutDown_) {
        Log::Warning("WebClient: request to " + request.url + " after shutdown ignored");
        return 0;
    }
    const WebRequestId id = nextId_++;
    // Registered before the checks, so that Deliver finds an entry for a refused request as well.
    pending_[id] = Pending{std::move(callback), false};

    WebRequestOptions& o = request.options;
    o.connectTimeoutSeconds = ClampSeconds(o.connectTimeoutSeconds, WebRequestOptions::kDefaultConnectTimeout,
                                           WebRequestOptions::kMaxConnectTimeout);
    o.totalTimeoutSeconds = ClampSeconds(o.totalTimeoutSeconds, WebRequestOptions::kDefaultTotalTimeout,
                                         WebRequestOptions::kMaxTotalTimeout);
    o.maxResponseBytes = std::min(o.maxResponseBytes, WebRequestOptions::kMaxResponseBytesLimit);

    if (!IsFetchableUrl(request.url)) {
        // Only the first 200 characters of a bad address go into the message.
        FailSoon(id, "refused address '" + request.url.substr(0, 200) + "' (only http:// and https://)");
        return id;
    }
    for (const auto& [name, value] : request.headers.All()) {
        if (!ValidHeader(name, value)) {
            FailSoon(id, "refused request to " + request.url + ": malformed header '" + name + "'");
            return id;
        }
    }
    // The content type becomes a header line in Start, so it obeys the same rule as the others.
    if (request.method == WebMethod::Post && !ValidHeader("Content-Type", request.contentType)) {
        FailSoon(id, "refused request to " + request.url + ": malformed content type");
        return id;
    }
    if (worker_->multi == nullptr) {
        FailSoon(id, "libcurl is not available");
        return id;
    }
    worker_->Enqueue({id, std::move(request)});
    return id;
}

WebRequestId WebClient::Get(std::string url, WebHeaders headers, WebRequestOptions options, WebCallback callback) {
    WebRequest r;
    r.method = WebMethod::Get;
    r.url = std::move(url);
    r.headers = std::move(headers);
    r.options = options;
    return Send(std::move(r), std::move(callback));
}

WebRequestId WebClient::Post(std::string url, WebHeaders headers, std::string body, std::string contentType,
                             WebRequestOptions options, WebCallback callback) {
    WebRequest r;
    r.method = WebMethod::Post;
    r.url = std::move(url);
    r.headers = std::move(headers);
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    r.options = options;
    return Send(std::move(r), std::move(callback));
}

WebRequestId WebClient::PostJson(std::string url, const nlohmann::json& body, WebCallback callback, WebHeaders headers,
                                 WebRequestOptions options) {
    // Invalid UTF-8 in a string is replaced by U+FFFD; by default dump would throw.
    return Post(std::move(url), std::move(headers), body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                "application/json", options, std::move(callback));
}

// The request may be queued, in flight or completed but undelivered. A second call for the same id
// returns false.
bool WebClient::Cancel(WebRequestId id) {
    auto it = pending_.find(id);
    if (it == pending_.end() || it->second.cancelled) {
        return false;
    }
    // Whatever the worker reports for it from now on, the callback hears "cancelled".
    it->second.cancelled = true;
    {
        std::lock_guard lock(worker_->mutex);
        auto& queue = worker_->queue;
        auto queued = std::find_if(queue.begin(), queue.end(), [&](const Job& j) { return j.id == id; });
        if (queued != queue.end()) {
            // The worker won't see this job any more, so its completion and the count are settled
            // here.
            queue.erase(queued);
            worker_->completions.push_back({id, Worker::CancelledResponse()});
            if (--worker_->outstanding == 0) {
                worker_->idle.notify_all();
            }
            return true;
        }
        worker_->cancels.push_back(id);
    }
    worker_->Wake();
    return true;
}

double WebClient::Seconds() {
    return deadlineClock_ != nullptr ? deadlineClock_->Seconds() : steadyClock_.Seconds();
}

bool WebClient::WaitIdle(double timeoutSeconds) {
    // A negative or non-finite time-out becomes 0: the state is checked without waiting.
    const auto timeout =
        std::chrono::duration<double>(std::isfinite(timeoutSeconds) ? std::max(timeoutSeconds, 0.0) : 0);
    std::unique_lock lock(worker_->mutex);
    return worker_->idle.wait_for(lock, timeout, [&] { return worker_->outstanding == 0; });
}

void WebClient::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        Deliver();
    }
}

void WebClient::Deliver() {
    // Only what had arrived when the phase began: a callback that sends again is answered next Step.
    size_t count = 0;
    {
        std::lock_guard lock(worker_->mutex);
        count = worker_->completions.size();
    }
    // A callback may shut the client down, so the flag is read again before each delivery.
    for (size_t i = 0; i < count && !shutDown_; ++i) {
        Completion c;
        {
            // Locked only to take one entry out. The callback below may call Send or Cancel, which
            // lock the same mutex.
            std::lock_guard lock(worker_->mutex);
            if (worker_->completions.empty()) {
                break;
            }
            c = std::move(worker_->completions.front());
            worker_->completions.pop_front();
        }
        auto it = pending_.find(c.id);
        if (it == pending_.end()) {
            continue;
        }
        // Moved out and erased before the call: a Send in the callback may rehash pending_ and
        // invalidate the iterator, and a Cancel of this id now returns false.
        Pending p = std::move(it->second);
        pending_.erase(it);
        if (p.cancelled) {
            c.response = Worker::CancelledResponse();
        }
        if (p.callback) {
            p.callback(c.response);
        }
    }
}

void WebClient::OnShutdown() {
    Shutdown();
}

void WebClient::Shutdown() {
    if (shutDown_) {
        return;
    }
    // Set first, so Send refuses new work from here on. Callbacks still pending are dropped
    // without being called.
    shutDown_ = true;
    worker_->Stop();
    pending_.clear();
}

} // namespace eng
