#include "ui/ShortNames.h"

#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <vector>

#include "ui/ShippedNames.h"

namespace velmora {
namespace {

// The shipped data files' names, each with its short name.
const std::map<QString, QString>& ShippedShortNames() {
  static const std::map<QString, QString> table = [] {
    std::map<QString, QString> made;
    for (const auto* names : {&kShippedJapanese, &kShippedEnglish})
      for (const ShippedName& n : *names)
        if (*n.name) made[QString::fromUtf8(n.name)] = QString::fromUtf8(n.shortName);
    return made;
  }();
  return table;
}

// A name's short form as a prefix of each of its words, the first word's
// two characters to begin with.
struct Growing {
  QString table;  // the shipped short name, tried first; empty for none
  QStringList words;
  std::vector<qsizetype> used;  // characters taken of each word

  explicit Growing(const QString& name) {
    const QString trimmed = name.trimmed();
    auto it = ShippedShortNames().find(trimmed);
    if (it != ShippedShortNames().end()) table = it->second;
    words = trimmed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    used.assign(static_cast<std::size_t>(words.size()), 0);
    // Two characters, from the second word where the first has only one.
    qsizetype wanted = 2;
    for (qsizetype i = 0; i < words.size() && wanted > 0; ++i) {
      const qsizetype take = std::min(wanted, words[i].size());
      used[static_cast<std::size_t>(i)] = take;
      wanted -= take;
    }
  }

  QString Text() const {
    if (!table.isEmpty()) return table;
    // A later word begins in capitals, so that "SmCa" reads as two words.
    QString text;
    for (qsizetype i = 0; i < words.size(); ++i) {
      QString part = words[i].left(used[static_cast<std::size_t>(i)]);
      if (i > 0 && !part.isEmpty()) part[0] = part[0].toUpper();
      text += part;
    }
    return text;
  }

  // One step longer: the shipped short name gives way to the name's own
  // form, then the next word's initial comes in, then the last word taken
  // grows, then the first one not yet whole. False when the name is spent.
  bool Grow() {
    if (!table.isEmpty()) {
      table.clear();
      return true;
    }
    qsizetype last = -1;
    for (qsizetype i = 0; i < words.size(); ++i)
      if (used[static_cast<std::size_t>(i)] > 0) last = i;
    if (last + 1 < words.size() && last >= 0) {
      used[static_cast<std::size_t>(last + 1)] = 1;
      return true;
    }
    if (last >= 0 && used[static_cast<std::size_t>(last)] < words[last].size()) {
      ++used[static_cast<std::size_t>(last)];
      return true;
    }
    for (qsizetype i = 0; i < words.size(); ++i)
      if (used[static_cast<std::size_t>(i)] < words[i].size()) {
        ++used[static_cast<std::size_t>(i)];
        return true;
      }
    return false;
  }
};

}  // namespace

ShortNameList ShortNamesOf(const std::array<std::string, 16>& names) {
  std::vector<Growing> forms;
  for (Long t = 1; t <= kLastType; ++t)
    forms.emplace_back(QString::fromStdString(names[static_cast<std::size_t>(t)]));
  ShortNameList result;
  for (;;) {
    // Every form that another shares grows; when none of them can, the
    // same names are told apart by their type's number.
    std::map<QString, std::vector<std::size_t>> byText;
    for (std::size_t i = 0; i < forms.size(); ++i) byText[forms[i].Text()].push_back(i);
    bool grown = false, shared = false;
    for (const auto& [text, holders] : byText) {
      if (holders.size() < 2) continue;
      shared = true;
      for (std::size_t i : holders) grown = forms[i].Grow() || grown;
    }
    if (!shared || !grown) {
      for (std::size_t i = 0; i < forms.size(); ++i) {
        QString text = forms[i].Text();
        if (shared && byText[text].size() > 1) text += QString::number(i + 1);
        result[i + 1] = text;
      }
      return result;
    }
  }
}

QString ShortName(const GameState& s, Integer type) {
  if (type < 1 || type > kLastType) return {};
  // The bands ask for a name each: the list is worked out again only when
  // the data file's names change.
  static std::array<std::string, 16> namesSeen{};
  static ShortNameList shortSeen = ShortNamesOf(namesSeen);
  if (s.KomaName != namesSeen) {
    namesSeen = s.KomaName;
    shortSeen = ShortNamesOf(namesSeen);
  }
  return shortSeen[static_cast<std::size_t>(type)];
}

}  // namespace velmora
