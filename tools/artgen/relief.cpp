#include "relief.h"

namespace art {

void PaintRelief(Image& image, const Sdf& sdf, const Albedo& albedo, const Relief& relief, double opacity)
{
    const double e = 0.35;
    Paint(image, sdf, [&](Vec2 p, double d) {
        const double t = Clamp(-d / relief.bevel);
        if (t >= 1.0) return Lit(albedo(p), {0.0, 0.0, 1.0}, relief.material);
        const double gx = (sdf(p + Vec2{e, 0.0}) - sdf(p - Vec2{e, 0.0})) / (2.0 * e);
        const double gy = (sdf(p + Vec2{0.0, e}) - sdf(p - Vec2{0.0, e})) / (2.0 * e);
        // A smooth shoulder: steepest at mid-bevel. The surface climbs against the gradient.
        const double slope = relief.height / relief.bevel * 1.5 * (1.0 - (2.0 * t - 1.0) * (2.0 * t - 1.0));
        return Lit(albedo(p), SlopeNormal(slope * gx, slope * gy), relief.material);
    }, opacity);
}

void PaintShadow(Image& image, const Sdf& sdf, Vec2 offset, double softness, double strength)
{
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const double d = sdf(Vec2{x + 0.5, y + 0.5} - offset);
            if (d > softness) continue;
            image.Blend(x, y, Rgb{0.0, 0.0, 0.02}, strength * (1.0 - Smoothstep(-softness, softness, d)));
        }
    }
}

}  // namespace art
