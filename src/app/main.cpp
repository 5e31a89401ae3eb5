/*
 * Parses the command line, then runs the game unless parsing ended it.
 */
#include "app/options.h"
#include "app/runner.h"

int main(int argc, char** argv) {
    app::Options options;
    if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;
    return app::Run(options);
}
