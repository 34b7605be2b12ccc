// Cost of reading scene documents and making prefab copies, by object count.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ComponentFields.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

namespace {

// A component with one field of each kind the benchmark wants read: a number, a vector and a
// reference to another object. Its target is a plain pointer that it does not own.
class Mover : public engine::Component {
public:
    float speed = 0;
    glm::vec3 home{0};
    engine::GameObject* target = nullptr;
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
        ctx.ReadFloat(f, "speed", speed);
        ctx.ReadVec3(f, "home", home);
        ctx.ReadRef(f, "target", target);
    }
};

// A folder with "Scenes/Bench.json" holding `rows` rooms of 4 objects each (one referencing its
// sibling) and "Prefabs/Room.json" holding one such room.
std::filesystem::path MakeData(int rows) {
    // The process id keeps two benchmark runs at the same time from writing into each other's
    // folder.
    auto root =
        std::filesystem::temp_directory_path() / ("purrhaven-bench-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Scenes");
    std::filesystem::create_directories(root / "Prefabs");
    // Builds the JSON of one room. The reference is a path starting at the room's own name, such
    // as "Room3/B", so each room needs a distinct name for A to find its own sibling.
    auto room = [](const std::string& name) {
        return "{\"name\": \"" + name +
               "\", \"position\": [1, 0, 2], \"children\": ["
               "{\"name\": \"A\", \"components\": [{\"type\": \"Mover\", \"speed\": 2, \"home\": [1, 2, 3], "
               "\"target\": {\"ref\": \"" +
               name +
               "/B\"}}]},"
               "{\"name\": \"B\", \"rotation\": [0, 90, 0]},"
               "{\"name\": \"C\", \"children\": [{\"name\": \"D\"}]}]}";
    };
    std::string scene = "{\"objects\": [";
    for (int i = 0; i < rows; ++i) scene += (i ? "," : "") + room("Room" + std::to_string(i));
    scene += "]}";
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it. A file left by an earlier call is overwritten.
    std::ofstream(root / "Scenes/Bench.json") << scene;
    std::ofstream(root / "Prefabs/Room.json") << "{\"objects\": [" + room("Room") + "]}";
    engine::Resources::SetRoots({root.string()});
    // The documents name "Mover" as a component type, so it must be registered before they are
    // loaded.
    engine::RegisterComponent<Mover>();
    return root;
}

// Times loading into a fresh scene on every iteration; writing the files happens once, before the
// loop.
void BM_SceneDocumentLoad(benchmark::State& state) {
    auto root = MakeData(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Scene scene;
        scene.name = "Bench";
        benchmark::DoNotOptimize(engine::SceneDocument::Load(scene, "Scenes/Bench"));
        // Clearing up is kept out of the measurement. The loop walks a copy of the root list
        // because destroying an object can change the original.
        state.PauseTiming();
        engine::FrameLoop::Reset();
        for (auto& r : std::vector(scene.GetRootGameObjects())) engine::Object::DestroyImmediate(r.get());
        state.ResumeTiming();
    }
    // Each room counts as five objects: the room itself plus A, B, C and D. With 100 rooms that is
    // 500 objects per iteration.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 5);  // objects
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_SceneDocumentLoad)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Reads the prefab once and times only the copying, with every copy placed under the same parent.
void BM_PrefabInstantiate(benchmark::State& state) {
    auto root = MakeData(1);
    auto prefab = engine::Prefab::Load("Prefabs/Room");
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    int made = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(prefab->Instantiate(parent));
        // Copies are removed in batches of 1000 with the clock stopped. This bounds the number of
        // live objects, while pausing on every iteration would add its own overhead to a short
        // measurement.
        if (++made == 1000) {
            state.PauseTiming();
            for (auto& c : std::vector(parent->children())) engine::Object::DestroyImmediate(c.get());
            made = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    engine::FrameLoop::Reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_PrefabInstantiate)->Unit(benchmark::kMicrosecond);

}  // namespace
