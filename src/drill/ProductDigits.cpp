// SPDX-License-Identifier: MIT
#include "drill/ProductDigits.h"

bool productDigitsBegin(std::int32_t product, std::int32_t typed, std::int32_t first, std::int32_t second)
{
    if (productDigitCount(product) == 1)
        return typed == 0 || (typed == 1 && first == product);
    // Each digit is compared only once typed. For 45, one digit 4 passes, 4 and 6 do not.
    return typed <= 2 && (typed < 1 || first == product / 10) && (typed < 2 || second == product % 10);
}

// An empty entry takes any digit; a full or wrong one takes none.
bool productTakesDigit(std::int32_t product, std::int32_t typed, std::int32_t first, std::int32_t second)
{
    return typed == 0 || (typed < productDigitCount(product) && productDigitsBegin(product, typed, first, second));
}
