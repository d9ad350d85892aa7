#pragma once
namespace qv {
// The program's entry: prepares the process, shows the main window and runs
// the event loop; 0 once the window is closed.
int program_main(int argc, char** argv);
// What the process needs before its application object: the browser's
// start-up switches and the Chinese locale.
void prepare_program_environment();
// Makes the program's own directory the current one, wherever it was started.
void enter_program_directory();
}  // namespace qv
