#pragma once
#include <string>

enum class CatGrowState : int {
    Kitten = 0,
    Teen = 1,
};

// "Kitten" or "Teen": the state's name, also the cat model's resource name under "CatPrefabs/".
inline std::string CatGrowStateName(CatGrowState state) {
    switch (state) {
        case CatGrowState::Kitten:
            return "Kitten";
        case CatGrowState::Teen:
            return "Teen";
    }
    return "Kitten";
}
