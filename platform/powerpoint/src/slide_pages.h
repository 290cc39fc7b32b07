#pragma once

// The pages of a presentation file as LibreOffice Impress draws them: what a
// slide read from the file looks like, for Export and the slide show.
//
// Made when a presentation is opened from a file. A thread of its own hashes
// the file, takes the PDF from the user's cache or else converts the file
// (pdf_conversion.h) and stores the result there. Draw, on the presentation's
// thread, waits for that thread until the conversion's deadline. Without
// pages (LibreOffice missing, failing or too slow, a PDF that does not match
// the slides) Draw says once on standard error why and answers false, and the
// caller draws its sketch. The lock guards what the two threads share; the
// PDF's pages themselves are used by the presentation's thread only.

#include <win32/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ppt {

class CPdfPages;

class CSlidePages {
public:
    /// Starts finding the pages of the file at `path` (a Linux path), whose
    /// slides have `slideIds` in file order. Null when the environment
    /// variable PPT_SLIDE_PAGES is "none" (the tests' default), which keeps
    /// every picture a sketch.
    static std::shared_ptr<CSlidePages> Start(const std::string& path, std::vector<LONG> slideIds);
    /// How long LibreOffice may take, from the open, before it is killed and
    /// the sketches stay.
    static constexpr std::chrono::seconds kTimeLimit{60};
    /// For tests: another limit for the pages started from now on.
    static void SetTimeLimit(std::chrono::milliseconds limit);

    CSlidePages(const std::string& path, std::vector<LONG> slideIds);
    /// Stops a conversion still running (LibreOffice is killed) and waits for its thread.
    ~CSlidePages();
    CSlidePages(const CSlidePages&) = delete;
    CSlidePages& operator=(const CSlidePages&) = delete;

    /// Draws the page of the slide of that id into top-down 32-bit BGRA
    /// pixels (see CPdfPages::Draw); false for a slide that was not in the file
    /// or when there are no pages.
    bool Draw(LONG slideId, void* bits, int width, int height, int stride);

private:
    /// Waits for the thread until the deadline; null when there are no pages.
    CPdfPages* Pages();
    void Explain(const std::string& why);

    std::string path_;
    std::vector<LONG> slideIds_;
    std::chrono::steady_clock::time_point deadline_;

    // Shared with the thread.
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false; // guarded
    std::string pdf_; // guarded; the thread's until done_
    std::string why_; // guarded; the thread's until done_
    std::atomic<bool> stop_{false};
    std::thread worker_;

    // The presentation thread's.
    std::unique_ptr<CPdfPages> pages_;
    bool loaded_ = false;
    bool explained_ = false;
};

} // namespace ppt
