/*
 * Runs a Driver from standard input, handing each line to RunCommand and printing what it returns,
 * until a command quits or the input ends.
 */
#include <iostream>
#include <string>

#include "App/Driver/Commands.h"
#include "App/Driver/Driver.h"

namespace {

void Serve(const ClientOptions& options) {
    Driver driver(options);
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            // `endl` flushes, so a caller that waits on a pipe gets the answer at once.
            std::cout << RunCommand(driver, line) << std::endl;
        }
    }
    // Covers input that ends without a quit; after one it does nothing more.
    driver.Quit();
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("Corvane Gin Rummy off screen, on a stepped clock: one JSON command a line.", argc, argv, Serve,
                      Terminal::Everything);
}
