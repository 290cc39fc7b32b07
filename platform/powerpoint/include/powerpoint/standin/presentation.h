#pragma once

// A presentation, its slides and its page setup.

#include <powerpoint/standin/slide.h>
#include <powerpoint/standin/slide_show.h>

#include <memory>
#include <string>
#include <vector>

namespace ppt {

class CPresentation : public CObject<PowerPoint::_Presentation> {
public:
    /// `fullName` is the Windows path of the file, or a bare name for one never saved.
    CPresentation(StatePtr state, std::wstring fullName, bool saved);
    ~CPresentation() override;

    /// Appends a slide with a new id, an empty body placeholder on its notes page.
    CComPtr<CSlide> AddSlide();
    /// Inserts a copy after the slide at `index`: a new id, copies of its tags,
    /// transition, shapes and notes.
    CComPtr<CSlide> DuplicateSlide(std::size_t index);
    /// Moves a slide; its id goes with it.
    void MoveSlide(std::size_t from, std::size_t to);
    void DeleteSlide(std::size_t index);
    void DeleteSlide(CSlide& slide);
    /// A new slide at the zero-based `index` (up to the count), with nothing on it.
    CComPtr<CSlide> InsertSlide(std::size_t index);
    CSlideShowSettings& SlideShowSettings() { return *slideShowSettings_; }
    /// The shows that run now, oldest first.
    const std::vector<CSlideShowView*>& SlideShows() const { return shows_; }
    void AddSlideShow(CSlideShowView* show) { shows_.push_back(show); }
    void RemoveSlideShow(CSlideShowView* show);

    CSlides& Slides() { return *slides_; }
    CSlide& Slide(std::size_t index);
    CTags& Tags() { return *tags_; }
    CPageSetup& PageSetup() { return *pageSetup_; }
    CMaster& SlideMaster() { return *slideMaster_; }
    CMaster& NotesMaster() { return *notesMaster_; }
    const std::wstring& FullName() const { return fullName_; }
    /// Gives the presentation its window (Open and Add with a window do); once is enough.
    void OpenWindow();
    /// Null while the presentation has no window.
    CDocumentWindow* Window() const { return window_.p; }
    const std::wstring& LastError() const { return State()->lastError; }
    void SetLastError(const std::wstring& message) { State()->lastError = message; }

    // What a .pptx reader builds with: masters and layouts of this
    // application, slides that keep the package's ids, and the package that
    // Save writes back to.
    CComPtr<CMaster> NewMaster();
    CComPtr<CCustomLayout> NewLayout();
    /// Makes these the presentation's masters; call it before adding slides.
    void UseMasters(CComPtr<CMaster> slideMaster, CComPtr<CMaster> notesMaster);
    /// Appends a slide of id `id` on that master and layout; later new slides get higher ids.
    CComPtr<CSlide> AddSlide(LONG id, CMaster& slideMaster, CCustomLayout& layout);
    void AttachPackage(std::shared_ptr<CPackage> package) { package_ = std::move(package); }
    /// The file's pages as LibreOffice draws them, which Export shows; null for none.
    void AttachPages(std::shared_ptr<CSlidePages> pages) { pages_ = std::move(pages); }
    CSlidePages* Pages() const { return pages_.get(); }
    /// The file name without its folder.
    std::wstring Name() const;

    HRESULT get_Application(PowerPoint::_Application** application) override;
    HRESULT get_Slides(PowerPoint::Slides** slides) override;
    HRESULT get_PageSetup(PowerPoint::PageSetup** pageSetup) override;
    HRESULT get_Tags(PowerPoint::Tags** tags) override;
    HRESULT get_SlideMaster(PowerPoint::_Master** master) override;
    HRESULT get_NotesMaster(PowerPoint::_Master** master) override;
    HRESULT get_Path(BSTR* path) override;
    HRESULT get_FullName(BSTR* fullName) override;
    HRESULT get_Name(BSTR* name) override;
    /// Writes the changes back into the .pptx package the presentation was read
    /// from; without one, succeeds unless a test made "Save" fail.
    HRESULT Save() override;
    HRESULT get_Windows(PowerPoint::DocumentWindows** windows) override;
    HRESULT get_SlideShowSettings(PowerPoint::SlideShowSettings** settings) override;

private:
    friend class CDocumentWindow;

    CComPtr<CSlide> NewSlide();

    CComPtr<CDocumentWindow> window_;

    std::shared_ptr<CPackage> package_;
    std::shared_ptr<CSlidePages> pages_;
    std::wstring fullName_;
    bool saved_;
    CComPtr<CSlides> slides_;
    CComPtr<CTags> tags_;
    CComPtr<CPageSetup> pageSetup_;
    CComPtr<CMaster> slideMaster_;
    CComPtr<CMaster> notesMaster_;
    CComPtr<CSlideShowSettings> slideShowSettings_;
    std::vector<CSlideShowView*> shows_;
};

class CSlides : public CObject<PowerPoint::Slides> {
public:
    explicit CSlides(StatePtr state) : CObject(std::move(state)) {}

    std::size_t size() const { return items.size(); }

    HRESULT get_Count(LONG* count) override;
    HRESULT Item(VARIANT index, PowerPoint::_Slide** slide) override;
    /// Only the blank layout; E_FAIL once the presentation is gone.
    HRESULT Add(LONG index, PowerPoint::PpSlideLayout layout, PowerPoint::_Slide** slide) override;
    /// Called by the presentation: null when it goes.
    void SetOwner(CPresentation* presentation) { owner_ = presentation; }

    std::vector<CComPtr<CSlide>> items;

private:
    CPresentation* owner_ = nullptr;
};

class CPageSetup : public CObject<PowerPoint::PageSetup> {
public:
    explicit CPageSetup(StatePtr state) : CObject(std::move(state)) {}

    float slideWidth = 720;
    float slideHeight = 540;

    HRESULT get_SlideWidth(float* width) override;
    HRESULT put_SlideWidth(float width) override;
    HRESULT get_SlideHeight(float* height) override;
    HRESULT put_SlideHeight(float height) override;
};

} // namespace ppt
