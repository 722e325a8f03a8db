# The sound's sources, read by its own build and by the fuzz targets' (fuzz/), which compile the
# same files with clang and libFuzzer's instrumentation.
set(orvik_sound_sources
  audio_trace.cpp
  wav_file.cpp
)
list(TRANSFORM orvik_sound_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
