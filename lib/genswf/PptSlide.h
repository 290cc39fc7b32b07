#pragma once

#include "Forward.h"

#include <memory>
#include <string>

namespace genswf {

/// One slide: id, tags, transition, shapes, notes, time line, design, custom
/// layout, and its picture.
class CPptSlide {
public:
    static boost::shared_ptr<CPptSlide> Create(PowerPoint::_Slide* slide);
    virtual ~CPptSlide();
    CPptSlide(const CPptSlide&) = delete;
    CPptSlide& operator=(const CPptSlide&) = delete;

    /// The id that stays with the slide when slides move.
    int GetSlideID();
    boost::shared_ptr<CPptShapes> GetShapes();
    boost::shared_ptr<CPptSlideRange> GetNotesPage();
    /// The text of the notes page's first body placeholder that has text; empty when none has.
    std::wstring GetNotesText();
    /// Writes into the first body placeholder of the notes page, adding one
    /// (and restoring the notes master's) when there is none; throws "can't
    /// find/create notes shape" when none can be made.
    void SetNotesText(const std::wstring& text);
    /// Throws "Failed to Export slide as " with the file name when PowerPoint fails.
    void Export(const std::wstring& fileName, const std::wstring& filterName, int scaleWidth, int scaleHeight);
    boost::shared_ptr<CPptSlideShowTransition> GetSlideShowTransition();
    boost::shared_ptr<CPptTags> GetTags();
    /// The presentation of the slide, from its parent.
    boost::shared_ptr<CPptPresentation> GetPresentation();
    /// PowerPoint 2002 and later.
    boost::shared_ptr<CPptTimeLine> GetTimeLine();
    /// PowerPoint 2002 and later.
    boost::shared_ptr<CPptDesign> GetDesign();
    /// MsoTriState; -1 when the master's shapes show.
    int GetDisplayMasterShapes();
    /// PowerPoint 2007 and later; read late bound by name.
    boost::shared_ptr<CPptCustomLayout> GetCustomLayout();

private:
    explicit CPptSlide(PowerPoint::_Slide* slide);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf
