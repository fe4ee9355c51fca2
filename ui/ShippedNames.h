#pragma once
// The names of the shipped data files' types 1..14 and the short name each
// is shown by: the Japanese ones are the rules' own and stand on the pieces'
// pictures; the English ones keep the carriers and the cruisers apart, which
// their first two letters do not. The game's short names, the art generator's
// labels and the tools' readings of the board all take them from here.
#include <array>

namespace velmora {

struct ShippedName {
  const char* name;
  const char* shortName;
};

inline constexpr std::array<ShippedName, 15> kShippedJapanese = {{
    {"", ""},
    {"正規空母", "正空"},
    {"軽空母艦", "軽空"},
    {"ド級戦艦", "ド戦"},
    {"主力戦艦", "戦艦"},
    {"巡洋戦艦", "巡戦"},
    {"重巡洋艦", "巡洋"},
    {"軽巡洋艦", "軽巡"},
    {"駆逐艦隊", "駆逐"},
    {"工作母艦", "工作"},
    {"潜水艦隊", "潜水"},
    {"係留機雷", "機雷"},
    {"戦闘機隊", "戦闘"},
    {"雷撃機隊", "雷撃"},
    {"輸送船団", "輸送"},
}};

inline constexpr std::array<ShippedName, 15> kShippedEnglish = {{
    {"", ""},
    {"Fleet carrier", "FCar"},
    {"Light carrier", "LCar"},
    {"Dreadnought", "Drd"},
    {"Battleship", "BS"},
    {"Battlecruiser", "BC"},
    {"Heavy cruiser", "HCr"},
    {"Light cruiser", "LCr"},
    {"Destroyers", "DD"},
    {"Repair ship", "Rep"},
    {"Submarines", "Sub"},
    {"Mine", "Mine"},
    {"Fighters", "Ftr"},
    {"Torp. bombers", "TB"},
    {"Transports", "Tr"},
}};

}  // namespace velmora
