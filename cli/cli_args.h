#pragma once
// Command-line words of corvane-cli: positional arguments and "--name value" options.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct CliArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // "--level 5" -> {"level", "5"}
  std::set<std::string> flags;                 // "--divide"
};

// Splits the words after the command. `valued` names the options that take a value,
// `flagNames` those that stand alone; anything else is an error.
bool ParseCliArgs(const std::vector<std::string>& words, const std::set<std::string>& valued,
                  const std::set<std::string>& flagNames, CliArgs& out, std::string& error);

// A whole number from min to max, or nothing.
std::optional<int> ParseIntInRange(const std::string& text, int min, int max);
