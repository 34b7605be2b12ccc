/*
 * Keeps the sounds in one X-macro list and builds the enum from it; ToString expands the same list
 * into its switch, so names and numbers are written once. X(CommonClick, 2) becomes the member
 * CommonClick = 2 here and a case returning the text CommonClick there. Because the member name is
 * also the clip name, renaming an entry changes which resource is looked up. An entry's name must
 * be a valid identifier, and each line of the list but the last ends in a backslash.
 */
#pragma once
#include <cstdint>
#include <string>

// The sounds of the house, the care activities and the water park. A member's name is the name of its
// clip under "Sounds/" (ToString gives it).
#define PURRHAVEN_SOUND_NAMES(X) \
    X(None, 0)                   \
    X(Main_BGM, 1)               \
    X(CommonClick, 2)            \
    X(礼物盒开盒, 3)             \
    X(点击猫拖动时随机, 4)       \
    X(点击场景的钱, 5)           \
    X(钱飞到拥有处时, 6)         \
    X(买猫窝钱不够时, 7)         \
    X(捡垃圾点击时随机播, 8)     \
    X(洗澡跳入, 9)               \
    X(洗澡跳出, 10)              \
    X(洗澡泡泡出来时, 11)        \
    X(风声, 12)                  \
    X(点击树, 13)                \
    X(椰子落地, 14)              \
    X(海浪声, 15)                \
    X(关窗, 16)                  \
    X(开窗, 17)                  \
    X(跑步, 18)                  \
    X(洗澡, 19)                  \
    X(拉泳圈, 20)                \
    X(木柜, 21)                  \
    X(书本掉落, 22)              \
    X(相框掉落, 23)              \
    X(草丛, 24)                  \
    X(沙堡, 25)                  \
    X(MiniGameBGM0, 26)          \
    X(MiniGameBGM1, 27)          \
    X(MiniGameBGM2, 28)          \
    X(MiniGameBGM3, 29)          \
    X(鼻塞, 30)                  \
    X(鼻涕, 31)                  \
    X(打开瓶盖, 32)              \
    X(喝水, 33)                  \
    X(挤牙膏, 34)                \
    X(夹住跳蚤, 35)              \
    X(可怜猫叫, 36)              \
    X(口水沾屏幕, 37)            \
    X(漱口, 38)                  \
    X(刷牙, 39)                  \
    X(吐口水, 40)                \
    X(完成小游戏音效, 41)        \
    X(消灭病毒, 42)              \
    X(点击猫身上垃圾, 43)        \
    X(挤沐浴露, 44)              \
    X(涂肥皂, 45)                \
    X(点泡泡, 46)                \
    X(擦身体, 47)                \
    X(吹风机, 48)                \
    X(淋浴, 49)                  \
    X(剃毛, 50)                  \
    X(小游戏背景, 1000)          \
    X(欢快背景音, 1001)          \
    X(足球背景音, 1002)          \
    X(过场, 1003)                \
    X(胜利音效, 1004)            \
    X(划水蓄力, 1005)            \
    X(泳圈拉伸, 1006)            \
    X(泳圈碰撞, 1007)            \
    X(撞击落水, 1008)            \
    X(撞击墙壁, 1009)            \
    X(礼物盒打开, 1010)          \
    X(冰块碎裂, 1011)            \
    X(火箭道具, 1012)            \
    X(彩虹道具, 1013)            \
    X(电流道具, 1014)            \
    X(步数不足, 1015)            \
    X(开心猫叫, 1016)            \
    X(气泡, 1017)                \
    X(冻结, 1018)                \
    X(风扇1, 1019)               \
    X(开心, 1020)                \
    X(雪花, 1021)                \
    X(称赞, 1022)                \
    X(撞到同色1, 1023)           \
    X(撞到同色2, 1024)           \
    X(撞到同色3, 1025)           \
    X(撞到异色1, 1026)           \
    X(撞到异色2, 1027)           \
    X(撞击弹性墙, 1028)          \
    X(撞击气泡, 1029)            \
    X(穿梭隧道, 1030)            \
    X(道具飞行, 1031)            \
    X(道具撞击, 1032)            \
    X(小游戏失败, 1033)          \
    X(吹哨, 1034)                \
    X(胜利欢呼, 1035)            \
    X(踢足球, 1036)              \
    X(烟花, 1037)

// Takes its members from the list above, with the numbers given there: 0 to 50 and 1000 to 1037,
// so inserting an entry moves no other value. Two entries must not share a number, as ToString
// would then have two equal case labels and fail to compile.
enum class SoundName : int32_t {
// Undefined again right after use, so the helper does not spread to files that include this
// header.
#define PURRHAVEN_SOUND_MEMBER(name, value) name = value,
    PURRHAVEN_SOUND_NAMES(PURRHAVEN_SOUND_MEMBER)
#undef PURRHAVEN_SOUND_MEMBER
};

// The member's name ("CommonClick", "礼物盒开盒"); a value that names no member gives its number.
std::string ToString(SoundName name);
