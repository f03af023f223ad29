/*
 * Passes the command line to the runner and returns its exit code.
 */
#include "app/runner.hpp"

int main(int argc, char** argv) {
    return sr::runner_main(argc, argv);
}
