#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

// Small helpers every screen uses.
class VsUtility {
public:
    // Switches an object on or off only when it exists and its own flag differs (no needless
    // OnEnable/OnDisable). A component stands for its object.
    static void SetActiveCheck(eng::GameObject* target, bool value);
    static void SetActiveCheck(eng::Component* target, bool value);
    template <class T>
    static void SetActiveCheck(const eng::Ref<T>& target, bool value) {
        SetActiveCheck(target.Get(), value);
    }

    // Short amount text: below 1000 the plain digits, else the value per thousand with the unit k, m,
    // b, t, then aa, ab ... zz, cut down (never rounded up) to one decimal in the short type and two
    // otherwise, trailing zeros dropped ("1.5k", "999.99k", "1aa"). A negative value is "-" and the
    // text of its size.
    static std::string CalculateMoneyToStringKMBT(const eng::BigInteger& value, bool bShortType);
    // The same letter notation with up to two decimals.
    static std::string CalculateMoneyToString(const eng::BigInteger& value);

    // count distinct integers from min to max inclusive in random order; fewer when the range runs out,
    // none for an empty range. Draws from eng::Random.
    static std::vector<int> GetRandListExceptDuplication(int min, int max, int count);

    // The unit of a thousands step: 1 "k", 2 "m", 3 "b", 4 "t", 5 "aa", 6 "ab" ... ; empty for 0.
    static std::string UnitName(int thousands);
};
