#pragma once

#include <win32/message.h>

namespace mfc {

/// The message the calling thread's innermost window procedure is handling.
extern thread_local MSG currentMessage;

} // namespace mfc
