#include "app/ui/program.h"

int main(int argc, char** argv) { return qv::program_main(argc, argv); }
