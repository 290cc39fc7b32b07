# Playback: the media players, the multi player, the playback and media
# controllers and the lazy cursor mover. Kept in its own list so that the
# library's other areas grow their lists without meeting this one. Its
# libraries (the media engine, DirectShow) are linked with the recording's.
target_sources(libtamberly PRIVATE
  src/LazyPresentationCursorMover.cpp
  src/MainWindowLink.cpp
  src/MediaController.cpp
  src/MediaPlayerException.cpp
  src/MediaPlayerImpl.cpp
  src/MultiPlayer.cpp
  src/PlaybackController.cpp
  src/PlayerFactory.cpp
  src/VideoPlayer.cpp
)

target_sources(libtamberly_tests PRIVATE
  tests/LazyCursorMoverTest.cpp
  tests/MediaControllerTest.cpp
  tests/MediaPlayerTest.cpp
  tests/MultiPlayerTest.cpp
  tests/PlaybackControllerTest.cpp
)
