/*
 * Finds out whether the arguments ask for the help or the version, and builds the text for either.
 * CommandLineActionOf yields nothing when no such option is given.
 */
#include "ui/CommandLine.h"

#include <QCoreApplication>
#include <QString>

#include "game/Platform.h"

namespace velmora {

std::optional<CommandLineAction> CommandLineActionOf(const std::vector<std::string>& args) {
  struct Option {
    const char* name;
    CommandLineAction action;
  };
  static constexpr Option kOptions[] = {{"--help", CommandLineAction::Help},
                                        {"-h", CommandLineAction::Help},
                                        {"--version", CommandLineAction::Version}};
  // The first known option wins, so "--version --help" gives the version. Only whole arguments
  // match, and unknown ones are passed over without an error.
  for (const std::string& arg : args) {
    if (arg == "--") break;  // what follows is not for us
    for (const Option& o : kOptions)
      if (arg == o.name) return o.action;
  }
  return std::nullopt;
}

std::string CommandLineText(CommandLineAction action) {
  const QString version = QStringLiteral("%1 %2.%3.%4\n")
                              .arg(QString::fromUtf8(kAppTitle))
                              .arg(kVersionMajor)
                              .arg(kVersionMinor)
                              .arg(kVersionRevision);
  // The help goes on to use the same line as its heading.
  if (action == CommandLineAction::Version) return version.toStdString();
  // Without a matching translation installed, Qt returns this Japanese source text itself.
  const QString help = QCoreApplication::translate(
      "CommandLine",
      "使い方: velmora [--help] [--version]\n"
      "コンピュータと対戦する、こまの種類が隠された海戦ボードゲームです。\n"
      "引数なしで起動するとゲームのウィンドウが開きます。\n"
      "\n"
      "  -h, --help   この説明を表示して終了します\n"
      "  --version    版を表示して終了します\n"
      "\n"
      "詳しくは man 6 velmora をご覧ください。\n");
  return (version + help).toStdString();
}

}  // namespace velmora
