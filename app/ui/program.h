#pragma once
namespace qv {
// The program's entry: prepares the process, creates the globals, shows the
// main window and runs the event loop; 0 once the window is closed.
int program_main(int argc, char** argv);
}  // namespace qv
