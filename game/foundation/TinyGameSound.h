#pragma once
#include <cstdint>
#include <string>

// The sounds of the tiny games. A member's name is the name of its clip under "Sounds/".
#define PURRHAVEN_TINY_GAME_SOUNDS(X) \
    X(失败, 2000)                     \
    X(fly_小宠物发射, 2001)           \
    X(jump_成功往上跳, 2002)          \
    X(jump_没踩到掉落, 2003)          \
    X(碰到金币, 2004)                 \
    X(胜利, 2005)                     \
    X(jump_踩到碎冰, 2006)            \
    X(jump_bgm, 2007)                 \
    X(fly_bgm, 2008)                  \
    X(feitan_bgm, 2009)               \
    X(飞毯点击音效, 2010)             \
    X(飞机爆炸, 2011)                 \
    X(飞毯掉落, 2012)                 \
    X(fly_胜利, 2013)

enum class TinyGameSound : int32_t {
#define PURRHAVEN_TINY_GAME_SOUND_MEMBER(name, value) name = value,
    PURRHAVEN_TINY_GAME_SOUNDS(PURRHAVEN_TINY_GAME_SOUND_MEMBER)
#undef PURRHAVEN_TINY_GAME_SOUND_MEMBER
};

// The member's name ("jump_bgm", "失败"); a value that names no member gives its number.
std::string ToString(TinyGameSound sound);
