/*
 * Supplies the shared ground for asset tests: a temporary resource folder, two recording
 * components and a captured log. A test writes documents with Write and loads them through the
 * engine, which fills a Probe by way of ReadFields. It can then check the fields, the order of
 * lifecycle calls in g_events, and the messages in LogText. Global engine settings are saved in
 * SetUp and put back in TearDown.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/ComponentFields.h"
#include "engine/assets/ResourceLoaders.h"
#include "engine/assets/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace assets_test {

// Lifecycle calls of every test component, in order ("<object>:Awake").
inline std::vector<std::string> g_events;

// A component with one field of every kind; Awake notes what the references show at that moment.
class Probe : public engine::Component {
public:
    // The starting values show whether a document left a field alone: an absent speed stays 1 and
    // an absent label stays "default".
    float speed = 1;
    int count = 0;
    bool brave = false;
    std::string label = "default";
    glm::vec2 offset{0};
    glm::vec3 home{0};
    glm::vec4 tint{1};
    engine::GameObject* target = nullptr;
    Probe* peer = nullptr;
    engine::Transform* anchor = nullptr;
    engine::Handle<engine::GameObject> watched;
    std::vector<float> weights;
    std::vector<engine::GameObject*> friends;

    std::string seenAtAwake;  // "<target name>|<peer label>"

    // Each key matches its member's name. ReadRef is used with object, component, transform and
    // handle targets, so the member's type decides what a path has to lead to.
    void ReadFields(const nlohmann::json& f, engine::FieldContext& ctx) {
        ctx.ReadFloat(f, "speed", speed);
        ctx.ReadInt(f, "count", count);
        ctx.ReadBool(f, "brave", brave);
        ctx.ReadString(f, "label", label);
        ctx.ReadVec2(f, "offset", offset);
        ctx.ReadVec3(f, "home", home);
        ctx.ReadColor(f, "tint", tint);
        ctx.ReadRef(f, "target", target);
        ctx.ReadRef(f, "peer", peer);
        ctx.ReadRef(f, "anchor", anchor);
        ctx.ReadRef(f, "watched", watched);
        ctx.ReadList(f, "weights", weights);
        ctx.ReadList(f, "friends", friends);
    }
    void Awake() override {
        // Records whether references were already set when Awake ran, with "-" for a null one. The
        // peer's label also shows whether the other component had its fields by then: "default"
        // means they were not read yet or gave no label.
        seenAtAwake = (target ? target->name : "-") + "|" + (peer ? peer->label : "-");
        g_events.push_back(name() + ":Awake");
    }
    void OnDestroy() override { g_events.push_back(name() + ":OnDestroy"); }
};

// A component without fields.
class Marker : public engine::Component {
public:
    void Awake() override { g_events.push_back(name() + ":MarkerAwake"); }
};

// Each test gets an empty data folder of its own, a fresh engine, and the log lines it caused.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FrameLoop::Reset();
        engine::ResourceLoaders::Reset();
        g_events.clear();
        // Registration follows the resets, so that it applies to the fresh state each test starts
        // with.
        engine::RegisterComponent<Probe>();
        engine::RegisterComponent<Marker>();
        // Process id and test name together keep tests that run at the same time in separate
        // folders.
        root_ = std::filesystem::temp_directory_path() /
                ("purrhaven-assets-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed earlier run with the same process id may have left files here.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        oldRoots_ = engine::Resources::Roots();
        engine::Resources::SetRoots({root_.string()});
        // The sink captures this fixture, so TearDown must put the old one back before the fixture
        // is destroyed.
        oldSink_ =
            engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        engine::FrameLoop::Reset();
        engine::ResourceLoaders::Reset();
        engine::Log::SetSink(oldSink_);
        engine::Resources::SetRoots(oldRoots_);
        std::filesystem::remove_all(root_);
    }

    // Creates missing parent folders and replaces an existing file. The stream closes before the
    // method returns, so the text can be loaded right away.
    void Write(const std::string& path, const std::string& text) {
        auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Removing a file that does not exist is no error.
    void Remove(const std::string& path) { std::filesystem::remove(root_ / path); }

    // The whole log as one text, for substring checks.
    std::string LogText() const {
        std::string all;
        for (auto& line : log_) all += line + "\n";
        return all;
    }

    std::filesystem::path root_;
    std::vector<std::string> oldRoots_;
    engine::Log::Sink oldSink_;
    std::vector<std::string> log_;
};

}  // namespace assets_test
