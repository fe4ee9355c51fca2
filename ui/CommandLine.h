#pragma once
// The options the program answers on a terminal without opening a window.
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class CommandLineAction { Help, Version };

// The first of --help (-h) and --version among the arguments, if any; every
// other argument is left to Qt, so a start from a menu opens the game as ever.
std::optional<CommandLineAction> CommandLineActionOf(const std::vector<std::string>& args);

// What the program prints for it, UTF-8, ending in a newline.
std::string CommandLineText(CommandLineAction action);

}  // namespace velmora
