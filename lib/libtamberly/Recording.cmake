# Recording from capture devices: devices, the capture engine, the recorders
# and the record controller. Kept in its own list so that the library's other
# areas grow their lists without meeting this one.
target_sources(libtamberly PRIVATE
  src/AudioDevice.cpp
  src/AudioRecorder.cpp
  src/CaptureInitializer.cpp
  src/CaptureWriter.cpp
  src/EditorRecordContext.cpp
  src/LivePeakBlocks.cpp
  src/MediaRecorderImpl.cpp
  src/RecordAmplitudeCalculator.cpp
  src/RecordController.cpp
  src/VideoRecorder.cpp
  src/MediaCapture.cpp
  src/MediaDeviceEnum.cpp
  src/MediaRecorderException.cpp
  src/VideoDevice.cpp
  src/VideoFormat.cpp
)
target_link_libraries(libtamberly PUBLIC dvkutils libi18n libmedia libpresentation platform_dshow platform_com)

target_sources(libtamberly_tests PRIVATE
  tests/CaptureDevicesTest.cpp
  tests/CaptureEngineTest.cpp
  tests/CaptureListener.cpp
  tests/EditorRecordingTest.cpp
  tests/FakeNarration.cpp
  tests/KilledRecordingTest.cpp
  tests/LivePeakBlocksTest.cpp
  tests/RecordAmplitudeCalculatorTest.cpp
  tests/RecordControllerTest.cpp
  tests/RecordThumbnailsTest.cpp
  tests/RecordedFiles.cpp
  tests/TracksRecordUpdaterTest.cpp
  tests/SimulatedDevices.cpp
)
target_link_libraries(libtamberly_tests PRIVATE libmedia_testing platform_dshow_testing)
