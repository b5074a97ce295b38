/*
 * Sends HTTP requests from one worker thread that drives a curl multi handle, and hands answers
 * back as tasks on the scheduler the client was made under. Send creates a job and queues it; the
 * worker answers it from the cache or lets curl fill the job's response, and Finish then retries
 * or completes it. The two threads share the queue and the Stopping flag under Mutex, and each
 * job's atomic Aborted flag. Shutdown has to join the worker before the curl handles are
 * destroyed.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/DeviceClock.h"
#include "platform/core/Log.h"
#include "platform/core/tasks/WorkerLockstep.h"
#include "platform/core/text/Format.h"
#include "platform/net/HttpCache.h"
#include "platform/tcp/NetworkLink.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

namespace Platform
{

// The name's case does not matter. The first match wins, and a header that is present without a
// value gives an empty string, not nothing.
std::optional<std::string> FindHttpHeader(const CHttpHeaders& headers, std::string_view name)
{
    auto lowered = ToLower(name);
    for (const auto& [key, value] : headers)
    {
        if (ToLower(key) == lowered)
        {
            return value;
        }
    }
    return std::nullopt;
}

namespace ClientDetail
{

/// One request on its way: the main thread owns the completion, the worker everything else.
struct SJob
{
    SHttpRequest Request;
    CCompletionSource<SHttpResponse> Completion;
    std::atomic<bool> Aborted{false};

    CURL* Easy = nullptr;
    curl_slist* HeaderList = nullptr;
    SHttpResponse Response;
    std::optional<SHttpCacheEntry> Cached;
    bool BodyTooLong = false;
    char ErrorText[CURL_ERROR_SIZE] = {};
    // Held from the start until the answer is posted to the main thread, or the request is dropped.
    CWorkerLockstep::CTicket Ticket;
};

// curl calls this for each piece as it arrives. Returning fewer bytes than given makes curl end
// the transfer with a write error; the flag lets Finish tell that from other failures, name the
// limit and skip the retries.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& job = *static_cast<SJob*>(user);
    std::size_t bytes = size * count;
    if (job.Response.Body.size() + bytes > CHttpClient::MaxBodyBytes)
    {
        job.BodyTooLong = true;
        return 0;
    }
    job.Response.Body.append(data, bytes);
    return bytes;
}

// curl calls this once per header line, and the line is not zero-terminated. For "HTTP/1.1 404 Not
// Found" the spaces are at 8 and 12, so the message is "Not Found"; a status line without a second
// space gives an empty message.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& response = static_cast<SJob*>(user)->Response;
    std::size_t bytes = size * count;
    std::string line = Trim(std::string_view(data, bytes));
    if (StartsWith(line, "HTTP/"))
    {
        // A new status line: a redirect or an interim answer came before, and only the last one counts.
        response.Headers.clear();
        auto first = line.find(' ');
        auto second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
        response.StatusMessage = second == std::string::npos ? "" : Trim(line.substr(second + 1));
    }
    else if (auto colon = line.find(':'); colon != std::string::npos)
    {
        response.Headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return bytes;
}

// Takes the source by value so that the coroutine's frame owns it; a reference could dangle while
// the task waits.
CTask<SHttpResponse> AwaitResponse(CCompletionSource<SHttpResponse> completion)
{
    co_return co_await completion.Wait();
}

CTask<> AwaitDone(CCompletionSource<> completion)
{
    co_await completion.Wait();
}

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace ClientDetail

using ClientDetail::SJob;

struct CHttpClient::SImpl
{
    // The scheduler current here later gets every answer, so the client must be made on the thread
    // that waits for them.
    explicit SImpl(std::filesystem::path cacheFolder) : Scheduler(CScheduler::Current())
    {
        ClientDetail::InitCurlOnce();
        if (!cacheFolder.empty())
        {
            Cache.emplace(std::move(cacheFolder));
        }
        Multi = curl_multi_init();
        if (!Multi)
        {
            throw std::runtime_error("the HTTP client cannot start");
        }
        // Comes last, because the thread uses Multi, Cache and the queue at once. Started earlier,
        // it would still be joinable when the throw above destroys it, which ends the program.
        Worker = std::thread([this] { Run(); });
    }

    // Needs Shutdown to have run. Each easy handle leaves the multi handle before that one is
    // cleaned up, the order curl asks for.
    ~SImpl()
    {
        for (auto& job : Active)
        {
            Release(*job);
        }
        curl_multi_cleanup(Multi);
    }

    /// Stops the worker and cancels every task still waiting; runs while the rest of the client is whole.
    void Shutdown()
    {
        {
            std::lock_guard lock(Mutex);
            Stopping = true;
        }
        curl_multi_wakeup(Multi);
        Worker.join();
        // The worker has ended, so this thread may now answer the jobs it never started or
        // finished.
        for (auto& weak : PendingJobs)
        {
            if (auto job = weak.lock())
            {
                job->Completion.SetCancelled();
                job->Ticket.Release();
            }
        }
        for (auto& maintenance : Maintenances)
        {
            maintenance.SetCancelled();
        }
    }

    // curl remembers a wake-up that arrives while nobody waits, so work queued just before the
    // worker starts to poll is still picked up at once.
    void Enqueue(std::function<void()> work)
    {
        {
            std::lock_guard lock(Mutex);
            Incoming.push_back(std::move(work));
        }
        curl_multi_wakeup(Multi);
    }

    // The job enters PendingJobs before the worker can see it, so Shutdown can reach it at any
    // stage. Expired entries are shed here, which keeps the list from growing with each request.
    std::shared_ptr<SJob> Start(SHttpRequest request)
    {
        auto job = std::make_shared<SJob>();
        job->Request = std::move(request);
        std::erase_if(PendingJobs, [](const std::weak_ptr<SJob>& weak) { return weak.expired(); });
        PendingJobs.push_back(job);
        Enqueue([this, job] { StartAttempt(job); });
        return job;
    }

    // The empty item only wakes the worker, which drops the job in its next round. A job not
    // started yet is stopped by the check in StartAttempt.
    void Abort(SJob& job)
    {
        job.Aborted = true;
        Enqueue([] {});
    }

    void Run()
    {
        while (true)
        {
            std::vector<std::function<void()>> work;
            {
                std::lock_guard lock(Mutex);
                // Work still queued is left undone; Shutdown cancels those who wait for it.
                if (Stopping)
                {
                    return;
                }
                // Swapped out so that the items run without the lock and the main thread can queue
                // more meanwhile.
                work.swap(Incoming);
            }
            for (auto& item : work)
            {
                item();
            }
            DropAborted();
            int running = 0;
            curl_multi_perform(Multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(Multi, &left))
            {
                if (message->msg == CURLMSG_DONE)
                {
                    SJob* raw = nullptr;
                    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
                    Finish(raw, message->data.result);
                }
            }
            curl_multi_poll(Multi, nullptr, 0, 100, nullptr);
        }
    }

    void DropAborted()
    {
        std::erase_if(Active,
                      [this](const std::shared_ptr<SJob>& job)
                      {
                          if (!job->Aborted)
                          {
                              return false;
                          }
                          Release(*job);
                          job->Ticket.Release();
                          return true;
                      });
    }

    // The header list is freed after the handle, as curl does not copy it. A second call does
    // nothing, since both pointers are cleared.
    void Release(SJob& job)
    {
        if (job.Easy)
        {
            curl_multi_remove_handle(Multi, job.Easy);
            curl_easy_cleanup(job.Easy);
            job.Easy = nullptr;
        }
        curl_slist_free_all(job.HeaderList);
        job.HeaderList = nullptr;
    }

    // Runs on the worker, from the queue for the first try and from Finish for a retry, so it
    // resets what the last try left. Unless the job was aborted, it ends in Complete, with a fresh
    // cached copy or an error, or with the handle added to curl and the job in Active.
    void StartAttempt(const std::shared_ptr<SJob>& job)
    {
        if (job->Aborted)
        {
            job->Ticket.Release();
            return;
        }
        const auto& request = job->Request;
        auto& response = job->Response;
        ++response.Attempts;
        response.Body.clear();
        response.Headers.clear();
        response.StatusMessage.clear();
        job->BodyTooLong = false;
        job->ErrorText[0] = 0;
        bool cacheable = request.UseCache && request.Method == EHttpMethod::Get && Cache;
        if (cacheable)
        {
            job->Cached = Cache->Find(request.Url);
            if (job->Cached && job->Cached->FreshUntil > CDeviceClock::Now())
            {
                // ToResponse builds a new response, so the count of tries is carried over by hand.
                int attempts = response.Attempts;
                response = CHttpCache::ToResponse(*job->Cached);
                response.Attempts = attempts;
                Complete(job);
                return;
            }
        }
        CURL* easy = curl_easy_init();
        if (!easy)
        {
            response.State = EHttpRequestState::Error;
            response.Error = "the HTTP client cannot make a request";
            Complete(job);
            return;
        }
        job->Easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, job.get());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Addresses may come from remote settings: nothing but the web's own schemes, also after a redirect.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        // Holds for one try, not the whole request: 2.5 seconds become 2500 ms for each. Zero,
        // also from a negative value, means no limit to curl.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0, request.TimeoutSeconds) * 1000.0));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->ErrorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ClientDetail::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &ClientDetail::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, job.get());
        SetMethod(easy, request);
        CHttpHeaders headers = request.Headers;
        if (cacheable && job->Cached)
        {
            auto validation = CHttpCache::ValidationHeaders(*job->Cached);
            headers.insert(headers.end(), validation.begin(), validation.end());
        }
        // A body goes at once instead of waiting for the server to invite it.
        headers.emplace_back("Expect", "");
        for (const auto& [name, value] : headers)
        {
            // With no value the line ends at the colon, which curl takes as an order to leave that
            // header out, not to send it empty.
            std::string line = value.empty() ? name + ":" : name + ": " + value;
            job->HeaderList = curl_slist_append(job->HeaderList, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job->HeaderList);
        curl_multi_add_handle(Multi, easy);
        // Keeps the job alive while curl holds raw pointers to it, its error buffer, its header
        // list and its body.
        Active.push_back(job);
    }

    static void SetMethod(CURL* easy, const SHttpRequest& request)
    {
        switch (request.Method)
        {
        case EHttpMethod::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            return;
        case EHttpMethod::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            return;
        case EHttpMethod::Post:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            break;
        case EHttpMethod::Put:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case EHttpMethod::Delete:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        }
        // A POST sets its body even when it is empty, or curl would ask its read callback for one.
        // curl does not copy the bytes; they stay in the job's request until the handle is gone.
        // The size is given apart, so zero bytes within the body are sent too.
        if (request.Method == EHttpMethod::Post || !request.Body.empty())
        {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.Body.data());
        }
    }

    void Finish(SJob* raw, CURLcode code)
    {
        auto found = std::find_if(Active.begin(), Active.end(), [raw](const auto& job) { return job.get() == raw; });
        if (found == Active.end())
        {
            return;
        }
        // Copied before the entry leaves Active, which may be the last owner. The status is
        // likewise read before Release destroys the handle.
        auto job = *found;
        Active.erase(found);
        long status = 0;
        curl_easy_getinfo(job->Easy, CURLINFO_RESPONSE_CODE, &status);
        Release(*job);
        if (job->Aborted)
        {
            job->Ticket.Release();
            return;
        }
        auto& response = job->Response;
        // Any complete answer from the server counts as success here, also a 404 or 500; only
        // failures of the transfer itself are retried.
        if (code == CURLE_OK)
        {
            response.State = EHttpRequestState::Finished;
            response.Status = static_cast<int>(status);
            response.Error.clear();
            if (response.Status == 304 && job->Cached)
            {
                int attempts = response.Attempts;
                response = CHttpCache::ToResponse(*job->Cached);
                response.Attempts = attempts;
            }
            else if (job->Request.UseCache && job->Request.Method == EHttpMethod::Get && Cache)
            {
                Cache->Store(job->Request.Url, response, CDeviceClock::Now());
            }
            Complete(job);
            return;
        }
        response.Error = job->BodyTooLong ? Format("the body is longer than {0} bytes", MaxBodyBytes)
                                          : (job->ErrorText[0] ? std::string(job->ErrorText) : curl_easy_strerror(code));
        response.State = code == CURLE_OPERATION_TIMEDOUT ? EHttpRequestState::TimedOut : EHttpRequestState::Error;
        response.Status = 0;
        // Attempts includes the try just made: with a RetryCount of 2, tries 1 and 2 lead to
        // another and try 3 is the last. The next one starts without a pause.
        if (!job->BodyTooLong && response.Attempts <= job->Request.RetryCount)
        {
            StartAttempt(job);
            return;
        }
        Complete(job);
    }

    /// Hands the response to the main thread. Only the job travels, so a client that ended meanwhile is never touched.
    void Complete(const std::shared_ptr<SJob>& job)
    {
        // From here on the main thread may move the response away, so the worker must not touch it
        // again.
        Scheduler.Post([job] { job->Completion.SetResult(std::move(job->Response)); });
        job->Ticket.Release();
    }

    CScheduler& Scheduler;
    std::optional<CHttpCache> Cache;
    CURLM* Multi = nullptr;
    std::thread Worker;
    std::mutex Mutex;
    bool Stopping = false;
    std::vector<std::function<void()>> Incoming;
    std::vector<std::shared_ptr<SJob>> Active;
    // Main thread only.
    std::vector<std::weak_ptr<SJob>> PendingJobs;
    std::vector<CCompletionSource<>> Maintenances;
};

CHttpClient::CHttpClient(std::filesystem::path cacheFolder) : _impl(std::make_unique<SImpl>(std::move(cacheFolder))) {}

CHttpClient::~CHttpClient()
{
    _impl->Shutdown();
}

CTask<SHttpResponse> CHttpClient::Send(SHttpRequest request, CCancellationToken token)
{
    token.ThrowIfCancellationRequested();
    if (!CNetworkLink::IsUp())
    {
        SHttpResponse offline;
        offline.Error = "the network is down";
        co_return offline;
    }
    auto job = _impl->Start(std::move(request));
    SImpl* impl = _impl.get();
    // Runs however the coroutine is left. If there is no answer by then, nobody waits for the
    // transfer any more and the worker is told to drop it.
    CScopeGuard abort(
        [job, impl]
        {
            if (!job->Completion.IsDone())
            {
                impl->Abort(*job);
            }
        });
    auto wait = ClientDetail::AwaitResponse(job->Completion);
    co_return co_await wait.CancelledBy(token);
}

// Trims on the worker, so that it never overlaps a Find or Store. Without a cache the queued item
// still runs and completes the task.
CTask<> CHttpClient::MaintainCache(std::chrono::seconds maxAge, std::uint64_t maxBytes)
{
    CCompletionSource<> done;
    std::erase_if(_impl->Maintenances, [](const CCompletionSource<>& source) { return source.IsDone(); });
    _impl->Maintenances.push_back(done);
    ++_maintenanceRunning;
    auto* cache = _impl->Cache ? &*_impl->Cache : nullptr;
    auto& scheduler = _impl->Scheduler;
    // std::function needs a callable that can be copied; sharing the ticket lets every copy
    // release the same one.
    auto ticket = std::make_shared<CWorkerLockstep::CTicket>();
    _impl->Enqueue(
        [cache, maxAge, maxBytes, done, &scheduler, ticket]
        {
            if (cache)
            {
                cache->Trim(maxAge, maxBytes, CDeviceClock::Now());
            }
            scheduler.Post([done]() mutable { done.SetResult(); });
            ticket->Release();
        });
    CScopeGuard finished([this] { --_maintenanceRunning; });
    co_await ClientDetail::AwaitDone(done);
}

} // namespace Platform
