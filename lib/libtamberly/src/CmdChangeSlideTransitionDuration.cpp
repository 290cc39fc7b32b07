/*
 * Undoable change of a slide's transition duration. Both durations are fixed at construction, so
 * executing and undoing can be repeated any number of times. The slide is held by a bare pointer
 * that must not be null and must stay valid while the command exists.
 */
#include <libtamberly/CmdChangeSlideTransitionDuration.h>

#include <libpresentation/ISlide.h>

namespace libtamberly {

CCmdChangeSlideTransitionDuration::CCmdChangeSlideTransitionDuration(libpresentation::ISlide* slide,
                                                                     std::uint32_t duration,
                                                                     const std::wstring& description)
    : CCommandImpl(description), slide_(slide), newDuration_(duration), oldDuration_(slide->GetTransitionDuration())
{
}

void CCmdChangeSlideTransitionDuration::ExecuteImpl()
{
    slide_->SetTransitionDuration(newDuration_);
}

void CCmdChangeSlideTransitionDuration::UnexecuteImpl()
{
    slide_->SetTransitionDuration(oldDuration_);
}

} // namespace libtamberly
