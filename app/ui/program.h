#pragma once
namespace qv {
// The program's entry: prepares the process, creates the globals, shows the
// main window and runs the event loop; 0 once the window is closed.
int program_main(int argc, char** argv);
// Makes the program's own directory the current one, wherever it was started.
void enter_program_directory();
}  // namespace qv
