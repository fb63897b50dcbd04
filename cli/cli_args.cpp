#include "cli/cli_args.h"

#include <charconv>

bool ParseCliArgs(const std::vector<std::string>& words, const std::set<std::string>& valued,
                  const std::set<std::string>& flagNames, CliArgs& out, std::string& error) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.size() < 3 || word.compare(0, 2, "--") != 0) {
      out.positional.push_back(word);
      continue;
    }
    const std::string name = word.substr(2);
    if (flagNames.count(name)) {
      out.flags.insert(name);
    } else if (valued.count(name)) {
      if (i + 1 >= words.size()) {
        error = "option " + word + " needs a value";
        return false;
      }
      out.options[name] = words[++i];
    } else {
      error = "unknown option " + word;
      return false;
    }
  }
  return true;
}

std::optional<int> ParseIntInRange(const std::string& text, int min, int max) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
    return std::nullopt;
  return value;
}
