#include "IconPainter.h"

#include <algorithm>
#include <cmath>

namespace {
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// A box around `centre` that covers `half` each way, with the half pixel of edge blur and one to spare.
IconPainter::Distance Boxed(std::function<float(glm::vec2)> f, glm::vec2 centre, glm::vec2 half,
                            float slope = 1.0f) {
    glm::vec2 margin = glm::abs(half) + glm::vec2(1.5f);
    return {std::move(f), centre - margin, centre + margin, slope};
}
}  // namespace

IconPainter::Span IconPainter::SpanOf(const Distance& s) const {
    // Pixel x is sampled at x + 0.5: only pixels whose centres lie inside the box can be covered.
    auto lo = [](float v, int size) {
        return v <= 0.0f ? 0 : static_cast<int>(std::min(std::floor(v), static_cast<float>(size)));
    };
    auto hi = [](float v, int size) {
        return v >= static_cast<float>(size) ? size : static_cast<int>(std::max(std::ceil(v), 0.0f));
    };
    return {lo(s.min.x, width_), lo(s.min.y, height_), hi(s.max.x, width_), hi(s.max.y, height_)};
}

IconPainter::IconPainter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), glm::vec4(0.0f)) {}

void IconPainter::Fill(const Distance& shape, glm::vec4 color) {
    FillGradient(shape, color, color);
}

void IconPainter::FillGradient(const Distance& shape, glm::vec4 top, glm::vec4 bottom) {
    Span span = SpanOf(shape);
    for (int y = span.y0; y < span.y1; ++y) {
        glm::vec4 c = glm::mix(top, bottom, height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0.0f);
        for (int x = span.x0; x < span.x1; ++x) {
            float a = Coverage(shape({x + 0.5f, y + 0.5f})) * c.w;
            if (a <= 0.0f) continue;
            glm::vec4& dst = pixels_[static_cast<size_t>(y * width_ + x)];
            dst = glm::vec4(glm::vec3(c) * a, a) + dst * (1.0f - a);
        }
    }
}

void IconPainter::Erase(const Distance& shape) {
    Span span = SpanOf(shape);
    for (int y = span.y0; y < span.y1; ++y)
        for (int x = span.x0; x < span.x1; ++x) {
            float keep = 1.0f - Coverage(shape({x + 0.5f, y + 0.5f}));
            pixels_[static_cast<size_t>(y * width_ + x)] *= keep;
        }
}

std::shared_ptr<engine::Texture> IconPainter::Finish() {
    auto texture = std::make_shared<engine::Texture>(width_, height_);
    // A red of -1 marks a pixel without ink; this relies on fill colours not being negative.
    std::vector<glm::vec3> straight(pixels_.size(), glm::vec3(-1.0f));
    for (size_t i = 0; i < pixels_.size(); ++i)
        if (pixels_[i].w > 0.0f) straight[i] = glm::vec3(pixels_[i]) / pixels_[i].w;
    // Transparent pixels take the colour of an inked neighbour, so filtering leaves no dark fringe.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            size_t i = static_cast<size_t>(y * width_ + x);
            glm::vec3 rgb = straight[i];
            if (rgb.x < 0.0f) {
                // White remains when no neighbour has ink. With several inked neighbours the last
                // one scanned, towards the lower right, wins. Neighbours are read from `straight`,
                // which is not updated here, so colour spreads by one pixel only.
                rgb = glm::vec3(1.0f);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                        glm::vec3 n = straight[static_cast<size_t>(ny * width_ + nx)];
                        if (n.x >= 0.0f) rgb = n;
                    }
            }
            auto byte = [](float v) {
                return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            texture->SetPixel(x, y, {byte(rgb.x), byte(rgb.y), byte(rgb.z), byte(pixels_[i].w)});
        }
    texture->Apply();
    return texture;
}

IconPainter::Distance IconPainter::Circle(glm::vec2 centre, float radius) {
    return Boxed([=](glm::vec2 p) { return glm::length(p - centre) - radius; }, centre, glm::vec2(radius));
}

IconPainter::Distance IconPainter::Ellipse(glm::vec2 centre, glm::vec2 radii) {
    // Scaled circle distance: close enough to exact for the gentle ellipses of icons.
    float scale = std::min(radii.x, radii.y);
    auto f = [=](glm::vec2 p) { return (glm::length((p - centre) / radii) - 1.0f) * scale; };
    if (!(scale > 0.0f)) return f;
    // Covered only where the scaled length stays below 1 + 0.5 / scale.
    return Boxed(f, centre, radii * (1.0f + 0.5f / scale), scale / std::max(radii.x, radii.y));
}

IconPainter::Distance IconPainter::RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float radius) {
    auto f = [=](glm::vec2 p) {
        glm::vec2 q = glm::abs(p - centre) - halfSize + glm::vec2(radius);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
    return Boxed(f, centre, glm::max(glm::abs(halfSize), glm::vec2(std::abs(radius))));
}

IconPainter::Distance IconPainter::Segment(glm::vec2 a, glm::vec2 b, float halfWidth) {
    auto f = [=](glm::vec2 p) {
        glm::vec2 pa = p - a, ba = b - a;
        float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - halfWidth;
    };
    return Boxed(f, (a + b) * 0.5f, glm::abs(b - a) * 0.5f + glm::vec2(std::abs(halfWidth)));
}

IconPainter::Distance IconPainter::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    auto f = [=](glm::vec2 p) {
        auto edge = [&](glm::vec2 u, glm::vec2 v) {
            glm::vec2 e = v - u, w = p - u;
            glm::vec2 d = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            return d;
        };
        glm::vec2 d0 = edge(a, b), d1 = edge(b, c), d2 = edge(c, a);
        float dist = std::sqrt(std::min({glm::dot(d0, d0), glm::dot(d1, d1), glm::dot(d2, d2)}));
        auto side = [&](glm::vec2 u, glm::vec2 v) {
            glm::vec2 e = v - u, w = p - u;
            return e.x * w.y - e.y * w.x;
        };
        float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
        bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
        return inside ? -dist : dist;
    };
    glm::vec2 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
    return Boxed(f, (lo + hi) * 0.5f, (hi - lo) * 0.5f);
}

IconPainter::Distance IconPainter::Ring(glm::vec2 centre, float radius, float halfWidth) {
    return Boxed([=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfWidth; }, centre,
                 glm::vec2(std::abs(radius) + std::abs(halfWidth)));
}

IconPainter::Distance IconPainter::Union(Distance a, Distance b) {
    glm::vec2 lo = glm::min(a.min, b.min), hi = glm::max(a.max, b.max);
    float slope = std::min(a.slope, b.slope);
    return {
        [a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) { return std::min(a(p), b(p)); },
        lo, hi, slope};
}

IconPainter::Distance IconPainter::Subtract(Distance a, Distance b) {
    glm::vec2 lo = a.min, hi = a.max;  // never nearer than a itself
    float slope = a.slope;
    return {
        [a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) { return std::max(a(p), -b(p)); },
        lo, hi, slope};
}

IconPainter::Distance IconPainter::Grow(Distance a, float by) {
    glm::vec2 spread(std::max(by, 0.0f) / a.slope);
    glm::vec2 lo = a.min - spread, hi = a.max + spread;
    float slope = a.slope;
    return {[a = std::move(a.distance), by](glm::vec2 p) { return a(p) - by; }, lo, hi, slope};
}

IconPainter::Distance IconPainter::Nearest(std::vector<Distance> shapes) {
    glm::vec2 lo{std::numeric_limits<float>::infinity()}, hi{-std::numeric_limits<float>::infinity()};
    float slope = 1.0f;
    for (const auto& s : shapes) {
        lo = glm::min(lo, s.min);
        hi = glm::max(hi, s.max);
        slope = std::min(slope, s.slope);
    }
    return {[shapes = std::move(shapes)](glm::vec2 q) {
                float d = 1e9f;
                for (const auto& s : shapes) d = std::min(d, s(q));
                return d;
            },
            lo, hi, slope};
}

IconPainter::Distance IconPainter::Star(glm::vec2 centre, float outer, float inner) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which points up because y runs downward, and advances 36 degrees
        // a step; even points are tips and odd ones are notches.
        float angle = -static_cast<float>(M_PI) / 2.0f + i * static_cast<float>(M_PI) / 5.0f;
        float r = i % 2 == 0 ? outer : inner;
        points.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    Distance star;
    for (int i = 0; i < 10; i += 2) {
        // Each tip joins its outer point to the notches on both sides: for i = 0 these are points
        // 1 and 9.
        Distance tip = Triangle(points[i], points[(i + 1) % 10], points[(i + 9) % 10]);
        star = star ? Union(star, tip) : tip;
    }
    // The tips leave a pentagon open in the middle. Its edges lie at about 0.81 of `inner`, so the
    // disc reaches past them and overlaps the tips.
    return Union(star, Circle(centre, inner * 0.95f));
}

glm::vec4 IconPainter::Hex(unsigned rgb, float alpha) {
    // 0xFF8000 becomes (1, 0.502, 0). The colour is not premultiplied; the fill does that.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}
