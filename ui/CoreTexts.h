#pragma once
// The core's texts in the player's language. The game, the placement and the
// computer player write plain Japanese UTF-8 (menu captions, boxes, the
// battle log), each marked where it is written (game/CoreText.h); they are
// translated here, where they reach Qt, in the context kCoreTextContext. A
// text the core fills with numbers, names or paths is matched against the
// marked patterns it was filled from, whose placeholders stand for them
// (ui/CoreTexts.cpp). Without a translation every text stays as it is.
#include <string>

#include "platform/files/CoreText.h"

namespace velmora {

// A box's text or title, a menu caption: the whole text when it is a text of
// its own, else line by line (CR LF), each line a text of its own or a
// pattern's. What matches nothing stays as it is.
std::string TranslateCoreText(const std::string& text);

// The battle log, line by line; an entry's closing separator may follow its
// last line on the same line.
std::string TranslateLog(const std::string& log);

// True when the core's texts have a translation in force.
bool CoreTextsTranslated();

}  // namespace velmora
