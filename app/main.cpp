/*
 * Passes the arguments after the program name on and returns the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::main_with_args(args, std::cout, std::cerr);
}
