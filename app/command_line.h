#pragma once

namespace orvik {

// Whether the program was started with arguments, which ask for a figure without windows.
bool wants_command_line(int argc, char** argv);

// `orvik --export FILE [options] [name=value ...]`: writes the figure a new plot window would show for
// those values, or with a .wav FILE the sound its key "h" would play, and exits. 0 when written, 1 when the file could not be written, 2 for a usage error;
// every failure is one line on the error output and leaves no file.
int run_command_line(int argc, char** argv);

} // namespace orvik
