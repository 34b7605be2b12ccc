/*
 * Checks weighted picking and the plain random helpers by drawing many times and comparing what
 * comes out with exact sets or with expected shares. Tests whose result depends on chance seed
 * engine::Random first, since both WeightRandom and ExtendTools repeat their results after the
 * same seed. The weighted tests build small clip lists, ask for a number of entries and compare
 * only the ids. Where a share is measured, the tolerance is several standard deviations wide, so a
 * different seed should pass as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/core/Random.h"
#include "game/foundation/ExtendTools.h"
#include "game/foundation/WeightRandom.h"

namespace {
ClickClipWeightRandom Clip(int clipId, int weight) {
    ClickClipWeightRandom c;
    c.clipId = clipId;
    c.Weight = weight;
    return c;
}
// Keeps the order of the list, so a comparison of ids also checks positions. Tests that don't care
// about order turn the result into a set.
std::vector<int> Ids(const std::vector<ClickClipWeightRandom>& list) {
    std::vector<int> ids;
    for (const auto& c : list) ids.push_back(c.clipId);
    return ids;
}
}  // namespace

TEST(WeightRandomTest, CountOutsideOneToSizeReturnsTheListAsItIs) {
    std::vector<ClickClipWeightRandom> one{Clip(7, 0)};
    // The count equals the list size here, so no choice is made and the weight plays no part.
    EXPECT_EQ(Ids(WeightRandom::GetRandomList(one, 1)), std::vector<int>{7});  // weight 0, still returned

    std::vector<ClickClipWeightRandom> list{Clip(1, 0), Clip(2, 5), Clip(3, 0)};
    // With three entries, 3 and 4 ask for everything there is, and 0 and -1 ask for nothing
    // sensible. All four give back the full list in its own order, weight 0 entries included. Only
    // 1 and 2 would lead to a real pick.
    for (int count : {0, -1, 3, 4})
        EXPECT_EQ(Ids(WeightRandom::GetRandomList(list, count)), (std::vector<int>{1, 2, 3}));

    // A typed pointer is needed here, because a bare nullptr would give the template no list type
    // to work with.
    const std::vector<ClickClipWeightRandom>* absent = nullptr;
    EXPECT_TRUE(WeightRandom::GetRandomList(absent, 1).empty());
}

TEST(WeightRandomTest, WeightZeroIsNeverPickedAndFewerPositivesGiveFewer) {
    engine::Random::Seed(11);
    std::vector<ClickClipWeightRandom> list{Clip(1, 0), Clip(2, 5), Clip(3, 0), Clip(4, 2)};
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        auto one = WeightRandom::GetRandomList(list, 1);
        ASSERT_EQ(one.size(), 1u);
        seen.insert(one[0].clipId);
        auto two = Ids(WeightRandom::GetRandomList(list, 2));
        // Two entries have weight and two are asked for, so both must come back each time.
        // Comparing sets leaves their order free.
        ASSERT_EQ(std::set<int>(two.begin(), two.end()), (std::set<int>{2, 4}));
    }
    // Over 2000 single picks both positive entries must turn up, and neither of the weight 0 ones.
    EXPECT_EQ(seen, (std::set<int>{2, 4}));
    // Asked for two where only one has weight: the one.
    std::vector<ClickClipWeightRandom> sparse{Clip(1, 0), Clip(2, 0), Clip(3, 4)};
    // The count of 2 is below the list size of 3, so a real pick takes place, and weight 0 entries
    // are not used to fill the gap.
    EXPECT_EQ(Ids(WeightRandom::GetRandomList(sparse, 2)), std::vector<int>{3});
}

TEST(WeightRandomTest, HeavierWinsAsOftenAsTheScoreRuleSays) {
    // Weights 1 and 3: S = 2 + 4 = 6; count the pairs of draws in which 3 wins, ties half each.
    const int light = 1, heavy = 3, S = (light + 1) + (heavy + 1);
    // A score is weight + r + 1 with r from 0 to S - 1. The light entry wins when r1 is at least
    // r2 + 3, which is 3 + 2 + 1 = 6 of the 36 pairs. Ties need r1 = r2 + 2, which is 4 pairs, and
    // the other 26 go to the heavy one.
    double wins = 0;
    for (int r1 = 0; r1 < S; ++r1)
        for (int r2 = 0; r2 < S; ++r2) {
            int a = light + r1 + 1, b = heavy + r2 + 1;
            wins += b > a ? 1.0 : b == a ? 0.5 : 0.0;
        }
    const double expected = wins / (S * S);  // (26 + 4 / 2) / 36
    ASSERT_NEAR(expected, 28.0 / 36.0, 1e-12);

    engine::Random::Seed(2024);
    const int draws = 20000;
    // Both list orders: ties must not favour a position.
    for (bool heavyFirst : {false, true}) {
        std::vector<ClickClipWeightRandom> list = heavyFirst ? std::vector{Clip(3, heavy), Clip(1, light)}
                                                             : std::vector{Clip(1, light), Clip(3, heavy)};
        int heavyWins = 0;
        // The comparison adds 1 or 0. Index 0 exists because both entries have weight, so a pick
        // of one is never empty.
        for (int i = 0; i < draws; ++i) heavyWins += WeightRandom::GetRandomList(list, 1)[0].clipId == 3;
        // Six standard deviations either way.
        EXPECT_NEAR(static_cast<double>(heavyWins) / draws, expected, 0.018) << "heavy first " << heavyFirst;
    }
}

TEST(WeightRandomTest, WorksOnPointersAndRepeatsInSeededRuns) {
    std::vector<std::shared_ptr<IdleClipWeightRandom>> idles;
    for (int i = 0; i < 5; ++i) {
        auto idle = std::make_shared<IdleClipWeightRandom>();
        idle->clipId = 100 + i;
        idle->Weight = i;  // the first has weight 0
        idle->numVec = {1, 3};
        idles.push_back(idle);
    }
    auto pickAll = [&] {
        std::vector<int> picks;
        // Taking the second pick is valid because four of the five entries have weight, so two
        // always come back.
        for (int i = 0; i < 50; ++i) picks.push_back(WeightRandom::GetRandomList(idles, 2)[1]->clipId);
        return picks;
    };
    engine::Random::Seed(77);
    // The seed is read before the picks in both runs. The two runs must make the same calls in the
    // same order to be comparable.
    int32_t seedA = WeightRandom::GetRandomSeed();
    auto first = pickAll();
    engine::Random::Seed(77);
    EXPECT_EQ(WeightRandom::GetRandomSeed(), seedA);
    EXPECT_EQ(pickAll(), first);
    for (int id : first) EXPECT_NE(id, 100);
    BaseWeightRandom walk(true, 4);
    EXPECT_TRUE(walk.Navgate);
    EXPECT_EQ(walk.Weight, 4);
}

TEST(ExtendToolsRandomTest, IntegerRangesExcludeTheirEnd) {
    engine::Random::Seed(5);
    std::map<int, int> seen;
    // Each value is expected about 1000 times with a standard deviation near 22, so the bound of
    // 800 below is a loose one.
    for (int i = 0; i < 2000; ++i) ++seen[ExtendTools::RandomInt(4, 6)];
    // The size is checked before seen[4] and seen[5] are read, because operator[] would add a
    // missing key and hide its absence.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen[4], 800);
    EXPECT_GT(seen[5], 800);
    EXPECT_EQ(ExtendTools::RandomInt(3, 3), 3);
    EXPECT_EQ(ExtendTools::RandomInt(glm::ivec2(9, 9)), 9);
    std::set<int> fromVec, reversed;
    for (int i = 0; i < 500; ++i) {
        fromVec.insert(ExtendTools::RandomInt(glm::ivec2(0, 3)));
        reversed.insert(ExtendTools::RandomInt(6, 4));  // start kept, end left out
    }
    EXPECT_EQ(fromVec, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(reversed, (std::set<int>{5, 6}));
}

TEST(ExtendToolsRandomTest, FloatRangesIncludeBothEndsAndSignsAreEven) {
    engine::Random::Seed(6);
    bool reachedTop = false;
    // Hitting exactly 90 can take very many draws, so the loop allows five million and ends at the
    // first hit.
    for (int i = 0; i < 5'000'000 && !reachedTop; ++i) {
        float v = ExtendTools::RandomFloat(0.0f, 90.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 90.0f);
        reachedTop = v == 90.0f;
    }
    EXPECT_TRUE(reachedTop);
    for (int i = 0; i < 1000; ++i) {
        float v = ExtendTools::RandomFloat(glm::vec2(-1.0f, 1.0f));
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        float u = ExtendTools::RandomFloat();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    int plus = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        int s = ExtendTools::RandowSymbol();
        ASSERT_TRUE(s == 1 || s == -1);
        plus += s == 1;
    }
    EXPECT_NEAR(static_cast<double>(plus) / draws, 0.5, 0.021);  // six standard deviations
}

TEST(ExtendToolsRandomTest, ShuffleGivesEveryOrderAlikeAndRepeatsWhenSeeded) {
    engine::Random::Seed(8);
    const std::vector<int> list{1, 2, 3};
    std::map<std::vector<int>, int> orders;
    const int shuffles = 6000;
    for (int i = 0; i < shuffles; ++i) ++orders[ExtendTools::RandomSortList(list)];
    // Three different values have 3! = 6 orders, and each must have turned up.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_EQ(std::multiset<int>(order.begin(), order.end()), (std::multiset<int>{1, 2, 3}));
        // Each order is expected 1000 times, with a deviation of sqrt(6000 * 1/6 * 5/6), about 29.
        EXPECT_NEAR(count, shuffles / 6, 175) << order[0] << order[1] << order[2];  // ~6 standard deviations
    }
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));  // the input stays as it was
    EXPECT_TRUE(ExtendTools::RandomSortList(std::vector<int>{}).empty());

    std::vector<int> big(20);
    for (int i = 0; i < 20; ++i) big[i] = i;
    engine::Random::Seed(31);
    auto a = ExtendTools::RandomSortList(big);
    engine::Random::Seed(31);
    EXPECT_EQ(ExtendTools::RandomSortList(big), a);
}
