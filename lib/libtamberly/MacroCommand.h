#pragma once

#include <libtamberly/CommandImpl.h>
#include <libtamberly/IImportedCopyHolder.h>
#include <libtamberly/IMacroCommand.h>

#include <boost/shared_ptr.hpp>

#include <vector>

namespace libtamberly {

/// Children done first to last and undone last to first. A child that fails
/// leaves the group as it was: the children already done (or undone) in that
/// pass are reverted, then the failure passes on.
class CMacroCommand : public CCommandImpl<IMacroCommand>, public IImportedCopyHolder {
public:
    explicit CMacroCommand(const std::wstring& description) : CCommandImpl(description) {}

    void Add(boost::shared_ptr<ICommand> command) override;
    /// Passed on to the children that hold imported copies.
    void OnNarrationSaved() override;

    std::size_t GetCount() const { return children_.size(); }

protected:
    void ExecuteImpl() override;
    void UnexecuteImpl() override;

private:
    std::vector<boost::shared_ptr<ICommand>> children_;
};

} // namespace libtamberly
