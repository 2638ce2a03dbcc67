#include "shell/CoBrand.h"

#include <cmath>

std::int16_t intCoBrandRandomNumber = 0;

std::int16_t CoBrandNumber(float r) {
    // Kept in float on purpose: the halves (1.5, 2.5, ...) must land exactly where single precision puts
    // them.
    const float value = 6.0f * r + 1.0f;
    // nearbyint follows the default rounding mode, round-half-to-even.
    return static_cast<std::int16_t>(std::nearbyint(value));
}

BannerFront BannerFrontFor(int number) {
    switch (number) {
    case 1:
    case 3:
    case 5:
        return BannerFront::CoBrand;
    case 2:
    case 4:
    case 6:
        return BannerFront::FullBrand;
    default:
        return BannerFront::Unchanged;
    }
}

void CoBrand_Randomize(const std::function<double()>& draw, const std::function<void()>& bringCobrandToFront,
                       const std::function<void()>& bringFullBrandToFront) {
    float r = draw ? static_cast<float>(draw()) : 0.0f;
    // A double just below 1 can round up to 1.0f; keep the draw inside [0, 1).
    if (!(r < 1.0f))
        r = std::nextafter(1.0f, 0.0f);
    if (r < 0.0f)
        r = 0.0f;
    intCoBrandRandomNumber = CoBrandNumber(r);
    switch (BannerFrontFor(intCoBrandRandomNumber)) {
    case BannerFront::CoBrand:
        if (bringCobrandToFront)
            bringCobrandToFront();
        break;
    case BannerFront::FullBrand:
        if (bringFullBrandToFront)
            bringFullBrandToFront();
        break;
    case BannerFront::Unchanged:
        break;
    }
}
