#pragma once

#include <libtamberly/ICommand.h>

#include <boost/shared_ptr.hpp>

namespace libtamberly {

/// A group of commands done and undone as one.
class IMacroCommand : public ICommand {
public:
    /// Appends the command; the group does not execute it.
    virtual void Add(boost::shared_ptr<ICommand> command) = 0;
};

} // namespace libtamberly
