#pragma once

#include <win32/user_types.h>

namespace libtamberly {

/// Runs the record-narration dialog over the open presentation: the cursor at
/// the start slide (kept inside the slides), the player on the tracks of the
/// kind, the slide show prepared for the session, and everything put back
/// afterwards. The dialog's result; IDCANCEL when no presentation is open or
/// the slide show cannot be prepared.
INT_PTR RunRecordDialog(bool audio);

} // namespace libtamberly
