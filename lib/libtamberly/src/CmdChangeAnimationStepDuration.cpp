/*
 * Undoable change of an animation step's duration. The old value is read at construction, so the
 * command must be created before the step is changed. The step is not owned, must not be null and
 * has to outlive the command.
 */
#include <libtamberly/CmdChangeAnimationStepDuration.h>

#include <libpresentation/ISlideAnimationStep.h>

namespace libtamberly {

CCmdChangeAnimationStepDuration::CCmdChangeAnimationStepDuration(libpresentation::ISlideAnimationStep* step,
                                                                 std::uint32_t duration,
                                                                 const std::wstring& description)
    : CCommandImpl(description), step_(step), newDuration_(duration), oldDuration_(step->GetDuration())
{
}

void CCmdChangeAnimationStepDuration::ExecuteImpl()
{
    step_->SetDuration(newDuration_);
}

void CCmdChangeAnimationStepDuration::UnexecuteImpl()
{
    step_->SetDuration(oldDuration_);
}

} // namespace libtamberly
