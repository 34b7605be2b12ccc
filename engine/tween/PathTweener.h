#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "TweenCore.h"
#include "engine/math/Path.h"

namespace engine {

// Linear: straight lines between the points; CatmullRom: a smooth curve through them.
enum class PathType { Linear, CatmullRom };

// Moves a position along a path that starts where it is when the tween starts and runs through
// `points`, at constant speed (the ease shapes the distance travelled). A closed path returns to
// the start. `resolution` is the number of samples per segment of a curved path.
class PathTweener : public TweenCore {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    PathTweener(Getter getter, Setter setter, std::vector<glm::vec3> points, float seconds, PathType type,
                int resolution, bool closed, Ease defaultEase);

    // The path walked (after the tween has started).
    const Path* path() const { return path_.get(); }

protected:
    void Startup() override;
    void Apply(float fraction, float eased, int loopIndex) override;

private:
    Getter getter_;
    Setter setter_;
    std::vector<glm::vec3> points_;
    PathType type_;
    int resolution_;
    bool closed_;
    std::unique_ptr<Path> path_;
};

}  // namespace engine
