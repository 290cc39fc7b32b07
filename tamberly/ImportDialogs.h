#pragma once

namespace libtamberly {

/// Gives the editor core's media import the application's audio and video file dialogs.
void InstallImportDialogs();

} // namespace libtamberly
