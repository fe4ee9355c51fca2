#pragma once
// What the record reader says when a record does not read: a line's number
// and what was expected there, put together of these pieces (a line's form,
// what was wrong with it in brackets after it, a choice of forms). The
// window translates a refusal piece by piece, by these same patterns.
#include "platform/files/CoreText.h"

namespace velmora::record {

inline constexpr const char* kLineNeedsText =
    VELMORA_TEXT("CoreText", "記録の%1行目: %2が必要です");
inline constexpr const char* kVersionText = VELMORA_TEXT(
    "CoreText", "この記録は版 %1 です。このプログラムが読める記録は版 1 から版 %2 までです。");

// What was wrong with the line, after its form.
inline constexpr const char* kEndsHere =
    VELMORA_TEXT("CoreText", "%1(ここでファイルが終わっています)");
inline constexpr const char* kNotUtf8 =
    VELMORA_TEXT("CoreText", "%1(この行はUTF-8の文字列ではありません)");
inline constexpr const char* kControlCharacters =
    VELMORA_TEXT("CoreText", "%1(制御文字があります)");
inline constexpr const char* kPieceCodes = VELMORA_TEXT("CoreText", "%1(こまのコード)");
inline constexpr const char* kPlayersStep = VELMORA_TEXT("CoreText", "%1(自軍の手の段階は -)");
inline constexpr const char* kNothingAfterEnd =
    VELMORA_TEXT("CoreText", "%1(終わったゲームに続きはありません)");
inline constexpr const char* kComputersStep =
    VELMORA_TEXT("CoreText", "%1(段階は 9 0 1 2 3 4 5 8 と 6 のどれか)");
inline constexpr const char* kWithinFleet = VELMORA_TEXT("CoreText", "%1(各種類は艦隊の数まで)");
inline constexpr const char* kTypeBits = VELMORA_TEXT("CoreText", "%1(種類1～14のビット)");
inline constexpr const char* kDrawsState = VELMORA_TEXT("CoreText", "%1(乱数の生成器の状態)");
inline constexpr const char* kOneSideToMove = VELMORA_TEXT("CoreText", "%1(どちらか一方だけが -1)");
inline constexpr const char* kStepOfLevel =
    VELMORA_TEXT("CoreText", "%1(標準の強さでは 9 0 1 2 3 4 5 8、強いと公平では 9 か 6)");
inline constexpr const char* kOwnPiece = VELMORA_TEXT("CoreText", "%1(選んだのは自軍のこま)");
inline constexpr const char* kPieceReach = VELMORA_TEXT("CoreText", "%1(選んだこまの動けるマス)");

// The forms of the lines that take a number, a name or bounds.
inline constexpr const char* kVersionForm =
    VELMORA_TEXT("CoreText", "\"%1 %2\" (Velmoraのゲーム記録)");
inline constexpr const char* kTypeForm =
    VELMORA_TEXT("CoreText", "\"type %1 移動力(0～9) 数(0～9) 名前\"");
inline constexpr const char* kKekkaForm =
    VELMORA_TEXT("CoreText", "\"kekka %1\" と16の結果コード(0～9)");
inline constexpr const char* kEndForm = VELMORA_TEXT("CoreText", "\"end 終わり方(1～%1) 題 文\"");
inline constexpr const char* kValueForm = VELMORA_TEXT("CoreText", "\"value %1\" と %2～%3 の値");
inline constexpr const char* kGridForm = VELMORA_TEXT("CoreText", "\"grid %1\" と169の値(%2～%3)");
inline constexpr const char* kListForm = VELMORA_TEXT("CoreText", "\"list %1\" と%2の値(%3～%4)");
inline constexpr const char* kCaptureForm =
    VELMORA_TEXT("CoreText", "\"capture %1 列 行 コード\" と30組の列と行");
inline constexpr const char* kTextForm = VELMORA_TEXT("CoreText", "\"text %1 文\"");
inline constexpr const char* kTakeBacksForm = VELMORA_TEXT("CoreText", "\"takebacks 回数\"");
// Two lines that go together, and a choice of forms.
inline constexpr const char* kBothForms = VELMORA_TEXT("CoreText", "\"%1\" と \"%2\"");
inline constexpr const char* kOneOfThree = VELMORA_TEXT("CoreText", "%1、%2 か %3");
inline constexpr const char* kOneOfTwo = VELMORA_TEXT("CoreText", "%1 か %2");

}  // namespace velmora::record
