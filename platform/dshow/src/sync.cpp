#include <dshow/sync.h>

#include <win32/error.h>

CAMThread::~CAMThread()
{
    // A deriving class must have ended the thread: it runs the deriving ThreadProc.
    if (thread_.joinable())
        thread_.join();
}

BOOL CAMThread::Create()
{
    if (thread_.joinable())
        return FALSE;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hasRequest_ = false;
        hasReply_ = false;
    }
    thread_ = std::thread([this] { ThreadProc(); });
    return TRUE;
}

DWORD CAMThread::CallWorker(DWORD command)
{
    if (!thread_.joinable())
        return static_cast<DWORD>(E_UNEXPECTED);
    std::lock_guard<std::mutex> call(callMutex_);
    std::unique_lock<std::mutex> lock(mutex_);
    request_ = command;
    hasRequest_ = true;
    hasReply_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return hasReply_; });
    hasReply_ = false;
    return reply_;
}

void CAMThread::Close()
{
    if (thread_.joinable())
        thread_.join();
}

DWORD CAMThread::GetRequest()
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return hasRequest_; });
    return request_;
}

BOOL CAMThread::CheckRequest(DWORD* command)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!hasRequest_)
        return FALSE;
    if (command)
        *command = request_;
    return TRUE;
}

void CAMThread::Reply(DWORD result)
{
    std::lock_guard<std::mutex> lock(mutex_);
    hasRequest_ = false;
    reply_ = result;
    hasReply_ = true;
    changed_.notify_all();
}
