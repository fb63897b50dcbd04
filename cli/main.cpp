// corvane-cli: the rules engine and the computer's search from the command line.
//   corvane-cli moves FILE [--side B|N]
//   corvane-cli search FILE [--level N]
//   corvane-cli perft FILE DEPTH [--side B|N] [--divide]
//   corvane-cli bench
// Errors print one line on standard error and exit with status 2.

#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace {

constexpr const char* kUsage =
    "usage: corvane-cli moves FILE [--side B|N]\n"
    "       corvane-cli search FILE [--level N]\n"
    "       corvane-cli perft FILE DEPTH [--side B|N] [--divide]\n"
    "       corvane-cli bench\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty() || words[0] == "--help" || words[0] == "-h") {
    (words.empty() ? std::cerr : std::cout) << kUsage;
    return words.empty() ? kUsageError : 0;
  }
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  const std::string& command = words[0];
  if (command == "moves") return RunMoves(rest);
  if (command == "search") return RunSearch(rest);
  if (command == "perft") return RunPerft(rest);
  if (command == "bench") return RunBench(rest);
  return Fail("unknown command \"" + command + "\" (try --help)");
}
