#pragma once

namespace vantrak {

// Ends the process with `status` once everything of the program's own has been taken down,
// without the libraries' static destructors: Qt Multimedia's PulseAudio engine disconnects
// from the server there without holding its own main loop's lock, and now and then crashes a
// program that has already finished. Standard output is flushed first; a build with
// LeakSanitizer still checks for leaks.
[[noreturn]] void EndProcess(int status);

} // namespace vantrak
