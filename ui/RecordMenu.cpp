/*
 * Keeps the menu's entries in one constant table and hands out a view that stays valid throughout.
 */
#include "ui/RecordMenu.h"

#include <QtGlobal>

namespace velmora {
namespace {

// Entries must keep the places RecordItem gives them: the separator, whose command is null, takes
// 5, so Statistics is 6.
constexpr RecordItemDef kRecordItems[] = {
    {QT_TRANSLATE_NOOP("RecordMenu", "ゲームを保存..."), nullptr, &RecordCommands::SaveGameRecord},
    {QT_TRANSLATE_NOOP("RecordMenu", "ゲームを開く..."), nullptr, &RecordCommands::OpenGameRecord},
    {QT_TRANSLATE_NOOP("RecordMenu", "ゲームを再生"), nullptr, &RecordCommands::ReplayThisGame},
    {QT_TRANSLATE_NOOP("RecordMenu", "中断したゲームを再開"), nullptr,
     &RecordCommands::ResumeInterruptedGame},
    {QT_TRANSLATE_NOOP("RecordMenu", "待った"), "Ctrl+Z", &RecordCommands::TakeBackMove},
    {"-", nullptr, nullptr},
    {QT_TRANSLATE_NOOP("RecordMenu", "成績"), nullptr, &RecordCommands::ShowStatistics},
};

}  // namespace

std::span<const RecordItemDef> RecordItems() { return kRecordItems; }

}  // namespace velmora
