#pragma once
// The rules of the game as the help window tells them, in one place: a page
// of HTML put together from translated paragraphs, its numbers taken from
// the rules themselves.
#include <QString>

namespace velmora {

QString RulesHtml();

}  // namespace velmora
