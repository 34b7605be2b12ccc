/*
 * Walks a position along a path by distance, not by point index. Startup builds the path from the
 * current position, so path_ exists only from then on and Apply depends on it.
 */
#include "PathTweener.h"

#include <algorithm>

#include "engine/math/CatmullRomPath.h"
#include "engine/math/LinearPath.h"

namespace engine {

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<glm::vec3> points, float seconds,
                         PathType type, int resolution, bool closed, Ease defaultEase)
    : TweenCore(defaultEase),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(points)),
      type_(type),
      resolution_(std::max(1, resolution)),
      closed_(closed) {
    duration = seconds;
}

void PathTweener::Startup() {
    std::vector<glm::vec3> all;
    all.reserve(points_.size() + 1);
    all.push_back(getter_());
    // Relative points are each measured from the start, not from the point before: from x = 5,
    // offsets 1 and 2 give 6 and 7.
    for (const auto& p : points_) all.push_back(relative ? all.front() + p : p);
    if (type_ == PathType::CatmullRom)
        path_ = std::make_unique<CatmullRomPath>(std::move(all), closed_, resolution_);
    else
        path_ = std::make_unique<LinearPath>(std::move(all), closed_);
}

void PathTweener::Apply(float, float eased, int) {
    // An overshooting ease stops at the ends of the path.
    float along = std::clamp(eased, 0.0f, 1.0f);
    // A closed path is left out because it ends at its start, not at the last point.
    if (along >= 1.0f && !closed_ && !path_->points().empty()) {
        setter_(path_->points().back());  // the end point exactly
        return;
    }
    setter_(path_->PointAtDistance(along * path_->Length()));
}

}  // namespace engine
