// The English translation is complete: every text of the game has a
// finished translation that keeps its placeholders and its menu key.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace velmora {
namespace {

struct Message {
  QString context, source, translation, type;
};

std::vector<Message> ReadTs(const QString& path) {
  std::vector<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QStringLiteral("name")) {
      context = xml.readElementText();
    } else if (name == QStringLiteral("message")) {
      m = {context, {}, {}, {}};
    } else if (name == QStringLiteral("source")) {
      m.source = xml.readElementText();
    } else if (name == QStringLiteral("translation")) {
      m.type = xml.attributes().value(QStringLiteral("type")).toString();
      m.translation = xml.readElementText();
      messages.push_back(m);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

QSet<QString> Placeholders(const QString& text) {
  QSet<QString> found;
  auto it = QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text);
  while (it.hasNext()) found.insert(it.next().captured());
  return found;
}

// A menu key: "&" before a character other than "&".
bool HasMenuKey(const QString& text) {
  return text.contains(QRegularExpression(QStringLiteral("&[^&]")));
}

TEST(TranslationFile, EveryTextHasAFinishedEnglishTranslation) {
  const std::vector<Message> messages =
      ReadTs(QStringLiteral(VELMORA_SOURCE_DIR "/ui/translations/velmora_en.ts"));
  ASSERT_FALSE(messages.empty());
  for (const Message& m : messages) {
    SCOPED_TRACE((m.context + " / " + m.source).toStdString());
    // lupdate marks a new or changed text unfinished, and may fill it with a
    // guess; a text gone from the code is vanished or obsolete.
    EXPECT_TRUE(m.type.isEmpty()) << m.type.toStdString();
    EXPECT_FALSE(m.translation.trimmed().isEmpty());
    EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << m.translation.toStdString();
    EXPECT_EQ(HasMenuKey(m.translation), HasMenuKey(m.source)) << m.translation.toStdString();
  }
}

}  // namespace
}  // namespace velmora
