// Picks, once per start, which of the birth-details window's two banner offers lies in front.
#pragma once

#include <cstdint>
#include <functional>

// The number last drawn by CoBrand_Randomize, 1 to 7.
extern std::int16_t intCoBrandRandomNumber;

// 6 * r + 1 in single precision, rounded to the nearest whole number with halves to even.
// For 0 <= r < 1 it gives 1 to 7; 1 and 7 come up half as often as 2 to 6.
std::int16_t CoBrandNumber(float r);

enum class BannerFront { CoBrand, FullBrand, Unchanged };
// 1, 3, 5: the co-brand offer; 2, 4, 6: the full-brand offer; anything else: the laid-out order.
BannerFront BannerFrontFor(int number);

// Draws r (0 <= r < 1), stores the number and brings the chosen offer to the front.
void CoBrand_Randomize(const std::function<double()>& draw, const std::function<void()>& bringCobrandToFront,
                       const std::function<void()>& bringFullBrandToFront);
