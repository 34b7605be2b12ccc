/*
 * Draws a list of day reports as a line chart and saves it as a picture, with running coin totals
 * by source and the balance over time. The chart is an ordinary scene: line objects form the grid
 * and curves, and text sits on a canvas. Both use the same reference pixels. DrawEconomyChart
 * starts an offscreen renderer, has the scene manager build the scene through BuildChart, steps
 * one frame and saves it. It ends by resetting the frame loop and shutting the renderer down, so
 * it must not be called while a game is running in the process.
 */
#include "EconomyChart.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The chart in reference pixels, origin at the bottom left (the camera shows exactly the screen).
constexpr float kLeft = 110, kRight = 1040, kBottom = 90, kTop = 660;

// Sources take these in order, and a sixth would start again at the first. The `s % 5` in
// BuildChart must match the number of entries.
const glm::vec4 kColours[] = {{0.93f, 0.42f, 0.35f, 1},
                              {0.98f, 0.76f, 0.25f, 1},
                              {0.36f, 0.72f, 0.95f, 1},
                              {0.47f, 0.82f, 0.45f, 1},
                              {0.75f, 0.55f, 0.9f, 1}};
const glm::vec4 kBalance{1, 1, 1, 1};
const glm::vec4 kGrid{0.35f, 0.42f, 0.55f, 1};

void Line(Scene& scene, const std::string& name, std::vector<glm::vec3> points, const glm::vec4& colour,
          float width) {
    auto* line = GameObject::CreateIn(scene, name)->AddComponent<LineRenderer>();
    line->SetPositions(std::move(points));
    line->SetColor(colour);
    line->SetWidth(width);
}

void Label(GameObject* canvas, const std::string& text, glm::vec2 at, const glm::vec4& colour, int size,
           TextAnchor alignment = TextAnchor::MiddleLeft, float width = 240) {
    auto* g = GameObject::Create("Label", canvas);
    auto* rect = g->AddComponent<RectTransform>();
    rect->sizeDelta = {width, 32};
    // `at` is where the text starts, ends or has its middle, as it is aligned.
    rect->pivot = {alignment == TextAnchor::MiddleLeft    ? 0.0f
                   : alignment == TextAnchor::MiddleRight ? 1.0f
                                                          : 0.5f,
                   0.5f};
    // `at` counts from the bottom left like the lines, but the anchored position counts from the
    // middle of the screen, so half the screen is taken off.
    rect->SetAnchoredPosition(at - Canvas::kReferenceScreen * 0.5f);
    auto* label = g->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = colour;
    label->alignment = alignment;
}

// A round step for the value axis: 1, 2 or 5 times a power of ten, about a fifth of the top.
long AxisStep(long top) {
    // Finds the smallest step of the 1, 2, 5 series for which five steps reach `top`. For 730,
    // steps 1 and 10 fail along with their doubles and fivefolds; at 100, five steps make only
    // 500, but five of 200 make 1000, so the result is 200.
    long step = 1;
    while (step * 5 < top) {
        if (step * 2 * 5 >= top) return step * 2;
        if (step * 5 * 5 >= top) return step * 5;
        step *= 10;
    }
    return step;
}

void BuildChart(Scene& scene, const std::vector<DayReport>& days) {
    auto* cameraObject = GameObject::CreateIn(scene, "Chart Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = {Canvas::kReferenceScreen.x / 2, Canvas::kReferenceScreen.y / 2,
                                               -10};
    cameraObject->transform().LookAt({Canvas::kReferenceScreen.x / 2, Canvas::kReferenceScreen.y / 2, 0});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    // This is half the height of the view, which makes one world unit one reference pixel. Lines
    // and canvas labels would drift apart with another value.
    camera->orthographicSize = Canvas::kReferenceScreen.y / 2;
    camera->backgroundColor = {0.12f, 0.15f, 0.22f, 1};

    GameObject* canvas = GameObject::CreateIn(scene, "ChartCanvas");
    canvas->AddComponent<Canvas>();

    // Coins so far by source, and the balance at each day's end; day 0 is the start.
    std::vector<std::vector<long>> totals(kCoinSources.size(), std::vector<long>{0});
    std::vector<long> balance{0};
    for (const DayReport& d : days) {
        // Each total adds the day's coins to the one before: 30 and then 20 earned give 0, 30, 50.
        // Every report needs an entry for each name in kCoinSources, because at() throws when one
        // is missing.
        for (size_t s = 0; s < kCoinSources.size(); ++s)
            totals[s].push_back(totals[s].back() + d.earned.at(kCoinSources[s]));
        balance.push_back(d.coinsAtEnd);
    }
    // Starting at 10 keeps the scale above zero, since `at` divides by it, even with no days or no
    // coins.
    long top = 10;
    for (auto& series : totals) top = std::max(top, series.back());
    // The balance can fall again, so its peak may lie on any day and every value is looked at, not
    // just the last.
    for (long b : balance) top = std::max(top, b);
    const long step = AxisStep(top);
    // Rounds up to a whole number of steps so that the top grid line closes the chart: 730 with a
    // step of 200 becomes 800.
    top = (top + step - 1) / step * step;

    const size_t n = days.size();
    // Maps a day and a value to a point in the plot area, 930 wide and 570 high. With 10 days and
    // a top of 800, day 5 at 400 coins lands on (575, 375). The max keeps an empty report list
    // from dividing by zero.
    auto at = [&](size_t day, long value) {
        return glm::vec3(
            kLeft + (kRight - kLeft) * static_cast<float>(day) / static_cast<float>(std::max<size_t>(n, 1)),
            kBottom + (kTop - kBottom) * static_cast<float>(value) / static_cast<float>(top), 0);
    };
    for (long v = 0; v <= top; v += step) {
        Line(scene, "Grid", {at(0, v), at(n, v)}, kGrid, v == 0 ? 3.0f : 1.0f);
        Label(canvas, std::to_string(v), {kLeft - 12, at(0, v).y}, {0.8f, 0.85f, 0.9f, 1}, 16,
              TextAnchor::MiddleRight);
    }
    // Long runs get fewer numbers so that they do not overlap: 30 days are labelled every third
    // day, while fewer than 20 are all labelled. Each day keeps its tick.
    const size_t labelEvery = std::max<size_t>(1, n / 10);
    for (size_t d = 0; d <= n; ++d) {
        Line(scene, "Tick", {at(d, 0), at(d, 0) - glm::vec3(0, 8, 0)}, kGrid, 2.0f);
        if (d % labelEvery == 0)
            Label(canvas, std::to_string(d), {at(d, 0).x, kBottom - 24}, {0.8f, 0.85f, 0.9f, 1}, 16,
                  TextAnchor::MiddleCenter);
    }
    Line(scene, "Axis", {at(0, 0), at(0, top)}, kGrid, 3.0f);

    // Draws one curve together with its legend entry, a short stroke and the name in the same
    // colour, to the right of the plot.
    auto series = [&](const std::string& name, const std::vector<long>& values, const glm::vec4& colour,
                      float legendY) {
        std::vector<glm::vec3> points;
        for (size_t d = 0; d < values.size(); ++d) points.push_back(at(d, values[d]));
        Line(scene, name, points, colour, 4.0f);
        Line(scene, name + " key", {{kRight + 30, legendY, 0}, {kRight + 70, legendY, 0}}, colour, 6.0f);
        Label(canvas, name, {kRight + 80, legendY}, colour, 20);
    };
    for (size_t s = 0; s < kCoinSources.size(); ++s)
        series(kCoinSources[s], totals[s], kColours[s % 5], kTop - 40.0f * static_cast<float>(s));
    // Drawn after the sources, with its legend entry 20 pixels further down than the 40-pixel
    // spacing to set it apart from them.
    series("balance", balance, kBalance, kTop - 40.0f * static_cast<float>(kCoinSources.size()) - 20);

    Label(canvas, "coins earned so far by source, and the balance", {kLeft, kTop + 45}, {1, 1, 1, 1}, 24,
          TextAnchor::MiddleLeft, 900);
    Label(canvas, "day", {(kLeft + kRight) / 2, kBottom - 58}, {0.8f, 0.85f, 0.9f, 1}, 18,
          TextAnchor::MiddleCenter);
}

}  // namespace

bool DrawEconomyChart(const std::vector<DayReport>& days, const std::string& file, std::string& error) {
    if (!RenderSystem::Init(RenderBackend::Offscreen, static_cast<int>(Canvas::kReferenceScreen.x),
                            static_cast<int>(Canvas::kReferenceScreen.y))) {
        error = "no offscreen renderer for the chart (see the log)";
        return false;
    }
    Canvas::SetScreenSize(Canvas::kReferenceScreen);
    // The builder refers to the caller's `days` without copying them, so the scene has to be
    // loaded before this function returns.
    SceneManager::RegisterBuilder("EconomyChart", [&days](Scene& scene) { BuildChart(scene, days); });
    SceneManager::LoadScene("EconomyChart");
    // The screenshot shows the last drawn frame, so one frame has to run before it is saved.
    FrameLoop::Step(1 / 60.0f);
    bool saved = RenderSystem::SaveScreenshot(file);
    if (!saved) error = "the chart could not be written to " + file;
    // Runs whether or not the picture was saved. The frame loop is reset before the renderer goes,
    // the same order as in App::StopEngine.
    FrameLoop::Reset();
    RenderSystem::Shutdown();
    return saved;
}
