/*
 * Loads textures and materials from real files in a temporary folder and checks both the results
 * and the log lines for failures. The fixture points the resource roots at that folder and
 * redirects the log into a list, so a test writes a file, loads it by its path without extension,
 * and then searches the captured lines. Roots and log sink are shared by the whole process, which
 * is why the old ones are kept and put back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <stb_image_write.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
class RenderResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test process its own folder: CTest runs the cases side by side.
        char pattern[] = "/tmp/purrhaven-render-resources-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "CatTexture");
        std::filesystem::create_directories(root_ / "CatMat");
        previousRoots_ = Resources::Roots();
        Resources::SetRoots({root_.string()});
        // The sink holds a pointer to this fixture, so it must be replaced before the fixture is
        // destroyed; TearDown does so first.
        previousSink_ = Log::SetSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        Log::SetSink(previousSink_);
        Resources::SetRoots(previousRoots_);
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / relative) << text;
    }
    // Matches part of a line, so a test need not know what else the log entry contains.
    bool Logged(const std::string& part) const {
        for (const auto& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path root_;
    std::vector<std::string> previousRoots_;
    Log::Sink previousSink_;
    std::vector<std::string> log_;
};

TEST_F(RenderResourceTest, TexturesLoadWithRowZeroOnTopAndMissingOnesAreNamed) {
    // 2 x 2: red, green on top; blue, white below
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // The last argument is the row stride: 2 pixels of 4 bytes.
    ASSERT_TRUE(stbi_write_png((root_ / "CatTexture/nest.png").c_str(), 2, 2, 4, pixels, 8));
    auto t = Texture::Load("CatTexture/nest");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, "nest");
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->GetPixel(1, 0).g, 255);
    // This pixel tells the row order: with the rows flipped it would be red, with no blue. The
    // check above it cannot, since white has full green too.
    EXPECT_EQ(t->GetPixel(0, 1).b, 255);

    EXPECT_EQ(Texture::Load("CatTexture/none"), nullptr);
    EXPECT_TRUE(Logged("CatTexture/none丢失"));
    // The file exists, so loading gets as far as decoding and fails there; the log then names the
    // file with its extension.
    Write("CatTexture/broken.png", "not a picture");
    EXPECT_EQ(Texture::Load("CatTexture/broken"), nullptr);
    EXPECT_TRUE(Logged("broken.png"));
}

TEST_F(RenderResourceTest, MaterialDocumentsLoadTheirTexturesAndReportProblems) {
    const unsigned char white[] = {255, 255, 255, 255};
    ASSERT_TRUE(stbi_write_png((root_ / "CatTexture/fur.png").c_str(), 1, 1, 4, white, 4));
    // One of the two textures is deliberately absent, to show that the material still loads with
    // the other.
    Write("CatMat/tabby.json", R"({"shader": "lit", "colors": {"_BaseColor": [0.9, 0.6, 0.3]},
                                   "textures": {"_MainTex": "CatTexture/fur", "_NormalMap": "CatTexture/gone"}})");
    auto m = Material::Load("CatMat/tabby");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "tabby");
    ASSERT_TRUE(m->mainTexture());
    EXPECT_EQ(m->mainTexture()->name, "fur");
    EXPECT_EQ(m->GetTexture("_NormalMap"), nullptr) << "a missing picture is left out";
    EXPECT_TRUE(Logged("CatTexture/gone丢失"));

    EXPECT_EQ(Material::Load("CatMat/none"), nullptr);
    EXPECT_TRUE(Logged("CatMat/none丢失"));
    // Valid JSON with a string where a number belongs. The whole material is refused, and the
    // message gives the path of the offending value within the document.
    Write("CatMat/bad.json", R"({"floats": {"_Alpha": "x"}})");
    EXPECT_EQ(Material::Load("CatMat/bad"), nullptr);
    EXPECT_TRUE(Logged("material CatMat/bad: floats._Alpha must be a number"));
}

}  // namespace
