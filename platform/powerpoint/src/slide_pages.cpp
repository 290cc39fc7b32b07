/*
 * Finds the PDF of a presentation on a worker thread that the constructor starts, and draws from
 * it on the thread that calls Draw. The worker fills local strings and moves them into pdf_ and
 * why_ under the lock just before it sets done_. Pages waits for done_, moves both out again and
 * keeps the outcome in pages_ and loaded_, so later draws neither lock nor wait. It takes an empty
 * why_ to mean that there is a PDF to load.
 */
#include "slide_pages.h"

#include "page_cache.h"
#include "pdf_conversion.h"
#include "pdf_pages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

extern char** environ;

namespace ppt {

namespace {

std::atomic<long long> timeLimitMs{std::chrono::milliseconds(CSlidePages::kTimeLimit).count()};
// Draw waits this much past the deadline for the thread to kill LibreOffice and finish.
constexpr auto kGrace = std::chrono::seconds(2);

} // namespace

std::shared_ptr<CSlidePages> CSlidePages::Start(const std::string& path, std::vector<LONG> slideIds)
{
    const char* setting = std::getenv("PPT_SLIDE_PAGES");
    if (setting && std::strcmp(setting, "none") == 0)
        return nullptr;
    return std::make_shared<CSlidePages>(path, std::move(slideIds));
}

void CSlidePages::SetTimeLimit(std::chrono::milliseconds limit)
{
    timeLimitMs = limit.count();
}

CSlidePages::CSlidePages(const std::string& path, std::vector<LONG> slideIds)
    : path_(path), slideIds_(std::move(slideIds)),
      deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs.load()))
{
    // Everything read from the environment is read here, on the caller's thread.
    SPdfConversion conversion;
    conversion.program = FindProgram("soffice");
    const char* scratch = std::getenv("TMPDIR");
    conversion.scratchRoot = scratch && scratch[0] == '/' ? scratch : "/tmp";
    for (char** entry = environ; *entry; ++entry)
        conversion.environment.emplace_back(*entry);
    conversion.deadline = deadline_;
    const CPageCache cache = CPageCache::ForUser();

    // Opened now, so that the pages are those of the file as it was opened.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // No worker runs yet, so done_ and why_ are set without the lock; the first Draw of a known
    // slide reports the reason.
    if (file < 0) {
        done_ = true;
        why_ = "cannot open the file";
        return;
    }
    worker_ = std::thread([this, file, conversion = std::move(conversion), cache] {
        std::string pdf;
        std::string why;
        const std::string key = CPageCache::KeyOf(file);
        if (!cache.Read(key, pdf)) {
            // Looked at only after the cache, so a stored PDF serves even without LibreOffice. A
            // PDF made for a file whose key is empty is used but not stored.
            if (conversion.program.empty())
                why = "LibreOffice (soffice) is not on the PATH";
            else if (ConvertToPdf(conversion, file, stop_, pdf, why) && !key.empty())
                cache.Store(key, pdf);
        }
        close(file);
        std::lock_guard<std::mutex> lock(mutex_);
        pdf_ = std::move(pdf);
        why_ = std::move(why);
        done_ = true;
        finished_.notify_all();
    });
}

CSlidePages::~CSlidePages()
{
    // Set before the join, which would otherwise last until the conversion ended by itself. The
    // join is needed because the worker uses this object's members.
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
}

bool CSlidePages::Draw(LONG slideId, void* bits, int width, int height, int stride)
{
    // A slide added in memory has a new id, and never waits for the pages.
    const auto slide = std::find(slideIds_.begin(), slideIds_.end(), slideId);
    if (slide == slideIds_.end())
        return false;
    CPdfPages* pages = Pages();
    // The place among the ids is the page number, from zero: with ids 256, 258, 257 the slide 258
    // gets page 1.
    return pages && pages->Draw(static_cast<int>(slide - slideIds_.begin()), bits, width, height, stride);
}

CPdfPages* CSlidePages::Pages()
{
    if (loaded_)
        return pages_.get();
    std::string pdf;
    std::string why;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // On a timeout loaded_ stays false, so a later Draw looks again, now without a wait since
        // the deadline is past, and can still pick up a late result.
        if (!finished_.wait_until(lock, deadline_ + kGrace, [this] { return done_; })) {
            lock.unlock();
            Explain("LibreOffice did not finish in time");
            return nullptr;
        }
        pdf = std::move(pdf_);
        why = std::move(why_);
    }
    loaded_ = true;
    if (!why.empty()) {
        Explain(why);
        return nullptr;
    }
    pages_ = CPdfPages::Load(std::move(pdf));
    if (!pages_) {
        Explain("poppler cannot read the PDF");
    } else if (static_cast<std::size_t>(pages_->Count()) != slideIds_.size()) {
        Explain("the PDF has " + std::to_string(pages_->Count()) + " pages for " + std::to_string(slideIds_.size()) +
                " slides");
        // Pages are matched to slides by position alone, so with another count a slide could get
        // its neighbour's page; none is used then.
        pages_.reset();
    }
    return pages_.get();
}

void CSlidePages::Explain(const std::string& why)
{
    if (explained_)
        return;
    explained_ = true;
    std::fprintf(stderr, "Slide pictures of %s are sketches: %s.\n", path_.c_str(), why.c_str());
}

} // namespace ppt
