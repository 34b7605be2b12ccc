/*
 * Checks how JSON fields are read into typed variables: which forms are accepted, what is refused,
 * and how keys nobody asked for are found. The tests call FieldContext directly, without a scene
 * or a resource folder. A refused value must return false, leave the variable as it was and add
 * one message that names the exact place. One parameterised test runs this check for all the
 * refused forms in the table.
 */
#include <gtest/gtest.h>

#include "engine/assets/FieldContext.h"

using namespace engine;
using nlohmann::json;

namespace {

// The first text is the prefix expected on error messages. The third argument is null, and with it
// even a well-formed reference fails, which the last row of the table relies on.
FieldContext Context(const json& fields) {
    return FieldContext("Doc.json: object A, component T", fields, nullptr);
}

// Value forms that must be accepted, with what they read as.
TEST(FieldContextTest, AcceptsTheDocumentedForms) {
    // 3.0 counts as an integer because it has no fractional part, and 2147483647 is the largest
    // value a 32-bit int can hold.
    json f = json::parse(R"({"i": 3.0, "big": 2147483647, "neg": -5, "c3": [0.2, 0.4, 0.6],
                             "c4": [0, 0, 0, 0.5], "hex": "#00ff0080", "b": [true, false]})");
    FieldContext ctx = Context(f);
    int i = 0, big = 0, neg = 0;
    glm::vec4 c3{}, c4{}, hex{};
    std::vector<bool> b;
    EXPECT_TRUE(ctx.ReadInt(f, "i", i));
    EXPECT_TRUE(ctx.ReadInt(f, "big", big));
    EXPECT_TRUE(ctx.ReadInt(f, "neg", neg));
    EXPECT_TRUE(ctx.ReadColor(f, "c3", c3));
    EXPECT_TRUE(ctx.ReadColor(f, "c4", c4));
    EXPECT_TRUE(ctx.ReadColor(f, "hex", hex));
    EXPECT_TRUE(ctx.ReadList(f, "b", b));
    EXPECT_EQ(i, 3);
    EXPECT_EQ(big, 2147483647);
    EXPECT_EQ(neg, -5);
    // A colour of three numbers gets alpha 1, while one of four keeps its own.
    EXPECT_EQ(c3, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(c4, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_NEAR(hex.y, 1.0f, 1e-6f);
    // The last two hex digits are alpha: 80 is 128, which gives 128 / 255, about 0.5.
    EXPECT_NEAR(hex.w, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(b, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ctx.HasErrors());
    EXPECT_TRUE(ctx.UnreadKeys().empty());
}

// One row of the table: raw JSON text, the reader to try it on, and a part of the message it must
// cause.
struct Rejected {
    const char* json;  // the value of field "v"
    const char* kind;  // which reader
    const char* message;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Rejected. It
// makes failures show the reader and the value instead of raw bytes.
void PrintTo(const Rejected& r, std::ostream* os) {
    *os << r.kind << " " << r.json;
}

class FieldContextRejectTest : public ::testing::TestWithParam<Rejected> {};

// A rejected value leaves the target untouched and names document, object, component and field.
TEST_P(FieldContextRejectTest, RejectsAndKeepsTheOldValue) {
    const Rejected& r = GetParam();
    json f = {{"v", json::parse(r.json)}};
    FieldContext ctx = Context(f);
    std::string kind = r.kind;
    // Starts as true, so a row with a misspelt kind matches no branch and fails at the check below
    // instead of passing unnoticed.
    bool read = true;
    if (kind == "int") {
        // In the numeric branches 42 stands for the old value; it occurs in none of the rows, so a
        // partial write would show.
        int v = 42;
        read = ctx.ReadInt(f, "v", v);
        EXPECT_EQ(v, 42);
    } else if (kind == "float") {
        float v = 42;
        read = ctx.ReadFloat(f, "v", v);
        EXPECT_EQ(v, 42);
    } else if (kind == "bool") {
        bool v = true;
        read = ctx.ReadBool(f, "v", v);
        EXPECT_TRUE(v);
    } else if (kind == "vec3") {
        glm::vec3 v{42};
        read = ctx.ReadVec3(f, "v", v);
        EXPECT_EQ(v, glm::vec3(42));
    } else if (kind == "color") {
        glm::vec4 v{42};
        read = ctx.ReadColor(f, "v", v);
        EXPECT_EQ(v, glm::vec4(42));
    } else if (kind == "list") {
        // In [1, 2.5] the first element is good, yet the old list must survive whole: nothing is
        // stored until the entire list has been read.
        std::vector<int> v{42};
        read = ctx.ReadList(f, "v", v);
        EXPECT_EQ(v, std::vector<int>{42});
    } else if (kind == "ref") {
        // The pointer is only compared, never followed. A null start value could not show whether
        // the reader had cleared it.
        GameObject* v = reinterpret_cast<GameObject*>(&f);  // a sentinel that must survive
        read = ctx.ReadRef(f, "v", v);
        EXPECT_EQ(v, reinterpret_cast<GameObject*>(&f));
    }
    EXPECT_FALSE(read);
    // Must be a fatal check, because the next lines index the first error.
    ASSERT_EQ(ctx.Errors().size(), 1u);
    EXPECT_EQ(ctx.Errors()[0].rfind("Doc.json: object A, component T, field v", 0), 0u) << ctx.Errors()[0];
    EXPECT_NE(ctx.Errors()[0].find(r.message), std::string::npos) << ctx.Errors()[0];
}

// 2147483648 is one past the int range and differs from 1.5 in its message. For a list the message
// includes the index counted from 0, so v[1] is the second element.
INSTANTIATE_TEST_SUITE_P(Values, FieldContextRejectTest,
                         ::testing::Values(Rejected{"1.5", "int", "expected an integer"},
                                           Rejected{"2147483648", "int", "out of range"},
                                           Rejected{"\"3\"", "int", "expected an integer"},
                                           Rejected{"true", "float", "expected a number"},
                                           Rejected{"1", "bool", "expected true or false"},
                                           Rejected{"[1, 2]", "vec3", "expected [x, y, z]"},
                                           Rejected{"[1, 2, \"3\"]", "vec3", "expected [x, y, z]"},
                                           Rejected{"\"#12345\"", "color", "expected a colour"},
                                           Rejected{"[1, 2, 3, 4, 5]", "color", "expected a colour"},
                                           Rejected{"[1, 2.5]", "list", "field v[1]: expected an integer"},
                                           Rejected{"{\"v\": 1}", "list", "expected a list"},
                                           Rejected{"\"House\"", "ref",
                                                    "expected {\"ref\": \"path\"} or null"},
                                           Rejected{"{\"ref\": \"House\"}", "ref", "reference \"House\""}));

TEST(FieldContextTest, AbsentFieldsAreNotErrorsAndUnreadOnesAreListed) {
    json f = {{"speed", 1}, {"extra", 2}, {"nested", {{"x", 1}}}};
    FieldContext ctx = Context(f);
    float speed = 0, missing = 7, x = 0;
    EXPECT_TRUE(ctx.ReadFloat(f, "speed", speed));
    // An absent field returns false just as a bad one does; only HasErrors tells the two apart.
    EXPECT_FALSE(ctx.ReadFloat(f, "missing", missing));
    EXPECT_EQ(missing, 7);
    EXPECT_TRUE(ctx.ReadFloat(f["nested"], "x", x));  // nested objects use the same readers
    EXPECT_FALSE(ctx.HasErrors());
    // Reading x inside nested does not mark nested itself as read, so the outer key is still
    // listed beside extra.
    EXPECT_EQ(ctx.UnreadKeys(), (std::vector<std::string>{"extra", "nested"}));
    // For keys handled without a reader, the caller has to mark them by hand to keep them off the
    // list.
    ctx.MarkRead("extra");
    ctx.MarkRead("nested");
    EXPECT_TRUE(ctx.UnreadKeys().empty());
}

}  // namespace
